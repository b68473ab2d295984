#pragma once
// A small game to fire traps in: the shop game with physics, input from a script, a camera
// looking straight down at a ground slab, the tuning record, the tap test, the explosion
// routine, the daily missions and the achievements. Loose probe debris laid around a point
// tells, frame by frame, which blasts have reached it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/check_click.hpp"
#include "base/data.hpp"
#include "city/building_control.hpp"
#include "city/explosion_control.hpp"
#include "city/fragment_control.hpp"
#include "content/ui/achievement_icons.hpp"
#include "content/ui/achievements_panel.hpp"
#include "content/ui/missions_panel.hpp"
#include "content/ui/panel_data.hpp"
#include "platform/input/input.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "progress/achievement.hpp"
#include "progress/daily_mission.hpp"
#include "support/shop_fixture.hpp"

namespace test_support {

class TrapGame {
 public:
  /// The layer of the ground slab, the only one a tap can land on.
  static constexpr int kGroundLayer = 8;
  /// Height of the camera above the ground's top.
  static constexpr float kCameraHeight = 50.0f;
  /// Half the side of the ground slab, whose top is at y = 0 around the origin.
  static constexpr float kGroundHalf = 10.0f;

  ShopGame game;
  platform::World& world = game.world;
  platform::PhysicsWorld& physics = world.AddSystem<platform::PhysicsWorld>(world);
  platform::Input& input = world.AddSystem<platform::Input>();
  platform::ScriptedInput script;
  /// Draws nothing; it keeps the cameras, so the traps find the main one.
  platform::RenderSystem& render = world.AddSystem<platform::RenderSystem>(nullptr, nullptr, nullptr);
  base::Data& data = Add<base::Data>("Data");
  base::CheckClick& click = Add<base::CheckClick>("Check Click");
  city::ExplosionControl& explosion = Add<city::ExplosionControl>("Explosion Control");
  city::BuildingControl& debrisOwner = Add<city::BuildingControl>("Probe Building");
  platform::Camera& camera = MakeCamera();
  platform::GameObject& ground = MakeGround();
  progress::DailyMission* missions = nullptr;
  progress::Achievement* achievements = nullptr;

  TrapGame() {
    input.AddSource(script);
    data.LayerCanHit = 1u << kGroundLayer;
    data.FragmentsInLayer = 1u << base::layers::kFragmentsIn;
    data.FragmentsOutLayer = 1u << base::layers::kFragmentsOut;
    data.Plane = 0;
    data.FragmentMass = 1.0f;
    data.FragmentInactiveRatio = 0.0f;

    content::ui::PanelData panels;
    panels.missions = {{"Destroy floors", 10, 100}, {"Use traps", 5, 50}, {"Half a city", 1, 70}, {"Watch videos", 2, 60}};
    for (int k = 0; k < 20; ++k) panels.achievements.push_back({"icon", "do " + std::to_string(k), {10, 50, 100, 200, 400}, {1, 2, 3, 4, 5}});
    content::ui::AddAchievementIcons(world.GetResources(), {"icon"});
    missions = &content::ui::BuildMissionsPanel(game.canvas, panels, &game.canvas.CreateChild("Missions badge"));
    achievements = &content::ui::BuildAchievementsPanel(game.canvas, panels, &game.canvas.CreateChild("Achievements badge"));
    game.Step();
    missions->NewMission(false);
  }

  /// Adds a scene object carrying a new T.
  template <class T>
  T& Add(const char* name) {
    return world.GetActiveScene().CreateObject(name).AddComponent<T>();
  }

  /// Runs `frames` frames of ShopGame::kFrame.
  void Step(int frames = 1) { game.Step(frames); }
  /// Game time now.
  [[nodiscard]] double Now() const { return world.GetClock().GetTime(); }

  /// The pixel at which the camera shows a world point.
  [[nodiscard]] platform::Vec2 ScreenOf(platform::Vec3 point) const {
    const platform::Vec3 screen = camera.WorldToScreenPoint(point);
    return {screen.x, screen.y};
  }
  /// A pixel that shows only empty space beyond the ground.
  [[nodiscard]] static platform::Vec2 EmptySky() { return {2.0f, 2.0f}; }
  /// Taps `pixel` in the next frame and runs that frame and the one where the finger lifts;
  /// the game time of the frame the finger went down.
  double Tap(platform::Vec2 pixel) {
    script.Tap(input.GetFrame() + 1, pixel);
    Step();
    const double down = Now();
    Step();
    return down;
  }
  /// Taps the ground at `point` (its y is ignored).
  double TapGround(platform::Vec3 point) { return Tap(ScreenOf({point.x, 0.0f, point.z})); }
  /// Presses the ground at `point` (its y is ignored) in the next frame and runs that frame only,
  /// so what the press launched has had exactly its first frame; the game time of that frame.
  double PressGround(platform::Vec3 point) {
    script.Tap(input.GetFrame() + 1, ScreenOf({point.x, 0.0f, point.z}));
    Step();
    return Now();
  }

  /// Mission 1's progress (distinct traps used).
  [[nodiscard]] float TrapsUsedMission() const { return missions->_Infor[1].amount; }
  /// Achievement `index`'s count.
  [[nodiscard]] float AchievementCount(int index) const { return achievements->_Infor[static_cast<std::size_t>(index)].amount; }
  /// Number of analytics events logged so far.
  [[nodiscard]] std::size_t EventCount() const { return game.analytics.GetEventCount(); }

  /// A small loose piece of debris at rest at `position`, floating (no gravity, no drag).
  platform::GameObject& MakeProbe(platform::Vec3 position) {
    platform::GameObject& probe = world.GetActiveScene().CreateObject("Probe");
    probe.SetPosition(position);
    probe.SetLayer(base::layers::kFragmentsOut);
    probe.AddComponent<platform::BoxCollider>(platform::Vec3(kProbeSide));
    platform::RigidBodySettings settings;
    settings.useGravity = false;
    probe.AddComponent<platform::RigidBody>(settings);
    auto& record = probe.AddComponent<city::FragmentControl>();
    record._BuildingControl = &debrisOwner;
    record.status = city::FragmentStatus::kAtRest;
    return probe;
  }
  /// Side of a probe's box.
  static constexpr float kProbeSide = 0.1f;

  /// True once per blast that reached `probe` since the last call: every blast marks the
  /// debris it pushes as loose, and the probe is put back to rest here.
  static bool TakeBlast(platform::GameObject& probe) {
    auto& record = *probe.GetComponent<city::FragmentControl>();
    const bool hit = record.status == city::FragmentStatus::kLoose;
    record.status = city::FragmentStatus::kAtRest;
    return hit;
  }

 private:
  platform::Camera& MakeCamera() {
    platform::GameObject& object = world.GetActiveScene().CreateObject("Main Camera");
    object.SetTag(platform::Camera::kMainTag);
    object.SetPosition({0.0f, kCameraHeight, 0.0f});
    object.SetEuler({90.0f, 0.0f, 0.0f});  // forward straight down
    render.SetPixelSize({1280.0f, 720.0f});
    return object.AddComponent<platform::Camera>();
  }

  platform::GameObject& MakeGround() {
    platform::GameObject& object = world.GetActiveScene().CreateObject("Ground");
    object.SetLayer(kGroundLayer);
    object.SetPosition({0.0f, -0.5f, 0.0f});
    object.AddComponent<platform::BoxCollider>(platform::Vec3(2.0f * kGroundHalf, 1.0f, 2.0f * kGroundHalf));
    return object;
  }
};

}  // namespace test_support
