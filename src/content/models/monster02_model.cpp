// Monster02: a squat, big-headed hopper on strong hind legs. It bites at the top of every hop
// and, at its spot, rears back and roars with its jaws thrown wide.

#include <array>

#include "content/models/monster_effects.hpp"
#include "content/models/monster_models.hpp"
#include "content/models/monster_poses.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kHide{0.42f, 0.30f, 0.55f};
constexpr Vec3 kBelly{0.86f, 0.76f, 0.55f};
constexpr Vec3 kSpots{0.95f, 0.55f, 0.15f};
constexpr Vec3 kBone{0.90f, 0.86f, 0.76f};
constexpr Vec3 kMouth{0.60f, 0.10f, 0.20f};
constexpr Vec3 kEyes{0.90f, 1.0f, 0.30f};
constexpr float kGrowth = 1.4f;
// Seconds of one hop; the hop itself is the controller's, the model only crouches and leaps.
constexpr float kHop = 1.0f;
constexpr float kRoar = 1.2f;
// Where the roar's blast leaves the raised jaws, and how far up it aims.
constexpr Vec3 kRoarMouth{0.0f, 21.5f, 5.5f};
constexpr float kRoarAim = -25.0f;
// Turn of the thighs forward and the shins back in the crouch the hopper rests in.
constexpr float kThigh = -40.0f;
constexpr float kShin = 80.0f;

void BuildHead(Rig& rig, GameObject& body) {
  GameObject& head = rig.Joint(body, "Head", {0.0f, 4.5f, 1.0f});
  rig.Skin(head, std::array{Ball({0.0f, 0.7f, 2.4f}, {3.5f, 2.4f, 3.7f}, kHide)});
  for (const float side : {-1.0f, 1.0f}) {
    rig.Skin(head, std::array{Ball({side * 2.0f, 2.4f, 2.0f}, Vec3(0.9f), kHide),
                              Spike({side * 1.2f, 2.6f, 0.2f}, 1.4f, 0.3f, {-35.0f, 0.0f, 0.0f}, kBone)});
    rig.Glow(head, std::array{Ball({side * 2.0f, 2.7f, 2.6f}, Vec3(0.55f), kEyes)});
  }
  for (int i = 0; i < 5; ++i) {
    const float x = -1.8f + 0.9f * static_cast<float>(i);
    rig.Skin(head, std::array{Spike({x, -0.7f, 4.6f}, 0.9f, 0.22f, {180.0f, 0.0f, 0.0f}, kBone)});
  }
  GameObject& jaw = rig.Joint(head, "Jaw", {0.0f, -0.4f, 0.0f});
  rig.Skin(jaw, std::array{Ball({0.0f, -0.8f, 2.9f}, {3.3f, 1.3f, 3.7f}, kBelly),
                           Box({0.0f, 0.1f, 2.9f}, {5.0f, 0.3f, 5.4f}, kMouth)});
}

void BuildBody(Rig& rig) {
  GameObject& body = rig.Joint(rig.Model(), "Body", {0.0f, 8.0f, 0.0f}, Vec3(0.0f), kGrowth);
  rig.Skin(body, std::array{Ball({0.0f, 1.5f, 0.0f}, {3.25f, 3.5f, 3.25f}, kHide),
                            Ball({0.0f, 1.2f, 1.6f}, {2.5f, 2.75f, 2.0f}, kBelly)});
  for (const Vec3 spot : {Vec3(-1.8f, 3.0f, -2.2f), Vec3(1.8f, 3.0f, -2.2f), Vec3(0.0f, 4.2f, -1.8f),
                          Vec3(-2.4f, 1.0f, -2.3f), Vec3(2.4f, 1.0f, -2.3f)}) {
    rig.Skin(body, std::array{Ball(spot, Vec3(0.6f), kSpots)});
  }
  BuildHead(rig, body);
  const LimbLook arm{.upper = 1.8f,
                     .lower = 1.8f,
                     .thickness = 1.0f,
                     .end = Vec3(1.3f),
                     .endOffset = {0.0f, 0.0f, 0.2f},
                     .roundEnd = true,
                     .claws = 3,
                     .clawLength = 0.6f,
                     .color = kHide,
                     .endColor = kHide,
                     .clawColor = kBone};
  const LimbLook leg{.upper = 3.0f,
                     .lower = 3.0f,
                     .thickness = 2.0f,
                     .end = {2.4f, 0.6f, 3.6f},
                     .endOffset = {0.0f, -0.1f, 1.0f},
                     .endEuler = {-(kThigh + kShin), 0.0f, 0.0f},
                     .claws = 3,
                     .clawLength = 0.9f,
                     .color = kHide,
                     .endColor = kBelly,
                     .clawColor = kBone};
  for (const float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0.0f ? "Left" : "Right";
    AddLimb(rig, body, name + " Arm", {side * 3.0f, 2.4f, 1.6f}, arm, {-30.0f, 0.0f, 0.0f}, {-30.0f, 0.0f, 0.0f});
    AddLimb(rig, body, name + " Leg", {side * 2.3f, -0.8f, -0.6f}, leg, {kThigh, 0.0f, side * 8.0f},
            {kShin, 0.0f, 0.0f});
  }
  AddChain(rig, body, "Tail", {0.0f, -0.4f, -2.8f}, {30.0f, 180.0f, 0.0f},
           {.segments = 2, .length = 2.0f, .rootRadius = 1.2f, .tipRadius = 0.4f, .color = kHide});
}

