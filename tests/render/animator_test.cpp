/*
 * Drives an Animator through small hand-made states and reads back the arm's local pose, the
 * state's name and its time. A state's one track names the child "Arm", which ties the state to
 * that object. Swing states move the arm evenly with time, so its pose tells how far a state has
 * run; Hold states keep it still, so a cross-fade between them is what moves it.
 */
#include "platform/render/animator.hpp"

#include <gtest/gtest.h>

#include "support/log_capture.hpp"
#include "platform/core/world.hpp"

namespace platform {
namespace {

AnimationState Swing(std::string name, bool loop, std::string next = "") {
  AnimationState state;
  state.name = std::move(name);
  state.loop = loop;
  state.next = std::move(next);
  // Over one second the arm rises from 0 to 2 and pitches from 0 to 90 degrees, so t seconds in it
  // stands at y = 2t and x = 90t.
  state.tracks.push_back({"Arm", {{0.0f, {0, 0, 0}, {0, 0, 0}}, {1.0f, {0, 2, 0}, {90, 0, 0}}}});
  return state;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    arm = &body.CreateChild("Arm");
    animator.AddState(Swing("Idle", true));
    animator.AddState(Swing("Attack", false, "Idle"));
    animator.AddState(Swing("Die", false));
  }
  // Members are initialised in this order, before the constructor body: the object needs the
  // world, and the animator needs the object.
  World world;
  GameObject& body = world.GetActiveScene().CreateObject("monster");
  GameObject* arm = nullptr;
  Animator& animator = body.AddComponent<Animator>();
};

TEST_F(AnimatorTest, ReportsTheStateItPlays) {
  ASSERT_TRUE(animator.Play("Attack"));
  EXPECT_EQ(animator.GetCurrentStateName(), "Attack");
  animator.Advance(0.5f);
  EXPECT_NEAR(arm->GetLocalPosition().y, 1.0f, 1e-5f);
  EXPECT_NEAR(arm->GetLocalEuler().x, 45.0f, 1e-3f);
  // 0.5 + 0.6 = 1.1 seconds runs past the one-second track, so "Attack" ends within this call.
  animator.Advance(0.6f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle") << "a finished state hands over to its next";
  ASSERT_TRUE(animator.Play("Die"));
  animator.Advance(5.0f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Die");
  EXPECT_NEAR(arm->GetLocalPosition().y, 2.0f, 1e-5f) << "and one without a next holds its last pose";
}

TEST_F(AnimatorTest, TheNextStateStartsWhereTheFinishedOneRanOver) {
  // Frame after frame, a chain of states keeps the beat: the frame that ends "Attack" a quarter
  // second late leaves "Idle" a quarter second in.
  ASSERT_TRUE(animator.Play("Attack"));
  // 0.75 + 0.5 = 1.25: a quarter second is carried into "Idle", where y = 2 * 0.25 = 0.5.
  animator.Advance(0.75f);
  animator.Advance(0.5f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
  EXPECT_NEAR(animator.GetStateTime(), 0.25f, 1e-5f);
  EXPECT_NEAR(arm->GetLocalPosition().y, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, AnUnknownStateChangesNothing) {
  animator.Play("Idle");
  test_support::LogCapture log;
  EXPECT_FALSE(animator.Play("Fly"));
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
  EXPECT_EQ(log.Errors().size(), 1u);
}

// A state that holds the arm still, raised by `y` and pitched by `pitch` degrees.
AnimationState Hold(std::string name, float y, float pitch) {
  AnimationState state;
  state.name = std::move(name);
  state.tracks.push_back({"Arm", {{0.0f, {0, y, 0}, {pitch, 0, 0}}, {1.0f, {0, y, 0}, {pitch, 0, 0}}}});
  return state;
}

class CrossFadeTest : public AnimatorTest {
 protected:
  static constexpr float kFade = 0.2f;
  CrossFadeTest() {
    animator.AddState(Hold("Low", 0.0f, 0.0f));
    animator.AddState(Hold("High", 2.0f, 80.0f));
    animator.SetCrossFade(kFade);
  }
};

TEST_F(CrossFadeTest, TheArmFadesFromThePoseOfTheStateLeftIntoTheStateEntered) {
  // Eased both ends: a quarter of the way through the fade the arm is 5/32 of the way there.
  const struct {
    float after;
    // With t = after / kFade, capped at 1, the share is t * t * (3 - 2t): t = 0.25 gives 0.0625 *
    // 2.5 = 0.15625. The last row checks that the pose stays put once the fade is over.
    float share;
  } cases[] = {{0.0f, 0.0f}, {0.25f * kFade, 0.15625f}, {0.5f * kFade, 0.5f}, {kFade, 1.0f}, {3.0f * kFade, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.after << " s into the fade");
    animator.Play("Low");
    // The round before can leave the arm at "High"; 0.3 seconds outlasts the 0.2 second fade, so
    // the arm rests at "Low" before the fade under test begins.
    animator.Advance(1.5f * kFade);
    ASSERT_TRUE(animator.Play("High"));
    EXPECT_EQ(animator.GetCurrentStateName(), "High") << "the state entered is the current one at once";
    animator.Advance(c.after);
    EXPECT_NEAR(arm->GetLocalPosition().y, 2.0f * c.share, 1e-4f);
    EXPECT_NEAR(arm->GetLocalEuler().x, 80.0f * c.share, 1e-2f);
  }
}

TEST_F(CrossFadeTest, AStateEnteredMidFadeStartsFromWhereTheArmIs) {
  animator.Play("Low");
  animator.Advance(kFade);
  animator.Play("High");
  animator.Advance(0.5f * kFade);
  const Vec3 midway = arm->GetLocalPosition();
  animator.Play("Low");
  EXPECT_NEAR(arm->GetLocalPosition().y, midway.y, 1e-5f) << "no jump back to the last state's own pose";
  // Halfway through the new fade the share is 0.5 and "Low" lies at y = 0, so half of the starting
  // height is left: about 1 becomes 0.5.
  animator.Advance(0.5f * kFade);
  EXPECT_NEAR(arm->GetLocalPosition().y, 0.5f * midway.y, 1e-4f);
}

TEST_F(CrossFadeTest, AFadeNeitherDelaysAStateNorTheBeatOfItsHandOver) {
  // Beside it, the same states on an animator that snaps: frame by frame both report the same
  // state at the same time into it, so what is timed by the states lands on the same frame.
  GameObject& twin = world.GetActiveScene().CreateObject("twin");
  GameObject& twinArm = twin.CreateChild("Arm");
  Animator& snaps = twin.AddComponent<Animator>();
  for (AnimationState state : {Swing("Idle", true), Swing("Attack", false, "Idle")}) snaps.AddState(state);
  for (Animator* each : {&animator, &snaps}) each->Play("Idle");
  for (Animator* each : {&animator, &snaps}) each->Advance(0.4f);
  for (Animator* each : {&animator, &snaps}) each->Play("Attack");
  // 150 frames are 2.5 seconds: "Attack" hands over after one, and "Idle" then runs past its own
  // end and loops.
  for (int frame = 0; frame < 150; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    for (Animator* each : {&animator, &snaps}) each->Advance(1.0f / 60.0f);
    ASSERT_EQ(animator.GetCurrentStateName(), snaps.GetCurrentStateName());
    ASSERT_NEAR(animator.GetStateTime(), snaps.GetStateTime(), 1e-5f);
    // Until kFade into a state the arm may still be blending, so before that only names and times
    // are compared.
    if (animator.GetStateTime() >= kFade) {
      ASSERT_NEAR(arm->GetLocalPosition().y, twinArm.GetLocalPosition().y, 1e-5f);
    }
  }
}

TEST(AnimatorCreationTest, TheFirstStatePlaysWhenTheObjectComesAlive) {
  World world;
  GameObject& body = world.GetActiveScene().CreateObject("monster");
  // Kept inactive, the object gets its state before it comes alive; no Play call follows.
  body.SetActive(false);
  Animator& animator = body.AddComponent<Animator>();
  animator.AddState(Swing("Walk", true));
  body.SetActive(true);
  EXPECT_EQ(animator.GetCurrentStateName(), "Walk");
}

TEST(AnimatorCreationTest, AnAnimatorAddedInPlayStartsItsFirstStateAsItArrives) {
  World world;
  GameObject& body = world.GetActiveScene().CreateObject("monster");
  body.CreateChild("Arm");
  Animator& animator = body.AddComponent<Animator>();  // created at once, with no states yet
  animator.AddState(Swing("Walk", true));
  // Adding a later state must not take over from the first.
  animator.AddState(Swing("Run", true));
  EXPECT_EQ(animator.GetCurrentStateName(), "Walk");
}

}  // namespace
}  // namespace platform
