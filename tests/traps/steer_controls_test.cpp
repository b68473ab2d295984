/*
 * Checks how keys and a controller become a steering direction and presses of two skills. Each
 * case feeds events into a fresh platform::Input, calls BeginFrame to make them current, and then
 * queries SteerDirection, SkillDown or SkillUp. The order matters: the queries answer for the
 * frame that BeginFrame last opened.
 */
#include "traps/steer_controls.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.hpp"

namespace traps {
namespace {

using platform::InputEvent;
using platform::Key;
using platform::Vec2;

// One row of the steering table: what labels a failure, held and stick are the input, and
// direction is the expected result with y pointing up.
struct SteerCase {
  const char* what;
  std::vector<Key> held;
  Vec2 stick;
  Vec2 direction;
};

// An input with `held` down and the controller's stick at `stick`.
void Hold(platform::Input& input, const std::vector<Key>& held, Vec2 stick) {
  for (const Key key : held) input.Push({InputEvent::Kind::kKeyDown, Vec2(0.0f), key});
  // Sent even when the stick is at rest, and before BeginFrame, so keys and stick count in the
  // same frame.
  input.Push({InputEvent::Kind::kStick, stick});
  input.BeginFrame();
}

TEST(SteerControlsTest, KeysAndTheControllersStickPushTheStick) {
  // Up and right add to (1, 1), of length 1.414, which is cut back to length 1: about 0.707 each
  // way.
  const float diagonal = 1.0f / std::sqrt(2.0f);
  const std::vector<SteerCase> cases = {
      {"nothing pushed", {}, {0.0f, 0.0f}, {0.0f, 0.0f}},
      {"up arrow", {Key::kUp}, {0.0f, 0.0f}, {0.0f, 1.0f}},
      {"W", {Key::kW}, {0.0f, 0.0f}, {0.0f, 1.0f}},
      {"down arrow", {Key::kDown}, {0.0f, 0.0f}, {0.0f, -1.0f}},
      {"S", {Key::kS}, {0.0f, 0.0f}, {0.0f, -1.0f}},
      {"left arrow", {Key::kLeft}, {0.0f, 0.0f}, {-1.0f, 0.0f}},
      {"A", {Key::kA}, {0.0f, 0.0f}, {-1.0f, 0.0f}},
      {"right arrow", {Key::kRight}, {0.0f, 0.0f}, {1.0f, 0.0f}},
      {"D is the first skill, not right", {Key::kD}, {0.0f, 0.0f}, {0.0f, 0.0f}},
      {"up and right: a unit diagonal", {Key::kUp, Key::kRight}, {0.0f, 0.0f}, {diagonal, diagonal}},
      {"both keys of one way count once", {Key::kUp, Key::kW}, {0.0f, 0.0f}, {0.0f, 1.0f}},
      {"opposite ways cancel", {Key::kLeft, Key::kRight}, {0.0f, 0.0f}, {0.0f, 0.0f}},
      {"stick half right", {}, {0.5f, 0.0f}, {0.5f, 0.0f}},
      {"stick full down", {}, {0.0f, -1.0f}, {0.0f, -1.0f}},
      {"stick in its dead zone", {}, {0.1f, 0.1f}, {0.0f, 0.0f}},
      {"stick corner clipped to length 1", {}, {1.0f, 1.0f}, {diagonal, diagonal}},
      {"key and stick add up", {Key::kUp}, {0.0f, -0.5f}, {0.0f, 0.5f}},
  };
  for (const SteerCase& c : cases) {
    // A new input for each row, so that no key stays held from the row before.
    platform::Input input;
    Hold(input, c.held, c.stick);
    // The first argument is null, so the keys and the controller's stick alone decide. For the
    // last row, up gives (0, 1), the stick adds (0, -0.5), and the result is (0, 0.5).
    const Vec2 got = SteerDirection(nullptr, input);
    EXPECT_NEAR(got.x, c.direction.x, 1e-5f) << c.what;
    EXPECT_NEAR(got.y, c.direction.y, 1e-5f) << c.what;
  }
}

TEST(SteerControlsTest, EachSkillHasAKeyAndAFaceButtonAndBothEdgesAreSeen) {
  struct SkillCase {
    Key pressed;
    int skill;
  };
  // The skills are numbered 0 and 1, so 1 - c.skill below is the other one, which must not react
  // to this key.
  for (const SkillCase c : {SkillCase{Key::kD, 0}, SkillCase{Key::kPadSouth, 0}, SkillCase{Key::kF, 1}, SkillCase{Key::kPadEast, 1}}) {
    platform::Input input;
    input.Push({InputEvent::Kind::kKeyDown, Vec2(0.0f), c.pressed});
    input.BeginFrame();
    EXPECT_TRUE(SkillDown(input, c.skill)) << platform::KeyName(c.pressed);
    EXPECT_FALSE(SkillDown(input, 1 - c.skill)) << platform::KeyName(c.pressed);
    EXPECT_FALSE(SkillUp(input, c.skill)) << platform::KeyName(c.pressed);
    // Opens a frame with no new events: the key is still down, but its press belongs to the frame
    // before.
    input.BeginFrame();  // held: neither edge
    EXPECT_FALSE(SkillDown(input, c.skill)) << platform::KeyName(c.pressed);
    input.Push({InputEvent::Kind::kKeyUp, Vec2(0.0f), c.pressed});
    input.BeginFrame();
    // The release shows up only in the frame opened after the key-up event.
    EXPECT_TRUE(SkillUp(input, c.skill)) << platform::KeyName(c.pressed);
    EXPECT_FALSE(SkillUp(input, 1 - c.skill)) << platform::KeyName(c.pressed);
  }
}

}  // namespace
}  // namespace traps
