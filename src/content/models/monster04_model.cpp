// Monster04: an upright brute with long arms, heavy fists, horns and a tail. It stands and
// breathes, roars, strides under the joystick and smashes with its fists.

#include <array>

#include "content/models/monster_models.hpp"
#include "content/models/monster_poses.hpp"
#include "platform/core/game_object.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

// Rust-red rock with ember plates: warm against the cool facades and the sky.
constexpr Vec3 kHide{0.50f, 0.22f, 0.12f};
constexpr Vec3 kPlates{0.95f, 0.55f, 0.15f};
constexpr Vec3 kBone{0.90f, 0.85f, 0.70f};
constexpr Vec3 kMouth{0.50f, 0.10f, 0.10f};
constexpr Vec3 kEyes{1.0f, 0.20f, 0.10f};
constexpr float kGrowth = 1.35f;
// Seconds: the first idle before it roars, the roar, each idle between two roars (the two make
// the 4 seconds between its roars), one stride, and the blows.
constexpr float kIdle = 4.0f;
constexpr float kRoar = 1.5f;
constexpr float kIdleAgain = kIdle - kRoar;
constexpr float kStride = 0.55f;
// The street speed the strides are made for (its controller's speed in the shipped data), how
// far below the hips the feet stand, in the model's units, and the share of a gait cycle (two
// strides) each foot is planted: both stand a while between two strides.
constexpr float kSpeed = 6.0f;
constexpr float kFeetBelowHips = 9.4f;
constexpr float kPlanted = 0.6f;

void BuildHead(Rig& rig, GameObject& chest) {
  GameObject& head = rig.Joint(chest, "Head", {0.0f, 7.4f, 1.2f});
  rig.Skin(head, std::array{Ball({0.0f, 1.4f, 0.8f}, {1.9f, 1.8f, 2.0f}, kHide),
                            Box({0.0f, 0.8f, 2.8f}, {3.0f, 1.6f, 2.4f}, kHide),
                            Box({0.0f, 2.5f, 2.2f}, {3.8f, 0.7f, 1.0f}, kHide)});
  for (const float side : {-1.0f, 1.0f}) {
    rig.Skin(head, std::array{Spike({side * 1.5f, 3.0f, 0.0f}, 2.6f, 0.4f, {-30.0f, 0.0f, side * -20.0f}, kBone)});
    rig.Glow(head, std::array{Ball({side * 1.0f, 2.0f, 2.7f}, Vec3(0.3f), kEyes)});
  }
  for (int i = 0; i < 4; ++i) {
    const float x = -1.0f + 0.66f * static_cast<float>(i);
    rig.Skin(head, std::array{Spike({x, -0.1f, 3.6f}, 0.7f, 0.18f, {180.0f, 0.0f, 0.0f}, kBone)});
  }
  GameObject& jaw = rig.Joint(head, "Jaw", {0.0f, 0.2f, 1.0f});
  rig.Skin(jaw, std::array{Box({0.0f, -0.4f, 1.8f}, {2.8f, 1.0f, 3.0f}, kHide),
                           Box({0.0f, 0.1f, 1.8f}, {2.2f, 0.2f, 2.4f}, kMouth)});
}

