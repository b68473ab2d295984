#include "platform/device/device.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/log/log.hpp"

namespace platform {

Device::Device()
    : m_opener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

void Device::Vibrate(int milliseconds) {
  ++m_vibrations;
  Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
}

int Device::GetMemoryMb() const { return SDL_GetSystemRAM(); }

std::string Device::GetPlatformName() const { return SDL_GetPlatform(); }

bool Device::OpenLink(std::string_view url) {
  if (!url.starts_with("https://") || url.size() <= 8) {
    Log::Error("refusing to open '" + std::string(url) + "': only https links are opened");
    return false;
  }
  const std::string text(url);
  if (!m_opener(text)) {
    Log::Error("could not open '" + text + "'");
    return false;
  }
  Log::Info("opened " + text);
  return true;
}

void Device::SetQualityLevel(int level) {
  m_qualityLevel = std::clamp(level, QualityLevel::kMin, QualityLevel::kMax);
}

}  // namespace platform
