// The nuclear bomb tapped on the middle of each map's city, as the level's camera shows it: it
// goes off at its hit distance over what it was dropped on, and its cloud, played out whole as it
// was sized when the bomb went off, stays inside the picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "city/building_control.hpp"
#include "city/ground_below.hpp"
#include "city/map_control.hpp"
#include "content/scenes/pointer_play.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particle_effect.hpp"
#include "support/screen_tour.hpp"
#include "traps/nuclear_bomb.hpp"
#include "traps/select_trap.hpp"

namespace {

using test_support::GameScreens;
using traps::NuclearBomb;

// Seconds from the tap for the bomb to come down.
constexpr float kFallSeconds = 6.0f;
// Seconds the cloud is followed: the longest its smoke lives.
constexpr float kCloudSeconds = 14.0f;

// The screen point of the middle of the city's feet, where a player taps "the city".
platform::Vec2 CityMiddle(const platform::Camera& camera) {
  platform::Vec3 sum{0.0f};
  const auto& buildings = content::BuildingsInPlay();
  for (const city::BuildingControl* building : buildings) sum += building->GetGameObject().GetPosition();
  const platform::Vec3 screen = camera.WorldToScreenPoint(sum / static_cast<float>(buildings.size()));
  return {screen.x, screen.y};
}

// The highest any puff of the effect `fx` reaches on screen as `camera` sees it, in shares of the
// picture's height (1 its top edge), over its whole life: each layer is played again on its own,
// from where the effect stands, with the look it was given.
float HighestOnScreen(const platform::GameObject& fx, const platform::Camera& camera) {
  std::vector<platform::ParticleEffect*> layers;
  fx.GetComponentsInChildren(layers, true);
  platform::World replay;
  float highest = 0.0f;
  for (const platform::ParticleEffect* layer : layers) {
    platform::GameObject& copy = replay.GetActiveScene().CreateObject("Layer");
    copy.SetPosition(layer->GetGameObject().GetPosition());
    platform::ParticleEffect& effect = copy.AddComponent<platform::ParticleEffect>(layer->GetSettings());
    for (float t = 0.0f; t < kCloudSeconds; t += GameScreens::kFrame) {
      effect.Simulate(GameScreens::kFrame);
      for (const platform::ParticleEffect::Particle& p : effect.GetParticles()) {
        const platform::Vec3 top = p.position + platform::Vec3(0.0f, effect.SizeOf(p), 0.0f);
        highest = std::max(highest, camera.WorldToScreenPoint(top).y / camera.GetPixelSize().y);
      }
    }
  }
  return highest;
}

TEST(NuclearBombReachTest, OnTheCityMiddleItBurstsUnderACloudSeenWhole) {
  const char* const cases[] = {"Downtown", "Harbour", "Suburb", "Old Town", "Industrial Park", "Skyline"};
  GameScreens g;
  test_support::Restore(g, true);
  const NuclearBomb& bomb = *NuclearBomb::ins;
  const platform::Camera& camera = *platform::Camera::GetMain(g.world);
  for (int map = 0; map < static_cast<int>(std::size(cases)); ++map) {
    SCOPED_TRACE(cases[map]);
    city::MapControl::ins->LoadMap(map);
    g.Step(GameScreens::kSettleFrames);
    traps::SelectTrap::ins->Select(bomb._Type, bomb._ID);
    g.Step(GameScreens::kSettleFrames);
    g.ClickAt(CityMiddle(camera), 0);
    ASSERT_TRUE(g.StepUntil([&] { return bomb.GetState() == NuclearBomb::State::kDetonated; },
                            static_cast<int>(kFallSeconds / GameScreens::kFrame)));
    const std::optional<platform::Vec3> below = city::GroundBelow(g.world, bomb._Bomb->GetPosition());
    ASSERT_TRUE(below.has_value());
    EXPECT_LE(bomb._Bomb->GetPosition().y - below->y, bomb._HitDistance + 0.5f) << "it went off where it struck";
    const float highest = HighestOnScreen(*bomb._FX, camera);
    EXPECT_LT(highest, 1.0f) << "the cloud's top leaves the picture";
    EXPECT_GT(highest, 0.7f) << "the cloud stands high over the city";
  }
}

}  // namespace