// Crouch, leap with the legs thrown straight, tuck them in the air and land; the jaws snap shut
// at the top of the hop.
StateMaker JumpBite(const Rig& rig) {
  StateMaker state(rig, "jumpBite", kHop);
  for (const char* side : {"Left", "Right"}) {
    const std::string leg = std::string(side) + " Leg";
    state.Keys(leg, {{0.0f},
                     {0.15f, {-kThigh, 0.0f, 0.0f}},
                     {0.5f, {-30.0f, 0.0f, 0.0f}},
                     {0.85f, {-kThigh * 0.5f, 0.0f, 0.0f}},
                     {kHop}});
    state.Keys(leg + " Lower", {{0.0f},
                                {0.15f, {-kShin * 0.7f, 0.0f, 0.0f}},
                                {0.5f, {20.0f, 0.0f, 0.0f}},
                                {0.85f, {-kShin * 0.3f, 0.0f, 0.0f}},
                                {kHop}});
    state.Keys(std::string(side) + " Arm",
               {{0.0f}, {0.4f, {-70.0f, 0.0f, 0.0f}}, {0.7f, {-20.0f, 0.0f, 0.0f}}, {kHop}});
  }
  // The legs thrown straight lift the body with them, so the feet push off the ground rather
  // than through it.
  state.Keys("Body", {{0.0f},
                      {0.15f, {-12.0f, 0.0f, 0.0f}, {0.0f, 2.6f, 0.0f}},
                      {0.5f, {15.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
                      {0.85f, {5.0f, 0.0f, 0.0f}, {0.0f, 0.6f, 0.0f}},
                      {kHop}});
  state.Keys("Head", {{0.0f}, {0.3f, {-15.0f, 0.0f, 0.0f}}, {0.5f, {12.0f, 0.0f, 0.0f}}, {kHop}});
  state.Keys("Jaw", {{0.0f}, {0.3f, {40.0f, 0.0f, 0.0f}}, {0.5f}, {kHop}});
  state.Wave("Tail 1", {.euler = {15.0f, 0.0f, 0.0f}, .phase = 0.25f});
  state.Feet(FeetOf({"Left Leg", "Right Leg"}), Footing::kLeaves);
  return state;
}

// Reared back on its crouched legs, head thrown up and jaws wide, shaking with the roar.
StateMaker Roar(const Rig& rig) {
  StateMaker state(rig, "roar", kRoar);
  state.Wave("Body", {.euler = {0.0f, 0.0f, 2.0f}, .bias = {-14.0f, 0.0f, 0.0f}, .cycles = 4.0f});
  state.Wave("Head", {.euler = {0.0f, 6.0f, 0.0f}, .bias = {-35.0f, 0.0f, 0.0f}, .cycles = 4.0f});
  state.Wave("Jaw", {.euler = {5.0f, 0.0f, 0.0f}, .bias = {48.0f, 0.0f, 0.0f}, .cycles = 6.0f});
  for (const auto& [side, sign] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
    state.Wave(std::string(side) + " Arm",
               {.euler = {0.0f, 0.0f, 6.0f * sign}, .bias = {-40.0f, 0.0f, 55.0f * sign}, .cycles = 4.0f});
    state.Wave(std::string(side) + " Leg",
               {.euler = {3.0f, 0.0f, 0.0f}, .bias = {-10.0f, 0.0f, 6.0f * sign}, .cycles = 4.0f});
    // The knees bend back what the lean and the thighs took, so the feet stay flat.
    state.Wave(std::string(side) + " Leg Lower",
               {.euler = {-3.0f, 0.0f, 0.0f}, .bias = {24.0f, 0.0f, 0.0f}, .cycles = 4.0f});
  }
  state.Wave("Tail 1", {.euler = {0.0f, 20.0f, 0.0f}, .bias = {-25.0f, 0.0f, 0.0f}, .cycles = 2.0f});
  state.Feet(FeetOf({"Left Leg", "Right Leg"}), Footing::kStandsStill);
  return state;
}

}  // namespace

GameObject& BuildMonster02(GameObject& parent) {
  GameObject& model = parent.CreateChild("Monster02");
  model.SetActive(false);
  model.SetLocalScale(Vec3(kMonster02Size));
  Rig rig(model);
  BuildBody(rig);
  rig.Dress();
  AddCheckPoints(model, kMonster02CheckPoints);
  GameObject& roar = model.CreateChild("Roar FX");
  roar.SetLocalPose(kRoarMouth, platform::FromEuler({kRoarAim, 0.0f, 0.0f}));
  roar.AddComponent<platform::ParticleEffect>(RoarBlast().Scaled(kMonster02Size));
  roar.SetActive(false);
  AddAnimator(model, {JumpBite(rig), Roar(rig)});
  return model;
}

}  // namespace content
