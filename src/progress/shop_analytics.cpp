/*
 * Turns zero-based trap and map indexes into event names numbered from one, and hands names to the
 * analytics bridge, dropping them while no bridge instance exists.
 */
#include "progress/shop_analytics.hpp"

#include <cstdio>

#include "services/tavro_bridge.hpp"

namespace progress {

std::string TrialTrapEventName(int type, int id) {
  char name[48];
  std::snprintf(name, sizeof name, "trial_type_%02d_trap_%02d", type + 1, id + 1);
  return name;
}

std::string MapEventName(const char* prefix, int id) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", id + 1);
  return std::string(prefix) + number;
}

void LogEvent(const std::string& name) {
  if (services::TavroBridge::instance != nullptr) services::TavroBridge::instance->LogEvent(name);
}

}  // namespace progress
