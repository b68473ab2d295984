/*
 * Drives a Device directly and checks what it lets through, counts, reports and clamps. A
 * recording link opener stands in for the real one, and captured log lines show what was refused.
 */
#include "platform/device/device.hpp"

#include <gtest/gtest.h>

#include "support/log_capture.hpp"

namespace platform {
namespace {

TEST(DeviceTest, OpensOnlyHttpsLinks) {
  Device device;
  std::vector<std::string> opened;
  device.SetLinkOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  for (const auto& [url, ok] : {std::pair{"https://example.org/game", true}, {"http://example.org", false},
                               {"file:///etc/passwd", false}, {"https://", false}, {"javascript:alert(1)", false}}) {
    // A capture per link, so that each refused one must log exactly one error and an opened one
    // none.
    test_support::LogCapture log;
    EXPECT_EQ(device.OpenLink(url), ok) << url;
    EXPECT_EQ(log.Errors().size(), ok ? 0u : 1u) << url;
  }
  // Refused links must never reach the opener, not even to be turned down there.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/game"});
}

TEST(DeviceTest, VibrationIsLoggedAndCounted) {
  test_support::LogCapture log;
  Device device;
  device.Vibrate(250);
  EXPECT_EQ(device.GetVibrationCount(), 1);
  ASSERT_EQ(log.Infos().size(), 1u);
  EXPECT_NE(log.Infos()[0].find("250"), std::string::npos);
}

TEST(DeviceTest, ReportsTheMachine) {
  Device device;
  EXPECT_GT(device.GetMemoryMb(), 0);
  EXPECT_FALSE(device.GetPlatformName().empty());
}

TEST(DeviceTest, QualityLevelsStayInRangeAndNeverGetCheaperUpward) {
  Device device;
  // Levels outside the range are clamped to the nearest end, not rejected.
  device.SetQualityLevel(9);
  EXPECT_EQ(device.GetQualityLevel(), QualityLevel::kMax);
  device.SetQualityLevel(-3);
  EXPECT_EQ(device.GetQualityLevel(), QualityLevel::kMin);
  // Comparing neighbours is enough to order all levels; stopping before kMax keeps level + 1 in
  // range.
  for (int level = QualityLevel::kMin; level < QualityLevel::kMax; ++level) {
    const QualityLevel low = QualityLevel::For(level), high = QualityLevel::For(level + 1);
    EXPECT_LE(low.shadowMapSize, high.shadowMapSize);
    EXPECT_LE(low.particleFraction, high.particleFraction);
    EXPECT_LE(low.drawDistance, high.drawDistance);
    EXPECT_LE(low.shadows, high.shadows);
    EXPECT_LE(low.pointLights, high.pointLights);
  }
}

}  // namespace
}  // namespace platform
