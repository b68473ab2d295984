#include "platform/device/quality_level.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace platform {

QualityLevel QualityLevel::For(int level) {
  static constexpr std::array<QualityLevel, kMax + 1> kLevels = {{
      // The level's camera stands up to about 300 units from the city's far side: even the
      // lowest level draws the whole city, and only what lies beyond it is cut away.
      // The lowest level is the software renderer's: every light it leaves out spares each pixel.
      {false, 512, 0.25f, 340.0f, 0},
      {true, 512, 0.4f, 360.0f, 4},
      {true, 1024, 0.6f, 400.0f, 4},
      {true, 1024, 0.8f, 450.0f, 4},
      {true, 2048, 1.0f, 500.0f, 4},
      {true, 4096, 1.0f, 600.0f, 4},
  }};
  return kLevels[static_cast<std::size_t>(std::clamp(level, kMin, kMax))];
}

int QualityLevel::HighestFor(std::string_view renderer) {
  struct Family {
    std::string_view name;
    int highest;
  };
  static constexpr Family kFamilies[] = {
      {"llvmpipe", kSoftwareMax},        {"softpipe", kSoftwareMax},       {"swrast", kSoftwareMax},
      {"software rasterizer", kSoftwareMax}, {"swiftshader", kSoftwareMax},
      {"mali-4", kSmallChipMax},         {"mali-t", kSmallChipMax},        {"adreno (tm) 3", kSmallChipMax},
      {"adreno (tm) 4", kSmallChipMax},  {"powervr sgx", kSmallChipMax},   {"videocore", kSmallChipMax},
      {"intel(r) hd graphics", kSmallChipMax}, {"gma", kSmallChipMax},
  };
  std::string lower(renderer);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Family& family : kFamilies) {
    if (lower.find(family.name) != std::string::npos) return family.highest;
  }
  return kMax;
}

}  // namespace platform
