// The five monsters: the children their controllers look for, every named state, states that
// move the parts they should and hand over where they should, and copies that keep it all.

#include "content/models/monster_models.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "models/model_checks.hpp"
#include "models/monster_checks.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::Animator;
using platform::GameObject;
using platform::Vec3;
using test_support::PoseGap;
using test_support::PoseOf;

// A state and the one it hands over to when it ends (empty: it loops).
struct StateCase {
  std::string name;
  // The state reached first after this one. It is compared with the state current when this one
  // ends, so a successor's own successor plays no part.
  std::string next;
};

// One row of the table that drives the tests of whole monsters, with what the built model is
// compared against.
struct MonsterCase {
  const char* name;
  GameObject& (*build)(GameObject&);
  // Compared as a whole list, so an extra, missing or reordered child fails.
  std::vector<std::string> children;
  // A view that owns nothing: the table behind it must outlive the static list of cases.
  std::span<const CheckPoint> checkPoints;
  // The order counts at both ends: the first entry must be the state the model starts in, and the
  // last is the one played on the copy.
  std::vector<StateCase> states;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Failures then show the monster's name instead of the raw bytes of the case.
void PrintTo(const MonsterCase& monster, std::ostream* out) { *out << monster.name; }

// The move, mouth and effect cases further down pick a monster by its position in this list,
// counted from zero: 0 is Monster01 and 4 is Monster05. Append new rows at the end, or those
// indices point at other monsters.
const std::vector<MonsterCase>& Monsters() {
  // A function-local static is built on the first call, so the list is ready whenever a test suite
  // is instantiated from it or a test indexes it.
  static const std::vector<MonsterCase> cases = {
      {"Monster01",
       BuildMonster01,
       {"Body", "Check Points"},
       kMonster01CheckPoints,
       {{"crawlForwardAttack", "crawlForwardAttack 1"}, {"crawlForwardAttack 1", "crawlForwardAttack"}}},
      {"Monster02",
       BuildMonster02,
       {"Body", "Check Points", "Roar FX"},
       kMonster02CheckPoints,
       {{"jumpBite", ""}, {"roar", ""}}},
      {"Monster03",
       BuildMonster03,
       {"Body", "Check Points", "Mouth", "Gas FX"},
       kMonster03CheckPoints,
       {{"crawlForward", ""}, {"roarExhaleGas", ""}, {"crawlBackwards", ""}}},
      {"Monster04",
       BuildMonster04,
       {"Body", "Check Points"},
       kMonster04CheckPoints,
       {{"idle", "roar"},
        {"idle 0", "roar"},
        {"roar", "idle 0"},
        {"walk", "walk 0"},
        {"walk 0", "walk"},
        {"attack1", "attack2"},
        {"attack2", "idle"},
        {"attack3", "2HitComboAttack"},
        {"2HitComboAttack", "idle"}}},
      {"Monster05",
       BuildMonster05,
       {"Body", "Check Points", "Mouth", "Breath FX"},
       kMonster05CheckPoints,
       {{"flyStationary", "flyStationary 0"},
        {"flyStationary 0", "flyStationary"},
        {"move_to_idle", "flyStationary"},
        {"flyForward", "flyForward 0"},
        {"flyForward 0", "flyForward"},
        {"idle_to_move", "flyForward"},
        {"roar 0", "flyStationary"},
        {"spit 0", "flyStationary"}}},
  };
  return cases;
}

constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest makes a new fixture for each test and parameter, so each starts from a freshly built
// model in its own world. The tests mostly drive the animator directly instead of stepping that
// world.
class MonsterModelTest : public ::testing::TestWithParam<MonsterCase> {
 protected:
  // Must stay the first member: members are built in order of declaration, and the references
  // below lead into this world.
  platform::World world;
  GameObject& holder = world.GetActiveScene().CreateObject("Monsters");
  GameObject& model = GetParam().build(holder);
  // Dereferenced at once, so every builder must put the animator on the model's root object.
  Animator& animator = *model.GetComponent<Animator>();

