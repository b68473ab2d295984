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

TEST(AnimatorCreationTest, TheFirstStatePlaysWhenTheObjectComesAlive) {
  World world;
  GameObject& body = world.GetActiveScene().CreateObject("monster");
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
  animator.AddState(Swing("Run", true));
  EXPECT_EQ(animator.GetCurrentStateName(), "Walk");
}

}  // namespace
}  // namespace platform
