// The rocket's smoke trail streams while the rocket's body flies and is left to fade where the
// rocket blew up, then streams again on the rocket's next flight.

#include <gtest/gtest.h>

#include "content/models/rocket_model.hpp"
#include "platform/core/world.hpp"
#include "platform/render/particle_effect.hpp"

namespace {

using platform::GameObject;

constexpr float kDt = 1.0f / 60.0f;

class RocketTrailTest : public ::testing::Test {
 protected:
  RocketTrailTest() {
    content::RegisterRocket(world.GetResources());
    rocket = world.InstantiateTemplate(content::kRocketPath, &launcher);
    body = rocket->GetChild(0);
    trail = rocket->GetChild(1)->GetComponent<platform::ParticleEffect>();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kDt);
  }
  // As the rocket trap does: idle rockets have both children hidden, a launch shows both.
  void Launch() {
    body->SetActive(true);
    rocket->GetChild(1)->SetActive(true);
  }

  platform::World world;
  GameObject& launcher = world.GetActiveScene().CreateObject("Rockets");
  GameObject* rocket = nullptr;
  GameObject* body = nullptr;
  platform::ParticleEffect* trail = nullptr;
};

TEST_F(RocketTrailTest, TheTrailFadesWhereTheBodyBlewUpAndStreamsAgainOnTheNextFlight) {
  ASSERT_NE(trail, nullptr);
  body->SetActive(false);
  rocket->GetChild(1)->SetActive(false);
  Launch();
  Frames(10);
  EXPECT_TRUE(trail->IsEmitting());
  EXPECT_FALSE(trail->GetParticles().empty());

  // The blast hides the body only.
  body->SetActive(false);
  Frames(2);
  EXPECT_FALSE(trail->IsEmitting());
  EXPECT_TRUE(trail->IsPlaying()) << "the smoke already out is left to fade";
  Frames(180);
  EXPECT_FALSE(trail->IsPlaying());

  // Fired again from the pool: the trail was never hidden, yet it streams.
  Launch();
  Frames(2);
  EXPECT_TRUE(trail->IsEmitting());
}

}  // namespace
