#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace platform {
namespace {

constexpr std::uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer); }
constexpr int kLoneLayer = 21;  // meets no layer, as fragments in their floor
constexpr Vec3 kOld{-5, 0.5f, 0};
constexpr Vec3 kNew{5, 0.5f, 0};

// Ways a city moves a trigger from kOld to kNew.
enum class Move : std::uint8_t {
  kWithItsParent,     // a fragment whose holder moves
  kItself,            // a fragment moved on its own
  kWithoutABody,      // a trigger of its own, with no body
  kByTheBodyItRides,  // a trigger under a dynamic body that the simulation moves
};

// Triggers on a layer that meets nothing, on a ground.
class LazyBoundsTest : public ::test_support::PhysicsTest {
 protected:
  static PhysicsSettings LoneLayer() {
    PhysicsSettings settings;
    for (int layer = 0; layer < LayerCollisionMatrix::kLayerCount; ++layer) {
      settings.layerCollisions.SetCollide(kLoneLayer, layer, false);
    }
    return settings;
  }
  LazyBoundsTest() : PhysicsTest(LoneLayer()) { Ground(); }

  /// A unit trigger box on the lone layer at `position`, under `parent` when given.
  GameObject& Trigger(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
    GameObject& object = parent != nullptr ? parent->CreateChild(name) : scene.CreateObject(name);
    object.SetLayer(kLoneLayer);
    object.SetPosition(position);
    object.AddComponent<BoxCollider>(Vec3(1)).SetTrigger(true);
    return object;
  }
  /// A fragment in its floor: a kinematic trigger.
  GameObject& Fragment(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
    GameObject& object = Trigger(name, position, parent);
    object.AddComponent<RigidBody>(RigidBodySettings{.kinematic = true});
    return object;
  }

  /// A trigger at kOld that `move` will carry.
  GameObject& Build(Move move) {
    GameObject& holder = scene.CreateObject("holder");
    holder.SetPosition(kOld);
    switch (move) {
      case Move::kWithItsParent:
        return Fragment("fragment", kOld, &holder);
      case Move::kItself:
        return Fragment("fragment", kOld);
      case Move::kByTheBodyItRides:
        holder.AddComponent<RigidBody>(RigidBodySettings{.useGravity = false});
        return Trigger("rider", kOld, &holder);
      case Move::kWithoutABody:
        break;
    }
    return Trigger("trigger", kOld);
  }
  /// Sends `trigger` to kNew (at once, or in the next step for the body it rides).
  static void Apply(Move move, GameObject& trigger) {
    switch (move) {
      case Move::kWithItsParent:
        trigger.GetParent()->SetPosition(kNew);
        break;
      case Move::kItself:
      case Move::kWithoutABody:
        trigger.SetPosition(kNew);
        break;
      case Move::kByTheBodyItRides:
        trigger.GetParent()->GetComponent<RigidBody>()->SetVelocity((kNew - kOld) / kStep);
        break;
    }
  }

  /// The queries that find `target` at `spot`, each asked with a mask that takes in its layer.
  std::vector<std::string> FoundBy(Vec3 spot, const GameObject& target) {
    const std::uint32_t lone = Bit(kLoneLayer);
    const Vec3 above = spot + Vec3(0, 10, 0);
    const auto hitsTarget = [&target](const std::vector<RaycastHit>& all) {
      return std::any_of(all.begin(), all.end(), [&target](const RaycastHit& h) { return h.object == &target; });
    };
    const auto holdsTarget = [&target](const std::vector<Collider*>& all) {
      return std::any_of(all.begin(), all.end(),
                         [&target](const Collider* c) { return &c->GetGameObject() == &target; });
    };
    std::vector<std::string> names;
    if (physics.Raycast(above, {0, -1, 0}, hit, PhysicsWorld::kUnlimited, lone | Bit(0)) && hit.object == &target) {
      names.emplace_back("ray");
    }
    if (physics.SphereCast(above, 0.3f, {0, -1, 0}, hit, PhysicsWorld::kUnlimited, lone) && hit.object == &target) {
      names.emplace_back("sweep");
    }
    physics.SphereCastAll(above, 0.3f, {0, -1, 0}, hits);
    if (hitsTarget(hits)) names.emplace_back("sweep all");
    physics.OverlapSphere(spot, 0.3f, found, lone);
    if (holdsTarget(found)) names.emplace_back("sphere");
    physics.OverlapCapsule(spot - Vec3(0, 0, 2), spot + Vec3(0, 0, 2), 0.2f, found, lone);
    if (holdsTarget(found)) names.emplace_back("capsule");
    return names;
  }

  RaycastHit hit;
  std::vector<RaycastHit> hits;
  std::vector<Collider*> found;
};

const std::vector<std::string> kEveryQuery{"ray", "sweep", "sweep all", "sphere", "capsule"};

struct MoveCase {
  const char* name;
  Move move;
  int framesAfter;  // steps between the move and the queries
};