  // The pose `t` seconds into `state`, played from its start in fixed frames.
  std::vector<test_support::PartPose> PoseAt(const std::string& state, float t) {
    animator.Play(state);
    // The half frame of slack rounds `t` to the nearest whole frame, so that rounding errors in
    // `done` cannot add or drop one. For 0.1 seconds the sixth step still runs (0.083 + 0.008 <
    // 0.1) and a seventh does not (0.1 + 0.008 > 0.1).
    for (float done = 0.0f; done + 0.5f * kFrame < t; done += kFrame) animator.Advance(kFrame);
    return PoseOf(model);
  }
};

TEST_P(MonsterModelTest, HasItsChildrenInOrderAndStaysHiddenUntilLaunched) {
  EXPECT_EQ(model.GetName(), GetParam().name);
  EXPECT_EQ(test_support::ChildNames(model), GetParam().children);
  // The child constants are plain indices, so they have to keep step with the order of the names
  // compared above.
  EXPECT_EQ(model.GetChild(kBodyChild)->GetName(), "Body");
  EXPECT_EQ(model.GetChild(kCheckPointsChild)->GetName(), "Check Points");
  EXPECT_FALSE(model.IsActiveSelf());
  EXPECT_TRUE(test_support::DrawsSomething(*model.GetChild(kBodyChild)));
}

TEST_P(MonsterModelTest, CarriesItsCheckPointsInOrderWhereTheTableSays) {
  const GameObject& points = *model.GetChild(kCheckPointsChild);
  const std::span<const CheckPoint> expected = GetParam().checkPoints;
  // Fatal on a mismatch, because the loop below uses the table's size to index the model's
  // children.
  ASSERT_EQ(points.GetChildCount(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(points.GetChild(i)->GetName(), expected[i].name);
    EXPECT_TRUE(platform::Approximately(points.GetChild(i)->GetLocalPosition(), expected[i].position))
        << expected[i].name;
    // A radius of zero is allowed; only a negative one fails.
    EXPECT_GE(expected[i].radius, 0.0f);
  }
}

TEST_P(MonsterModelTest, HasEveryNamedStateAndPlaysTheFirstWhenItComesAlive) {
  for (const StateCase& state : GetParam().states) EXPECT_TRUE(animator.HasState(state.name)) << state.name;
  model.SetActive(true);
  // Read without a world step or an advance after activation, so the first state has to be current
  // as soon as the model is active.
  EXPECT_EQ(animator.GetCurrentStateName(), GetParam().states.front().name);
}

TEST_P(MonsterModelTest, EveryStateMovesTheBodyAndNoTwoStatesLookAlike) {
  // Taken before any state plays. The list holds copies of the poses, so it stays at rest while
  // the model moves.
  const auto rest = PoseOf(model);
  const auto& states = GetParam().states;
  for (const StateCase& state : states) {
    // PoseGap mixes units: 0.05 stands for a move of 0.05 units, a turn of half a degree (0.5 /
    // 10) or a scale change of 0.05, in whichever part changes most.
    EXPECT_GT(PoseGap(PoseAt(state.name, 0.1f), PoseAt(state.name, 0.4f)), 0.05f) << state.name << " stands still";
    EXPECT_GT(PoseGap(PoseAt(state.name, 0.3f), rest), 0.05f) << state.name << " holds the rest pose";
  }
  for (std::size_t a = 0; a < states.size(); ++a) {
    // Starting at `a + 1` takes each pair once and skips a state against itself: the nine states
    // of Monster04 make 36 pairs.
    for (std::size_t b = a + 1; b < states.size(); ++b) {
      float gap = 0.0f;
      // Two states may pass through the same pose at one moment, so the widest gap of three
      // moments counts. Each PoseAt returns its own copy, so posing the one model twice does not
      // mix the two results.
      for (const float t : {0.15f, 0.3f, 0.45f})
        gap = std::max(gap, PoseGap(PoseAt(states[a].name, t), PoseAt(states[b].name, t)));
      EXPECT_GT(gap, 0.05f) << states[a].name << " and " << states[b].name << " look the same";
    }
  }
}

TEST_P(MonsterModelTest, APoseNeverLingersFromTheStateBefore) {
  for (const StateCase& before : GetParam().states) {
    for (const StateCase& after : GetParam().states) {
      const auto fresh = PoseAt(after.name, 0.2f);
      // The returned pose is dropped on purpose: the call only leaves the model in the other
      // state's pose, partway through.
      PoseAt(before.name, 0.35f);
      // Any blend must be over within 0.2 seconds, and a part that only the earlier state moves
      // must be back where this state wants it. The limit amounts to 0.001 units or a hundredth of
      // a degree.
      EXPECT_LT(PoseGap(PoseAt(after.name, 0.2f), fresh), 1e-3f) << after.name << " after " << before.name;
    }
  }
}

TEST_P(MonsterModelTest, StatesThatEndHandOverAndTheOthersLoop) {
  // Twenty seconds of frames, 1200 in all. A state that hands over must do so within them, and a
  // looping one must still be current after them.
  constexpr int kFrames = 20 * 60;
  for (const StateCase& state : GetParam().states) {
    animator.Play(state.name);
    int frame = 0;
    // Stops at the first change of state, so a chain such as "attack1", "attack2", "idle" is
    // caught at "attack2" and not further on.
    while (frame < kFrames && animator.GetCurrentStateName() == state.name) {
      animator.Advance(kFrame);
      ++frame;
    }
    // For a looping state `next` is empty and the expected state is the state itself.
    EXPECT_EQ(animator.GetCurrentStateName(), state.next.empty() ? state.name : state.next) << state.name;
  }
}

TEST_P(MonsterModelTest, ACopyKeepsTheTreeAndTheStatesAndMovesOnlyItself) {
  GameObject& copy = world.Instantiate(model, &holder);
  EXPECT_EQ(test_support::TreeNames(copy), test_support::TreeNames(model));
  Animator* copied = copy.GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  for (const StateCase& state : GetParam().states) EXPECT_TRUE(copied->HasState(state.name)) << state.name;
  // Recorded before the copy plays, as the reference for both gaps below.
  const auto original = PoseOf(model);
  const std::string& last = GetParam().states.back().name;
  copied->Play(last);
  copied->Advance(0.3f);
  // The two gaps belong together. An animator in the copy still bound to the source's parts would
  // leave the copy at rest and move the model, failing both.
  EXPECT_GT(PoseGap(PoseOf(copy), original), 0.05f);
  EXPECT_LT(PoseGap(PoseOf(model), original), 1e-6f);
}

TEST_P(MonsterModelTest, ItIsAboutAsTallAsAMidTowerOfTheFirstCityAndReachesItsOrigin) {
  // The first city's towers stand 40 to 110 units high; a giant among them is as tall as a mid
  // one. The walkers stand on their origin, the flyer hangs below it: each reaches it.
  platform::Vec2 reach{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  // The span grows over all sampled poses of all states, so what is measured is the whole range of
  // heights the monster sweeps, not its height in one pose.
  for (const StateCase& state : GetParam().states) {
    for (const float t : {0.2f, 0.45f, 0.7f}) {
      PoseAt(state.name, t);
      const platform::Vec2 span = test_support::HeightSpan(model);
      reach = {std::min(reach.x, span.x), std::max(reach.y, span.y)};
    }
  }
  EXPECT_GT(reach.y - reach.x, 30.0f);
  EXPECT_LT(reach.y - reach.x, 100.0f);
  // HeightSpan gives world heights, so these two checks count on the model's origin lying at world
  // height zero. Together they ask for a range that straddles it, give or take half a unit: -0.2
  // to 60 passes, and so does -50 to 0, but 5 to 60 fails here.
  EXPECT_LT(reach.x, 0.5f) << "it reaches down to its origin";
  EXPECT_GT(reach.y, -0.5f) << "it reaches up to its origin";
}

TEST_P(MonsterModelTest, ItsCollidersAreTriggersOnTheMonsterLayer) {
  std::vector<platform::Collider*> colliders;
  model.GetComponentsInChildren(colliders, true);
  // A monster without colliders passes, as there is nothing to check. That the flyer has one is
  // tested separately below.
  for (const platform::Collider* collider : colliders) {
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_EQ(collider->GetGameObject().GetLayer(), kMonsterLayer);
  }
}

INSTANTIATE_TEST_SUITE_P(Models, MonsterModelTest, ::testing::ValuesIn(Monsters()),
                         [](const auto& param) { return std::string(param.param.name); });

// What a state does to one part, measured in the model's space over the first second of the
// state against the rest pose: its largest change (`amount` > 0) or its smallest (`amount` < 0)
// must reach `amount`.
struct MoveCase {
  // Doubles as the name of the generated test, so it must be unique and made of letters, digits
  // and underscores.
  const char* what;
  // Zero-based index into Monsters(): 3 is Monster04.
  std::size_t monster;
  const char* state;
  std::function<float(const GameObject& model)> measure;
  // In the unit of the measure: degrees for Pitch and Opening, model units for Height, Reach and
  // Spread. With Pitch, -8 asks that the part points at least 8 degrees lower than at rest in some
  // frame.
  float amount;
};

void PrintTo(const MoveCase& move, std::ostream* out) { *out << move.what; }

using test_support::Height;
using test_support::Opening;
using test_support::Pitch;
using test_support::Reach;
using test_support::Spread;

// The heads at the end of the long necks of Monster03 and Monster05, and their jaws.
constexpr const char* kNeckHead = "Body/Neck 1/Neck 2/Neck 3/Head";
constexpr const char* kNeckJaw = "Body/Neck 1/Neck 2/Neck 3/Head/Jaw";

// Most rows measure a joint's own origin, which does not move when that joint alone turns. The
// crawl of Monster03 measures a point 2.2 below the joint instead, so the swing of the lower leg
// counts too.
const std::vector<MoveCase>& Moves() {
  static const std::vector<MoveCase> cases = {
      {"Monster01SwipesWithItsLeftForeleg", 0, "crawlForwardAttack", Height("Body/Front Left Leg/Front Left Leg Lower"),
       1.5f},
      {"Monster01ReachesForwardWithIt", 0, "crawlForwardAttack", Reach("Body/Front Left Leg/Front Left Leg Lower"),
       1.5f},
      {"Monster01SwipesWithItsRightForelegNext", 0, "crawlForwardAttack 1",
       Height("Body/Front Right Leg/Front Right Leg Lower"), 1.5f},
      {"Monster01SnapsItsJaws", 0, "crawlForwardAttack", Opening("Body/Neck/Head", "Body/Neck/Head/Jaw"), 25.0f},
      {"Monster02BitesAsItHops", 1, "jumpBite", Opening("Body/Head", "Body/Head/Jaw"), 30.0f},
      {"Monster02TucksItsLegsInTheAir", 1, "jumpBite", Height("Body/Left Leg/Left Leg Lower"), 0.8f},
      {"Monster02RaisesItsHeadToRoar", 1, "roar", Pitch("Body/Head"), 25.0f},
      {"Monster02RoarsWithItsJawsWide", 1, "roar", Opening("Body/Head", "Body/Head/Jaw"), 40.0f},
      {"Monster02ThrowsItsArmsOut", 1, "roar", Spread("Body/Left Arm/Left Arm Lower"), 1.0f},
      {"Monster03OpensItsJawsForTheGas", 2, "roarExhaleGas", Opening(kNeckHead, kNeckJaw), 35.0f},
      {"Monster03LiftsItsFeetAsItCrawls", 2, "crawlForward",
       Height("Body/Front Left Leg/Front Left Leg Lower", {0.0f, -2.2f, 0.0f}), 0.3f},
      {"Monster04RaisesItsHeadToRoar", 3, "roar", Pitch("Body/Chest/Head"), 25.0f},
      {"Monster04RoarsWithItsJawsOpen", 3, "roar", Opening("Body/Chest/Head", "Body/Chest/Head/Jaw"), 30.0f},
      {"Monster04SpreadsItsArmsToRoar", 3, "roar", Spread("Body/Chest/Left Arm/Left Arm Lower"), 2.0f},
      {"Monster04StridesForward", 3, "walk", Reach("Body/Left Leg/Left Leg Lower"), 1.0f},
      {"Monster04StridesWithTheOtherLegNext", 3, "walk 0", Reach("Body/Right Leg/Right Leg Lower"), 1.0f},
      {"Monster04RaisesItsFistToSmash", 3, "attack1", Height("Body/Chest/Right Arm/Right Arm Lower"), 4.0f},
      {"Monster04HooksWithItsLeftFist", 3, "attack2", Reach("Body/Chest/Left Arm/Left Arm Lower"), 2.0f},
      {"Monster04RaisesBothFistsToSlam", 3, "attack3", Height("Body/Chest/Left Arm/Left Arm Lower"), 4.0f},
      {"Monster04CrouchesIntoTheSlam", 3, "attack3", Height("Body"), -1.0f},
      {"Monster04PunchesLeftThenRight", 3, "2HitComboAttack", Reach("Body/Chest/Right Arm/Right Arm Lower"), 2.0f},
      {"Monster05BeatsItsWingsDown", 4, "flyStationary", Height("Body/Left Wing/Left Wing Tip"), -3.0f},
      {"Monster05BeatsItsWingsUp", 4, "flyStationary", Height("Body/Right Wing/Right Wing Tip"), 3.0f},
      {"Monster05LeansNoseDownInFlight", 4, "flyForward", Pitch("Body"), -8.0f},
      {"Monster05LeansIntoFlightAsItSetsOff", 4, "idle_to_move", Pitch("Body"), -8.0f},
      {"Monster05LowersItsHeadToBreathe", 4, "roar 0", Pitch(kNeckHead), -15.0f},
      {"Monster05BreathesWithItsJawsWide", 4, "roar 0", Opening(kNeckHead, kNeckJaw), 30.0f},
      {"Monster05ThrustsItsHeadToSpit", 4, "spit 0", Reach(kNeckHead), 1.5f},
  };
  return cases;
}

class MonsterMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MonsterMoveTest, TheStateMovesThePartAsFarAsItShould) {
  platform::World world;
  GameObject& model = Monsters()[GetParam().monster].build(world.GetActiveScene().CreateObject("Monsters"));
  Animator& animator = *model.GetComponent<Animator>();
  // Must be measured before Play and Advance change the pose, since every change below is taken
  // relative to it.
  const float rest = GetParam().measure(model);
  animator.Play(GetParam().state);
  // Both extremes start at zero, the change at rest, so a part that only sinks leaves `most` at
  // zero and cannot meet a positive amount.
  float most = 0.0f;
  float least = 0.0f;
  // Sixty frames make the first second. The state is checked before each advance, so a shorter
  // state ends the loop early and what follows the frame of its handover is not measured.
  for (int frame = 0; frame < 60 && animator.GetCurrentStateName() == GetParam().state; ++frame) {
    animator.Advance(kFrame);
    const float change = GetParam().measure(model) - rest;
    most = std::max(most, change);
    least = std::min(least, change);
  }
  // The sign picks the extreme: an amount of 4 needs one frame at least 4 above rest, an amount of
  // -1 one frame at least 1 below it.
  if (GetParam().amount > 0.0f) {
    EXPECT_GE(most, GetParam().amount);
  } else {
    EXPECT_LE(least, GetParam().amount);
  }
}

INSTANTIATE_TEST_SUITE_P(Models, MonsterMoveTest, ::testing::ValuesIn(Moves()),
                         [](const auto& param) { return std::string(param.param.what); });

TEST(MonsterGaitTest, Monster03BacksOutWithItsCrawlRunBackwards) {
  platform::World world;
  GameObject& model = BuildMonster03(world.GetActiveScene().CreateObject("Monsters"));
  Animator& animator = *model.GetComponent<Animator>();
  // One crawl cycle lasts 1.4 seconds: backing out at t is crawling in at 1.4 - t.
  for (const float t : {0.2f, 0.5f, 0.9f}) {
    animator.Play("crawlForward");
    // One large step instead of many frames, so the pose has to follow from the time in the state
    // alone. For `t` = 0.2 the crawl is read at 1.2 seconds and compared with the backward crawl
    // at 0.2.
    animator.Advance(1.4f - t);
    const auto forward = PoseOf(model);
    animator.Play("crawlBackwards");
    animator.Advance(t);
    EXPECT_LT(PoseGap(PoseOf(model), forward), 1e-3f) << t;
  }
}

// The jet or breath leaves the mouth, and the mouth sits at the snout (of the head at the end of
// the neck) in the pose it is used in.
struct MouthCase {
  const char* name;
  std::size_t monster;
  const char* state;
  // Whether the jet runs level (across the street) or dives (at the city below).
  bool dives;
};

void PrintTo(const MouthCase& mouth, std::ostream* out) { *out << mouth.name; }

class MonsterMouthTest : public ::testing::TestWithParam<MouthCase> {};

TEST_P(MonsterMouthTest, TheJetStartsAtTheSnoutAndRunsAhead) {
  platform::World world;
  GameObject& model = Monsters()[GetParam().monster].build(world.GetActiveScene().CreateObject("Monsters"));
  Animator& animator = *model.GetComponent<Animator>();
  animator.Play(GetParam().state);
  animator.Advance(0.5f);
  // The mouth hangs directly under the model and not under the head, so its local position is
  // already in the model's space. The snout follows the animated head and has to be brought into
  // that space first.
  const Vec3 mouth = model.GetChild(kMouthChild)->GetLocalPosition();
  const Vec3 snout = model.InverseTransformPoint(test_support::SnoutOf(*model.Find(kNeckHead)));
  EXPECT_LT(glm::length(snout - mouth), 3.0f) << "the snout is at " << snout.x << ", " << snout.y << ", " << snout.z;

  // The direction runs from the mouth to the jet child, so the two must stand apart for it to mean
  // anything.
  const Vec3 jet = platform::Normalize(model.GetChild(kJetChild)->GetLocalPosition() - mouth);
  EXPECT_GT(jet.z, 0.6f);
  if (GetParam().dives) {
    EXPECT_LT(jet.y, -0.4f);
  } else {
    EXPECT_NEAR(jet.y, 0.0f, 0.1f);
  }
  std::vector<platform::ParticleEffect*> effects;
  model.GetChild(kJetChild)->GetComponentsInChildren(effects, true);
  // Fatal when empty, because the first effect is dereferenced next.
  ASSERT_FALSE(effects.empty());
  // The effect pours from the mouth: its particles head along the jet.
  const platform::ParticleEffect& effect = *effects.front();
  // The direction in the settings is treated as relative to the effect's own object: its rotation
  // takes it to the world, and the next line takes it on into the model's space, where `jet` is.
  const Vec3 direction = effect.GetGameObject().GetRotation() * effect.GetSettings().direction;
  // Both vectors have unit length, so 0.95 allows about 18 degrees between them.
  EXPECT_GT(glm::dot(platform::Normalize(model.InverseTransformDirection(direction)), jet), 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Models, MonsterMouthTest,
                         ::testing::Values(MouthCase{"Monster03Gas", 2, "roarExhaleGas", false},
                                           MouthCase{"Monster05Breath", 4, "roar 0", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// A monster's effect child, hidden until its controller shows it, which starts it.
struct EffectCase {
  const char* name;
  std::size_t monster;
  // Index of the effect among the model's direct children.
  std::size_t child;
};

void PrintTo(const EffectCase& effect, std::ostream* out) { *out << effect.name; }

class MonsterEffectTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(MonsterEffectTest, WaitsHiddenAndStartsWhenShown) {
  platform::World world;
  GameObject& model = Monsters()[GetParam().monster].build(world.GetActiveScene().CreateObject("Monsters"));
  GameObject& effect = *model.GetChild(GetParam().child);
  model.SetActive(true);
  // A step with the monster active and its effect untouched shows that bringing the monster alive
  // does not reveal the effect as well.
  world.Step(kFrame);
  EXPECT_FALSE(effect.IsActiveSelf());
  effect.SetActive(true);
  world.Step(kFrame);
  std::vector<platform::ParticleEffect*> effects;
  effect.GetComponentsInChildren(effects);
  // Without this an effect child holding no particle effects would pass, as the loop below would
  // check nothing.
  ASSERT_FALSE(effects.empty());
  for (const platform::ParticleEffect* playing : effects) EXPECT_TRUE(playing->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Models, MonsterEffectTest,
                         ::testing::Values(EffectCase{"Monster02Roar", 1, kRoarEffectChild},
                                           EffectCase{"Monster03Gas", 2, kJetChild},
                                           EffectCase{"Monster05Breath", 4, kJetChild}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MonsterFlyerTest, Monster05FliesByItsBodyWithoutGravityOrTumbling) {
  platform::World world;
  GameObject& model = BuildMonster05(world.GetActiveScene().CreateObject("Monsters"));
  const platform::RigidBody* body = model.GetComponent<platform::RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->UsesGravity());
  // A body that is not kinematic is moved by the physics step, which is why gravity must be off
  // for it to stay in the air and rotation frozen for contacts not to turn it.
  EXPECT_FALSE(body->IsKinematic());
  // An exact match, so a constraint on position added to the frozen rotation fails too.
  EXPECT_EQ(body->GetConstraints(), platform::BodyConstraints::kFreezeRotation);
  EXPECT_NE(model.GetComponent<platform::Collider>(), nullptr);
}

TEST(MonsterRoarTest, Monster02RoarsFromItsRaisedJaws) {
  platform::World world;
  GameObject& model = BuildMonster02(world.GetActiveScene().CreateObject("Monsters"));
  Animator& animator = *model.GetComponent<Animator>();
  animator.Play("roar");
  animator.Advance(0.3f);
  const GameObject& roar = *model.GetChild(kRoarEffectChild);
  const Vec3 snout = model.InverseTransformPoint(test_support::SnoutOf(*model.Find("Body/Head")));
  // The effect hangs directly under the model, so its local position and the converted snout share
  // one space. The 4 units of leeway are for a head that moves while the effect's place is not
  // tied to it.
  EXPECT_LT(glm::length(snout - roar.GetLocalPosition()), 4.0f)
      << "the snout is at " << snout.x << ", " << snout.y << ", " << snout.z;
  // Looked up on the child itself, unlike the jets, whose effects may sit anywhere below their
  // child.
  EXPECT_NE(roar.GetComponent<platform::ParticleEffect>(), nullptr);
}

}  // namespace
}  // namespace content
