/*
 * Checks how physics settings are read from JSON and how a running world guards the ones it has.
 * JSON text goes through one helper into PhysicsSettings::FromJson, which gives either settings or
 * an empty optional and a message. Good input is compared field by field, bad input by its exact
 * message. The last test skips the parser and hands a bad value straight to PhysicsWorld.
 */
#include "platform/physics/physics_settings.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

// nlohmann's parse throws on malformed text, so each text must be valid JSON even when its content
// is wrong. The fixed file name is the prefix that the expected messages start with.
std::optional<PhysicsSettings> Read(const char* text, std::string& error) {
  return PhysicsSettings::FromJson(nlohmann::json::parse(text), "physics.json", error);
}

TEST(PhysicsSettingsTest, DesignerDataSetsGravitySleepAndTheLayerMatrix) {
  std::string error;
  const auto settings = Read(R"({"gravity": [0, -20, 1], "sleepSpeed": 0.1, "sleepAngularSpeed": 0.2,
                                 "layerCollisions": {"21": [], "22": [0, 20, 22], "20": [22, 0]}})",
                             error);
  ASSERT_TRUE(settings.has_value()) << error;
  EXPECT_EQ(settings->gravity, Vec3(0, -20, 1));
  EXPECT_FLOAT_EQ(settings->sleepSpeed, 0.1f);
  EXPECT_FLOAT_EQ(settings->sleepAngularSpeed, 0.2f);
  const LayerCollisionMatrix& m = settings->layerCollisions;
  // An empty list means the layer meets nothing, which differs from leaving its key out.
  EXPECT_EQ(m.GetMask(21), 0u);
  EXPECT_EQ(m.GetMask(22), (1u << 0) | (1u << 20) | (1u << 22));
  EXPECT_TRUE(m.Collide(20, 22) && m.Collide(22, 20));
  EXPECT_FALSE(m.Collide(20, 20));  // 20 lists its layers, and not itself
  EXPECT_TRUE(m.Collide(0, 5));     // layers nobody lists collide as before
  EXPECT_FALSE(m.Collide(5, 22));   // unless a listed layer leaves them out

  // Every field may be left out, and then keeps its default.
  const auto defaults = Read("{}", error);
  ASSERT_TRUE(defaults.has_value());
  EXPECT_EQ(defaults->layerCollisions, LayerCollisionMatrix{});
  EXPECT_EQ(defaults->gravity, PhysicsSettings{}.gravity);
}

struct BadFile {
  const char* name;
  const char* text;
  const char* message;
};

class BadSettingsTest : public ::testing::TestWithParam<BadFile> {};

// Messages are compared whole, so changing their wording in the parser means changing the table
// below as well.
TEST_P(BadSettingsTest, NamesTheFileTheFieldAndWhatWasExpected) {
  std::string error;
  EXPECT_FALSE(Read(GetParam().text, error).has_value());
  EXPECT_EQ(error, GetParam().message);
}

// Two listed rows must agree: 20 lists 22, but 22 lists only 0, so row 22 is reported. A layer
// without a row of its own cannot disagree, which is why the good file above may list 0. Positions
// in messages count from zero: in [1, 40] the 40 is [1].
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsTest,
    ::testing::Values(
        BadFile{"NotAnObject", "[1]", "physics.json: expected an object, got [1]"},
        BadFile{"ShortGravity", R"({"gravity": [0, -9.8]})",
                "physics.json: gravity: expected an array of 3 finite numbers, got [0,-9.8]"},
        BadFile{"NegativeSleep", R"({"sleepSpeed": -1})",
                "physics.json: sleepSpeed: expected a number of 0 or more, got -1"},
        BadFile{"UnknownField", R"({"gravty": [0, 0, 0]})",
                "physics.json: gravty: unknown field, expected one of gravity, sleepSpeed, sleepAngularSpeed, "
                "layerCollisions"},
        BadFile{"LayerKeyOutOfRange", R"({"layerCollisions": {"32": []}})",
                "physics.json: layerCollisions.32: expected a key that is a layer number from 0 to 31, got \"32\""},
        BadFile{"LayerValueOutOfRange", R"({"layerCollisions": {"3": [1, 40]}})",
                "physics.json: layerCollisions.3[1]: expected a layer number from 0 to 31, got 40"},
        BadFile{"RowsDisagree", R"({"layerCollisions": {"20": [22], "22": [0]}})",
                "physics.json: layerCollisions.22: expected to list 20 as layerCollisions.20 lists 22, got [0]"}),
    [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

TEST(PhysicsSettingsTest, APhysicsWorldRefusesBadSettingsWithOneErrorAndKeepsItsOwn) {
  World world;
  PhysicsSettings low;
  // Differs from the default gravity, so the last check can tell settings that were kept from
  // settings that were reset.
  low.gravity = {0, -1, 0};
  PhysicsWorld& physics = world.AddSystem<PhysicsWorld>(world, low);
  ::test_support::LogCapture log;
  PhysicsSettings bad;
  bad.gravity.y = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(physics.SetSettings(bad));
  // Stops here on a wrong count, since the next line reads the first error.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("gravity"), std::string::npos);
  EXPECT_EQ(physics.GetSettings().gravity, Vec3(0, -1, 0));
}

}  // namespace
}  // namespace platform