class MovedTriggerTest : public LazyBoundsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedTriggerTest, QueriesFindItWhereItIsNowAndNotWhereItWas) {
  const MoveCase& c = GetParam();
  GameObject& trigger = Build(c.move);
  Frames(2);
  ASSERT_EQ(FoundBy(kOld, trigger), kEveryQuery);
  Apply(c.move, trigger);
  Frames(c.framesAfter);
  ASSERT_NEAR(trigger.GetPosition().x, kNew.x, 1e-3f);
  EXPECT_EQ(FoundBy(kNew, trigger), kEveryQuery);
  EXPECT_EQ(FoundBy(kOld, trigger), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Moves, MovedTriggerTest,
                         ::testing::Values(MoveCase{"WithItsParentThenAsked", Move::kWithItsParent, 0},
                                           MoveCase{"WithItsParentStepsAgo", Move::kWithItsParent, 3},
                                           MoveCase{"ItselfThenAsked", Move::kItself, 0},
                                           MoveCase{"WithoutABody", Move::kWithoutABody, 2},
                                           MoveCase{"ByTheBodyItRides", Move::kByTheBodyItRides, 1}),
                         [](const ::testing::TestParamInfo<MoveCase>& p) { return std::string(p.param.name); });

TEST_F(LazyBoundsTest, TriggersMovedOftenAreFoundAtTheirLatestPlaceAndThoseGoneAreNot) {
  GameObject& holder = scene.CreateObject("holder");
  std::vector<GameObject*> fragments;
  for (int i = 0; i < 4; ++i) {
    fragments.push_back(&Fragment("fragment " + std::to_string(i), {static_cast<float>(2 * i), 0.5f, 0}, &holder));
  }
  Frames(1);
  const auto foundAt = [this](Vec3 spot) {
    physics.OverlapSphere(spot, 0.3f, found, Bit(kLoneLayer));
    return found.size() == 1 ? &found.front()->GetGameObject() : nullptr;
  };
  const Vec3 shift{0, 0, 4};
  holder.SetPosition(shift);
  Frames(1);
  fragments[1]->SetActive(false);  // out of physics while its bounds lag behind
  world.Destroy(*fragments[2]);
  Frames(1);
  EXPECT_EQ(foundAt(fragments[0]->GetPosition()), fragments[0]);
  EXPECT_EQ(foundAt(fragments[1]->GetPosition()), nullptr);
  EXPECT_EQ(foundAt(Vec3(4, 0.5f, 0) + shift), nullptr);  // where the destroyed one was
  EXPECT_EQ(foundAt(fragments[3]->GetPosition()), fragments[3]);

  fragments[3]->Translate({0, 0, 3}, Space::kWorld);  // moved again once found
  EXPECT_EQ(foundAt(fragments[3]->GetPosition()), fragments[3]);
  EXPECT_EQ(foundAt(fragments[3]->GetPosition() - Vec3(0, 0, 3)), nullptr);
}

// A moved trigger that comes to meet a layer pairs where it is: a ball at each place, awake.
enum class Meet : std::uint8_t { kNewLayer, kNewLayerAndDynamic, kNewMatrix };

struct PairingCase {
  const char* name;
  Meet meet;
};

class PairingTest : public LazyBoundsTest, public ::testing::WithParamInterface<PairingCase> {
 protected:
  ::test_support::ContactRecorder& Ball(const std::string& name, Vec3 position) {
    GameObject& object = scene.CreateObject(name);
    object.SetPosition(position);
    object.AddComponent<SphereCollider>(0.5f);
    object.AddComponent<RigidBody>();
    return object.AddComponent<::test_support::ContactRecorder>();
  }
};

TEST_P(PairingTest, AMovedTriggerThatComesToMeetALayerEntersWhereItIsNow) {
  auto& oldBall = Ball("old ball", kOld);
  auto& newBall = Ball("new ball", kNew);
  GameObject& fragment = Fragment("fragment", kOld);
  Frames(2);
  fragment.SetPosition(kNew);
  Frames(2);
  EXPECT_TRUE(newBall.triggers.empty());
  const Meet meet = GetParam().meet;
  if (meet == Meet::kNewMatrix) {
    PhysicsSettings settings = physics.GetSettings();
    settings.layerCollisions.SetCollide(kLoneLayer, 0, true);
    ASSERT_TRUE(physics.SetSettings(settings));
  } else {
    fragment.SetLayer(22);
    if (meet == Meet::kNewLayerAndDynamic) fragment.GetComponent<RigidBody>()->SetKinematic(false);
  }
  Frames(2);
  EXPECT_TRUE(oldBall.triggers.empty());
  ASSERT_EQ(newBall.triggers.size(), 1u);
  EXPECT_EQ(newBall.triggers.front().other, &fragment);
  EXPECT_NEAR(newBall.triggers.front().point.x, kNew.x, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Ways, PairingTest,
                         ::testing::Values(PairingCase{"NewLayer", Meet::kNewLayer},
                                           PairingCase{"NewLayerAndDynamic", Meet::kNewLayerAndDynamic},
                                           PairingCase{"NewMatrix", Meet::kNewMatrix}),
                         [](const ::testing::TestParamInfo<PairingCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace platform
