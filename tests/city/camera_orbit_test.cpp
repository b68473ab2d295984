#include "city/camera_orbit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "city/camera_control.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/scripted_input.hpp"

namespace city {
namespace {

using platform::GameObject;
using platform::InputEvent;
using platform::Vec2;
using platform::Vec3;

/// The level's camera as the city builds it (rig, the player's orbit, the shaking camera and its
/// anchor), with two maps' views that both look at the orbit's centre, each with its own anchor,
/// on map 0, and input from a script.
struct OrbitRig {
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr Vec3 kCentre{-50.0f, 0.0f, 0.0f};
  static constexpr CameraView kView0{{-50.0f, 30.0f, -60.0f}, kCentre, {-50.0f, 12.0f, -45.0f}};
  static constexpr CameraView kView1{{-30.0f, 20.0f, -40.0f}, kCentre, {-30.0f, 4.0f, -30.0f}};

  platform::World world;
  platform::Input& input = world.AddSystem<platform::Input>();
  platform::ScriptedInput script;
  GameObject& rig = world.GetActiveScene().CreateObject("Camera Rig");
  GameObject& holder = rig.CreateChild("Camera Orbit");
  CameraOrbit& orbit = holder.AddComponent<CameraOrbit>();
  GameObject& camera = holder.CreateChild("Main Camera");
  CameraControl& control = camera.AddComponent<CameraControl>();
  GameObject& anchor = camera.CreateChild("Anchor");