void BuildBody(Rig& rig) {
  GameObject& body = rig.Joint(rig.Model(), "Body", {0.0f, 10.7f, 0.0f}, Vec3(0.0f), kGrowth);
  rig.Skin(body, std::array{Ball(Vec3(0.0f), {2.8f, 1.8f, 2.1f}, kHide)});
  GameObject& chest = rig.Joint(body, "Chest", {0.0f, 1.2f, 0.0f});
  rig.Skin(chest, std::array{Ball({0.0f, 3.6f, 0.3f}, {4.2f, 3.8f, 2.9f}, kHide),
                             Box({0.0f, 2.6f, 2.2f}, {4.6f, 4.4f, 1.2f}, kPlates)});
  for (int i = 0; i < 4; ++i) {
    rig.Skin(chest, std::array{Spike({0.0f, 2.5f + 1.5f * static_cast<float>(i), -2.8f}, 2.2f, 0.5f,
                                     {-60.0f, 0.0f, 0.0f}, kBone)});
  }
  const LimbLook arm{.upper = 3.8f,
                     .lower = 3.6f,
                     .thickness = 2.0f,
                     .end = Vec3(2.8f),
                     .endOffset = {0.0f, -0.6f, 0.2f},
                     .roundEnd = true,
                     .color = kHide,
                     .endColor = kPlates};
  const LimbLook leg{.upper = 3.4f,
                     .lower = 3.0f,
                     .thickness = 3.0f,
                     .end = {2.8f, 1.0f, 3.6f},
                     .endOffset = {0.0f, -0.1f, 0.6f},
                     .endEuler = {-5.0f, 0.0f, 0.0f},
                     .claws = 3,
                     .clawLength = 0.9f,
                     .color = kHide,
                     .endColor = kPlates,
                     .clawColor = kBone};
  for (const float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0.0f ? "Left" : "Right";
    rig.Skin(chest, std::array{Ball({side * 4.0f, 5.8f, 0.0f}, Vec3(1.7f), kHide)});
    AddLimb(rig, chest, name + " Arm", {side * 4.6f, 5.6f, 0.2f}, arm, {-10.0f, 0.0f, side * 12.0f},
            {-20.0f, 0.0f, 0.0f});
    AddLimb(rig, body, name + " Leg", {side * 2.0f, -1.0f, 0.0f}, leg, {-10.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
  }
  BuildHead(rig, chest);
  AddChain(rig, body, "Tail", {0.0f, 0.2f, -2.0f}, {25.0f, 180.0f, 0.0f},
           {.segments = 3,
            .length = 3.2f,
            .rootRadius = 1.8f,
            .tipRadius = 0.4f,
            .bend = {-6.0f, 0.0f, 0.0f},
            .color = kHide});
}

// A state of the brute on its feet, `next` after it; unless it walks, its feet stay where they stand.
StateMaker Standing(const Rig& rig, const char* name, float length, const char* next,
                    Footing footing = Footing::kStandsStill) {
  StateMaker state(rig, name, length, false, next);
  state.Feet(FeetOf({"Left Leg", "Right Leg"}), footing);
  return state;
}

// Slow breaths, the arms hanging loose, the tail swaying; `look` degrees of glancing about.
StateMaker Idle(const Rig& rig, const char* name, float length, float look) {
  StateMaker state = Standing(rig, name, length, "roar");
  const float breaths = length / 2.0f;
  state.Wave("Chest", {.euler = {-3.0f, 0.0f, 0.0f}, .cycles = breaths});
  state.Wave("Head", {.euler = {0.0f, look, 0.0f}});
  state.Wave("Left Arm", {.euler = {4.0f, 0.0f, 0.0f}, .cycles = breaths});
  state.Wave("Right Arm", {.euler = {4.0f, 0.0f, 0.0f}, .phase = 0.25f, .cycles = breaths});
  state.Wave("Tail 1", {.euler = {0.0f, 8.0f, 0.0f}});
  return state;
}

StateMaker Roar(const Rig& rig) {
  StateMaker state = Standing(rig, "roar", kRoar, "idle 0");
  state.Keys("Chest", {{0.0f}, {0.3f, {-12.0f, 0.0f, 0.0f}}, {1.2f, {-12.0f, 0.0f, 0.0f}}, {kRoar}});
  state.Keys(
      "Head",
      {{0.0f}, {0.3f, {-40.0f, 0.0f, 0.0f}}, {0.75f, {-40.0f, 8.0f, 0.0f}}, {1.2f, {-40.0f, -8.0f, 0.0f}}, {kRoar}});
  state.Keys("Jaw", {{0.0f}, {0.3f, {40.0f, 0.0f, 0.0f}}, {1.2f, {40.0f, 0.0f, 0.0f}}, {kRoar}});
  state.Keys("Left Arm", {{0.0f}, {0.3f, {-30.0f, 0.0f, -60.0f}}, {1.2f, {-30.0f, 0.0f, -60.0f}}, {kRoar}});
  state.Keys("Right Arm", {{0.0f}, {0.3f, {-30.0f, 0.0f, 60.0f}}, {1.2f, {-30.0f, 0.0f, 60.0f}}, {kRoar}});
  state.Keys("Tail 1", {{0.0f}, {0.3f, {-20.0f, 0.0f, 0.0f}}, {1.2f, {-20.0f, 0.0f, 0.0f}}, {kRoar}});
  return state;
}

// Half a gait cycle: `phase` 0 steps with the left leg, 0.5 with the right; the arms swing
// against the legs.
StateMaker Stride(const Rig& rig, const char* name, const char* next, float phase) {
  StateMaker state = Standing(rig, name, kStride, next, Footing::kWalks);
  const float sweep = Sweep(kSpeed / kMonster04Size * 2.0f * kStride * kPlanted, kFeetBelowHips);
  for (const auto& [side, offset] : {std::pair{"Left", 0.5f}, std::pair{"Right", 0.0f}}) {
    const std::string leg = std::string(side) + " Leg";
    Step(state, leg,
         {.sweep = sweep,
          .lift = {-30.0f, 0.0f, 0.0f},
          .knee = {35.0f, 0.0f, 0.0f},
          .raise = {0.0f, 0.6f, 0.0f},
          .planted = kPlanted,
          .phase = phase + offset,
          .cycles = 0.5f});
    // Half a cycle from its leg: the arms swing against the legs.
    state.Wave(std::string(side) + " Arm",
               {.euler = {22.0f, 0.0f, 0.0f}, .phase = phase + offset + 0.5f, .cycles = 0.5f});
  }
  state.Wave("Chest", {.euler = {6.0f, 8.0f, 0.0f}, .bias = {6.0f, 0.0f, 0.0f}, .phase = phase, .cycles = 0.5f});
  state.Wave("Tail 1", {.euler = {0.0f, -10.0f, 0.0f}, .phase = phase, .cycles = 0.5f});
  return state;
}

// The right fist raised overhead and smashed down in front, the chest lunging after it.
StateMaker Smash(const Rig& rig) {
  constexpr float kEnd = 1.0f;
  StateMaker state = Standing(rig, "attack1", kEnd, "attack2");
  state.Keys("Right Arm", {{0.0f}, {0.35f, {-160.0f, 0.0f, 0.0f}}, {0.55f, {-70.0f, 0.0f, 0.0f}}, {kEnd}});
  state.Keys("Right Arm Lower", {{0.0f}, {0.35f, {-30.0f, 0.0f, 0.0f}}, {0.55f}, {kEnd}});
  state.Keys("Chest", {{0.0f}, {0.35f, {-12.0f, -15.0f, 0.0f}}, {0.55f, {18.0f, 10.0f, 0.0f}}, {kEnd}});
  state.Keys("Head", {{0.0f}, {0.35f, {-15.0f, 0.0f, 0.0f}}, {0.55f, {10.0f, 0.0f, 0.0f}}, {kEnd}});
  state.Keys("Jaw", {{0.0f}, {0.35f, {30.0f, 0.0f, 0.0f}}, {0.6f, {10.0f, 0.0f, 0.0f}}, {kEnd}});
  return state;
}

// The left fist wound out and swung across in a hook, the chest twisting behind it.
StateMaker Hook(const Rig& rig) {
  constexpr float kEnd = 1.0f;
  StateMaker state = Standing(rig, "attack2", kEnd, "idle");
  state.Keys("Left Arm", {{0.0f}, {0.3f, {-60.0f, 0.0f, -70.0f}}, {0.55f, {-90.0f, 0.0f, 20.0f}}, {kEnd}});
  state.Keys("Left Arm Lower", {{0.0f}, {0.3f, {-50.0f, 0.0f, 0.0f}}, {0.55f, {-20.0f, 0.0f, 0.0f}}, {kEnd}});
  state.Keys("Chest", {{0.0f}, {0.3f, {0.0f, -25.0f, 0.0f}}, {0.55f, {10.0f, 30.0f, 0.0f}}, {kEnd}});
  state.Keys("Head", {{0.0f}, {0.55f, {5.0f, 15.0f, 0.0f}}, {kEnd}});
  return state;
}

// Both fists raised high and slammed into the ground in front, the brute crouching into it on
// bent legs, its hips going back over its feet.
StateMaker Slam(const Rig& rig) {
  constexpr float kEnd = 1.2f;
  StateMaker state = Standing(rig, "attack3", kEnd, "2HitComboAttack");
  for (const auto& [side, sign] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
    const std::string arm = std::string(side) + " Arm";
    state.Keys(
        arm,
        {{0.0f}, {0.45f, {-170.0f, 0.0f, sign * -10.0f}}, {0.7f, {-45.0f, 0.0f, 0.0f}}, {kEnd, {-20.0f, 0.0f, 0.0f}}});
    state.Keys(std::string(side) + " Leg", {{0.0f}, {0.7f, {-55.0f, 0.0f, 0.0f}}, {kEnd}});
    state.Keys(std::string(side) + " Leg Lower", {{0.0f}, {0.7f, {80.0f, 0.0f, 0.0f}}, {kEnd}});
  }
  state.Keys("Chest",
             {{0.0f}, {0.45f, {-15.0f, 0.0f, 0.0f}}, {0.7f, {30.0f, 0.0f, 0.0f}}, {kEnd, {10.0f, 0.0f, 0.0f}}});
  state.Keys("Head", {{0.0f}, {0.45f, {-20.0f, 0.0f, 0.0f}}, {0.7f, {20.0f, 0.0f, 0.0f}}, {kEnd}});
  state.Keys("Jaw", {{0.0f}, {0.45f, {35.0f, 0.0f, 0.0f}}, {0.7f, {10.0f, 0.0f, 0.0f}}, {kEnd}});
  return state;
}

// A left punch, then a right, each from a chambered fist, the chest turning into each.
StateMaker Combo(const Rig& rig) {
  constexpr float kEnd = 1.4f;
  StateMaker state = Standing(rig, "2HitComboAttack", kEnd, "idle");
  state.Keys(
      "Left Arm",
      {{0.0f}, {0.15f, {-40.0f, 0.0f, -20.0f}}, {0.3f, {-95.0f, 0.0f, 5.0f}}, {0.55f, {-30.0f, 0.0f, 0.0f}}, {kEnd}});
  state.Keys("Left Arm Lower", {{0.0f}, {0.15f, {-70.0f, 0.0f, 0.0f}}, {0.3f}, {kEnd}});
  state.Keys(
      "Right Arm",
      {{0.0f}, {0.55f, {-40.0f, 0.0f, 20.0f}}, {0.8f, {-95.0f, 0.0f, -5.0f}}, {1.05f, {-30.0f, 0.0f, 0.0f}}, {kEnd}});
  state.Keys("Right Arm Lower", {{0.0f}, {0.55f, {-70.0f, 0.0f, 0.0f}}, {0.8f}, {kEnd}});
  state.Keys("Chest", {{0.0f}, {0.3f, {5.0f, 25.0f, 0.0f}}, {0.8f, {5.0f, -25.0f, 0.0f}}, {kEnd}});
  state.Keys("Jaw", {{0.0f}, {0.3f, {25.0f, 0.0f, 0.0f}}, {0.8f, {25.0f, 0.0f, 0.0f}}, {kEnd}});
  return state;
}

}  // namespace

GameObject& BuildMonster04(GameObject& parent) {
  GameObject& model = parent.CreateChild("Monster04");
  model.SetActive(false);
  model.SetLocalScale(Vec3(kMonster04Size));
  Rig rig(model);
  BuildBody(rig);
  rig.Dress();
  AddCheckPoints(model, kMonster04CheckPoints);
  // Standing still it idles, roars, idles again and roars every 4 seconds; the strides hand
  // over to each other; the blows come in pairs and end standing.
  AddAnimator(model, {Idle(rig, "idle", kIdle, 6.0f), Roar(rig), Idle(rig, "idle 0", kIdleAgain, 25.0f),
                      Stride(rig, "walk", "walk 0", 0.0f), Stride(rig, "walk 0", "walk", 0.5f), Smash(rig), Hook(rig),
                      Slam(rig), Combo(rig)});
  return model;
}

}  // namespace content
