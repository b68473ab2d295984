#include "platform/device/quality_level.hpp"

#include <algorithm>
#include <array>

namespace platform {

QualityLevel QualityLevel::For(int level) {
  static constexpr std::array<QualityLevel, kMax + 1> kLevels = {{
      {false, 512, 0.25f, 150.0f},
      {true, 512, 0.4f, 200.0f},
      {true, 1024, 0.6f, 260.0f},
      {true, 1024, 0.8f, 320.0f},
      {true, 2048, 1.0f, 400.0f},
      {true, 4096, 1.0f, 500.0f},
  }};
  return kLevels[static_cast<std::size_t>(std::clamp(level, kMin, kMax))];
}

}  // namespace platform