  OrbitRig() {
    input.AddSource(script);
    control._Views = {kView0, kView1};
    control.FrameMap(0);
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }
  /// Plays `event` in the next frame and runs it.
  void Play(const InputEvent& event) {
    script.At(input.GetFrame() + 1, event);
    Step();
  }
  /// The camera's distance to the centre, as a share of the rig's.
  [[nodiscard]] float Zoom() const { return glm::length(camera.GetPosition() - kCentre) / glm::length(rig.GetPosition() - kCentre); }
  /// How squarely the camera looks at the centre (1 dead on).
  [[nodiscard]] float Aim() const { return glm::dot(glm::normalize(kCentre - camera.GetPosition()), camera.GetForward()); }
};

void ExpectAt(const GameObject& object, Vec3 want, const char* what) {
  EXPECT_LT(glm::length(object.GetPosition() - want), 1e-3f) << what << " at " << object.GetPosition().x << ", "
                                                            << object.GetPosition().y << ", " << object.GetPosition().z;
}

TEST(CameraOrbitTest, OrbitAndZoomStayWithinTheirLimitsAndKeepTheCentreInView) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float yaw, pitch, factor;
    float wantYaw, wantPitch, wantZoom;
  } cases[] = {
      {30.0f, 10.0f, 0.5f, 30.0f, 10.0f, 0.5f},
      {200.0f, 0.0f, 1.0f, 70.0f, 0.0f, 1.0f},
      {-200.0f, -90.0f, 1.0f, -70.0f, -15.0f, 1.0f},
      {0.0f, 90.0f, 0.1f, 0.0f, 35.0f, 0.4f},
      {0.0f, 0.0f, 9.0f, 0.0f, 0.0f, 1.6f},
      // No hand makes these: the zoom stays.
      {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
      {0.0f, 0.0f, -2.0f, 0.0f, 0.0f, 1.0f},
      {0.0f, 0.0f, nan, 0.0f, 0.0f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "orbit " << c.yaw << ", " << c.pitch << ", zoom " << c.factor);
    OrbitRig r;
    r.orbit.Orbit(c.yaw, c.pitch);
    r.orbit.Zoom(c.factor);
    r.Step();
    EXPECT_EQ(r.orbit.GetYaw(), c.wantYaw);
    EXPECT_EQ(r.orbit.GetPitch(), c.wantPitch);
    EXPECT_FLOAT_EQ(r.orbit.GetZoom(), c.wantZoom);
    EXPECT_NEAR(r.Zoom(), c.wantZoom, 1e-4f);
    EXPECT_NEAR(r.Aim(), 1.0f, 1e-4f);
  }
}

TEST(CameraOrbitTest, ATiltUpRaisesTheCameraAndATurnKeepsItsHeight) {
  const struct {
    float yaw, pitch;
    bool higher, sameHeight;
  } cases[] = {{0.0f, 20.0f, true, false}, {0.0f, -10.0f, false, false}, {40.0f, 0.0f, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "orbit " << c.yaw << ", " << c.pitch);
    OrbitRig r;
    r.orbit.Orbit(c.yaw, c.pitch);
    const float rise = r.camera.GetPosition().y - r.rig.GetPosition().y;
    if (c.sameHeight) {
      EXPECT_NEAR(rise, 0.0f, 1e-3f);
      EXPECT_GT(glm::length(r.camera.GetPosition() - r.rig.GetPosition()), 1.0f) << "a turn moves the camera round";
    } else {
      EXPECT_EQ(rise > 0.0f, c.higher) << rise;
    }
  }
}

// A drag of the second button turns the view, the wheel zooms it, Home puts it back; none of
// them presses the pointer, so an armed trap sees no tap.
TEST(CameraOrbitTest, TheMouseOrbitsAndZoomsAndHomeGoesBackToTheLevelsView) {
  OrbitRig r;
  r.Play({InputEvent::Kind::kSecondaryDown, {100.0f, 100.0f}});
  r.Play({InputEvent::Kind::kPointerMove, {140.0f, 100.0f}});
  r.Play({InputEvent::Kind::kPointerMove, {140.0f, 80.0f}});
  r.Play({InputEvent::Kind::kSecondaryUp, {140.0f, 80.0f}});
  r.Play({InputEvent::Kind::kPointerMove, {400.0f, 400.0f}});  // the button is up: no turn
  EXPECT_FLOAT_EQ(r.orbit.GetYaw(), 40.0f * r.orbit._DegreesPerPixel);
  EXPECT_FLOAT_EQ(r.orbit.GetPitch(), 20.0f * r.orbit._DegreesPerPixel);
  r.Play({InputEvent::Kind::kWheel, {0.0f, 2.0f}});
  EXPECT_NEAR(r.Zoom(), r.orbit._ZoomPerStep * r.orbit._ZoomPerStep, 1e-4f);
  r.Play({InputEvent::Kind::kWheel, {0.0f, -1.0f}});
  EXPECT_NEAR(r.Zoom(), r.orbit._ZoomPerStep, 1e-4f);
  EXPECT_FALSE(r.input.GetPointerHeld());

  r.Play({InputEvent::Kind::kKeyDown, {}, platform::Key::kHome});
  EXPECT_EQ(r.orbit.GetYaw(), 0.0f);
  EXPECT_EQ(r.orbit.GetPitch(), 0.0f);
  EXPECT_EQ(r.orbit.GetZoom(), 1.0f);
  ExpectAt(r.camera, OrbitRig::kView0.position, "camera");
}

TEST(CameraOrbitTest, TwoFingersOrbitAndPinchAndADoubleTapGoesBack) {
  OrbitRig r;
  const auto finger = [](InputEvent::Kind kind, Vec2 at, int id) { return InputEvent{kind, at, platform::Key::kSpace, id}; };
  r.Play(finger(InputEvent::Kind::kPointerDown, {100.0f, 100.0f}, 1));
  r.Play(finger(InputEvent::Kind::kPointerDown, {200.0f, 100.0f}, 2));
  // Both fingers move 20 pixels right and spread from 100 pixels apart to 200.
  r.script.At(r.input.GetFrame() + 1, finger(InputEvent::Kind::kPointerMove, {70.0f, 100.0f}, 1));
  r.Play(finger(InputEvent::Kind::kPointerMove, {270.0f, 100.0f}, 2));
  EXPECT_FLOAT_EQ(r.orbit.GetYaw(), 20.0f * r.orbit._DegreesPerPixel);
  EXPECT_FLOAT_EQ(r.orbit.GetZoom(), 0.5f);
  r.Play(finger(InputEvent::Kind::kPointerUp, {70.0f, 100.0f}, 1));
  r.Play(finger(InputEvent::Kind::kPointerUp, {270.0f, 100.0f}, 2));
  EXPECT_FLOAT_EQ(r.orbit.GetZoom(), 0.5f) << "lifting the fingers keeps the view";

  // Two taps too far apart, or too slow, are two taps; two quick ones on one spot reset.
  const struct {
    Vec2 second;
    int framesBetween;
    bool resets;
  } cases[] = {{{300.0f, 300.0f}, 3, false}, {{100.0f, 100.0f}, 40, false}, {{105.0f, 100.0f}, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.framesBetween << " frames between");
    r.orbit.Zoom(0.5f / r.orbit.GetZoom());
    r.Step(60);  // no tap before this one counts
    r.Play(finger(InputEvent::Kind::kPointerDown, {100.0f, 100.0f}, 3));
    r.Play(finger(InputEvent::Kind::kPointerUp, {100.0f, 100.0f}, 3));
    r.Step(c.framesBetween);
    r.Play(finger(InputEvent::Kind::kPointerDown, c.second, 4));
    r.Play(finger(InputEvent::Kind::kPointerUp, c.second, 4));
    EXPECT_EQ(r.orbit.GetZoom() == 1.0f, c.resets) << r.orbit.GetZoom();
  }
}

TEST(CameraOrbitTest, AMapLoadKeepsItsOwnFramingAndDropsThePlayersOffset) {
  OrbitRig r;
  r.orbit.Orbit(30.0f, 10.0f);
  r.orbit.Zoom(0.5f);
  r.control.FrameMap(1);
  r.Step();
  ExpectAt(r.rig, OrbitRig::kView1.position, "rig");
  ExpectAt(r.camera, OrbitRig::kView1.position, "camera");
  EXPECT_EQ(r.orbit.GetYaw(), 0.0f);
  EXPECT_EQ(r.orbit.GetZoom(), 1.0f);
  EXPECT_NEAR(r.Aim(), 1.0f, 1e-4f);
}

// Each map's load puts the camera's anchor where that map's view wants it, whichever map came
// before; the player's orbit then carries it along, as seen from the camera.
TEST(CameraOrbitTest, TheAnchorFollowsTheMapAndRidesWithTheOrbit) {
  OrbitRig r;
  ExpectAt(r.anchor, OrbitRig::kView0.anchor, "anchor on the first map");
  for (const int map : {1, 0, 1}) {
    SCOPED_TRACE(testing::Message() << "map " << map);
    const CameraView& view = map == 0 ? OrbitRig::kView0 : OrbitRig::kView1;
    r.control.FrameMap(map);
    r.Step();
    ExpectAt(r.anchor, view.anchor, "anchor");
    const Vec3 seen = r.anchor.GetLocalPosition();
    r.orbit.Orbit(25.0f, 10.0f);
    r.Step();
    EXPECT_GT(glm::length(r.anchor.GetPosition() - view.anchor), 1.0f) << "the orbit moves the anchor";
    EXPECT_LT(glm::length(r.anchor.GetLocalPosition() - seen), 1e-3f) << "it stays put under the camera";
  }
}

TEST(CameraOrbitTest, AShakeRunsAboutTheMovedCameraAndLeavesItThere) {
  OrbitRig r;
  r.control._Magnitude = 0.5f;
  r.control._Duration = 0.2f;
  r.orbit.Orbit(-40.0f, 20.0f);
  r.orbit.Zoom(0.6f);
  r.Step();
  const Vec3 moved = r.camera.GetPosition();
  ASSERT_GT(glm::length(moved - OrbitRig::kView0.position), 5.0f);
  r.control.Shake();
  bool shook = false;
  for (int frame = 0; frame < 6; ++frame) {
    r.Step();
    const float off = glm::length(r.camera.GetPosition() - moved);
    shook = shook || off > 0.0f;
    // Each frame's step is at most the magnitude along two axes.
    EXPECT_LE(off, 0.5f * std::sqrt(2.0f) * static_cast<float>(frame + 2)) << "frame " << frame;
  }
  EXPECT_TRUE(shook);
  r.Step(20);
  ExpectAt(r.camera, moved, "camera after the shake");
  EXPECT_EQ(r.orbit.GetYaw(), -40.0f);
}

}  // namespace
}  // namespace city
