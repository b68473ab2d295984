// Monster05: a winged flyer with a long neck and tail. It hovers on slow, deep wingbeats, leans
// into fast flight, breathes fire down at the city and spits energy balls.

#include <array>
#include <cmath>

#include "content/models/monster_effects.hpp"
#include "content/models/monster_models.hpp"
#include "content/models/monster_poses.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kHide{0.55f, 0.12f, 0.12f};
constexpr Vec3 kBelly{0.85f, 0.65f, 0.30f};
constexpr Vec3 kMembrane{0.35f, 0.08f, 0.10f};
constexpr Vec3 kBone{0.90f, 0.85f, 0.70f};
constexpr Vec3 kEyes{1.0f, 0.80f, 0.20f};
constexpr Vec3 kFire{1.0f, 0.45f, 0.10f};
constexpr float kGrowth = 1.3f;
constexpr int kNeckSegments = 3;
constexpr int kTailSegments = 5;
// The mouth with the head lowered to breathe, and the breath's far end: 40 degrees down ahead,
// where the energy balls leave from too.
constexpr Vec3 kMouth{0.0f, -3.8f, 19.6f};
constexpr float kBreathDrop = 40.0f;
constexpr float kBreathLead = 2.5f;
constexpr float kBreathReach = 30.0f;
// Seconds: a hovering beat, a beat in flight, the turns between them, the breath, the spit.
constexpr float kHover = 1.2f;
constexpr float kBeat = 1.0f;
constexpr float kTurn = 0.6f;
constexpr float kBreath = 2.5f;
constexpr float kSpit = 1.0f;
constexpr float kBodyRadius = 5.0f;
// How far the body rides up per degree of wingbeat.
constexpr float kBob = 0.04f;
// Degrees the body leans nose down in fast flight.
constexpr float kLean = 12.0f;

Vec3 BreathDirection() {
  const float drop = glm::radians(kBreathDrop);
  return {0.0f, -std::sin(drop), std::cos(drop)};
}

void BuildHead(Rig& rig, GameObject& neckTip) {
  GameObject& head = rig.Joint(neckTip, "Head", {0.0f, 0.0f, 2.2f}, {15.0f, 0.0f, 0.0f});
  rig.Skin(head, std::array{Box({0.0f, 0.3f, 1.4f}, {2.8f, 2.0f, 3.4f}, kHide),
                            Box({0.0f, 0.0f, 3.8f}, {2.0f, 1.2f, 2.6f}, kHide)});
  for (const float side : {-1.0f, 1.0f}) {
    rig.Skin(head, std::array{Spike({side * 0.9f, 1.3f, 0.0f}, 2.8f, 0.3f, {-65.0f, 0.0f, side * -10.0f}, kBone)});
    rig.Glow(head, std::array{Ball({side * 1.0f, 0.9f, 2.4f}, Vec3(0.25f), kEyes)});
  }
  GameObject& jaw = rig.Joint(head, "Jaw", {0.0f, -0.5f, 0.5f});
  rig.Skin(jaw, std::array{Box({0.0f, -0.3f, 2.4f}, {2.2f, 0.7f, 4.6f}, kBelly)});
  rig.Glow(jaw, std::array{Box({0.0f, 0.1f, 2.4f}, {1.6f, 0.2f, 3.4f}, kFire)});
}

// A wing spreading along −X (left, side −1) or +X: a bony arm with its membrane, then the tip.
void BuildWing(Rig& rig, GameObject& body, float side) {
  const std::string name = side < 0.0f ? "Left Wing" : "Right Wing";
  GameObject& wing = rig.Joint(body, name, {side * 2.2f, 1.6f, 1.2f}, {0.0f, 0.0f, side * 10.0f});
  const Vec3 elbow{side * 8.0f, 0.0f, 0.0f};
  rig.Skin(wing, std::array{Tube(Vec3(0.0f), elbow, 0.45f, 0.3f, kBone),
                            Box({side * 4.0f, 0.0f, -2.6f}, {8.0f, 0.25f, 6.0f}, kMembrane)});
  GameObject& tip = rig.Joint(wing, name + " Tip", elbow);
  rig.Skin(tip, std::array{Tube(Vec3(0.0f), {side * 7.0f, 0.0f, 0.0f}, 0.3f, 0.1f, kBone),
                           Box({side * 3.5f, 0.0f, -2.0f}, {7.0f, 0.2f, 4.6f}, kMembrane),
                           Spike({0.0f, 0.5f, 0.3f}, 1.2f, 0.2f, {-30.0f, 0.0f, 0.0f}, kBone)});
}

void BuildBody(Rig& rig) {
  GameObject& body = rig.Joint(rig.Model(), "Body", Vec3(0.0f), Vec3(0.0f), kGrowth);
  rig.Skin(body, std::array{Ball(Vec3(0.0f), {2.6f, 2.2f, 5.0f}, kHide),
                            Ball({0.0f, -0.9f, 0.3f}, {2.1f, 1.5f, 4.2f}, kBelly),
                            Ball({0.0f, 0.3f, 3.2f}, {2.7f, 2.4f, 2.3f}, kHide)});
  for (int i = 0; i < 4; ++i) {
    rig.Skin(body, std::array{Spike({0.0f, 2.2f, 2.0f - 2.0f * static_cast<float>(i)}, 1.6f, 0.4f, {-30.0f, 0.0f, 0.0f},
                                    kBone)});
  }
  GameObject& neck = AddChain(rig, body, "Neck", {0.0f, 1.0f, 4.6f}, {-30.0f, 0.0f, 0.0f},
                              {.segments = kNeckSegments,
                               .length = 2.2f,
                               .rootRadius = 1.4f,
                               .tipRadius = 0.8f,
                               .bend = {10.0f, 0.0f, 0.0f},
                               .color = kHide});
  BuildHead(rig, neck);
  BuildWing(rig, body, -1.0f);
  BuildWing(rig, body, 1.0f);
  GameObject& tailTip =
      AddChain(rig, body, "Tail", {0.0f, 0.2f, -4.8f}, {5.0f, 180.0f, 0.0f},
               {.segments = kTailSegments, .length = 2.4f, .rootRadius = 1.3f, .tipRadius = 0.3f, .color = kHide});
  // The spade at the tail's end: a flat diamond.
  rig.Skin(tailTip, std::array{Box({0.0f, 0.0f, 3.0f}, {1.4f, 0.3f, 1.4f}, kBone, {0.0f, 45.0f, 0.0f})});
  const LimbLook leg{.upper = 1.8f,
                     .lower = 1.8f,
                     .thickness = 1.1f,
                     .end = {1.2f, 0.5f, 1.6f},
                     .endOffset = {0.0f, 0.0f, 0.4f},
                     .claws = 3,
                     .clawLength = 0.6f,
                     .color = kHide,
                     .endColor = kHide,
                     .clawColor = kBone};
  for (const float side : {-1.0f, 1.0f}) {
    AddLimb(rig, body, side < 0.0f ? "Left Leg" : "Right Leg", {side * 1.8f, -1.4f, -2.2f}, leg, {50.0f, 0.0f, 0.0f},
            {30.0f, 0.0f, 0.0f});
  }
}

// Wingbeats of `flap` degrees, the tips lagging behind, `beats` over the state; the body, leaning
// `lean` degrees nose down, rides up on each downstroke.
void Flap(StateMaker& state, float flap, float beats, float lean = 0.0f) {
  for (const float side : {-1.0f, 1.0f}) {
    const std::string wing = side < 0.0f ? "Left Wing" : "Right Wing";
    // A turn about Z lowers the left wing when positive and the right wing when negative.
    state.Wave(wing, {.euler = {0.0f, 0.0f, -side * flap}, .cycles = beats});
    state.Wave(wing + " Tip", {.euler = {0.0f, 0.0f, -side * 0.6f * flap}, .phase = -0.15f, .cycles = beats});
  }
  state.Wave("Body", {.offset = {0.0f, kBob * flap, 0.0f}, .bias = {lean, 0.0f, 0.0f}, .phase = 0.5f, .cycles = beats});
}

// The tail's slow S, `bias` its lift.
void TailSway(StateMaker& state, float swing, Vec3 bias) {
  for (int i = 1; i <= kTailSegments; ++i) {
    state.Wave(
        "Tail " + std::to_string(i),
        {.euler = {0.0f, swing, 0.0f}, .bias = i == 1 ? bias : Vec3(0.0f), .phase = -0.1f * static_cast<float>(i)});
  }
}

StateMaker Hover(const Rig& rig, const char* name, const char* next, float look) {
  StateMaker state(rig, name, kHover, false, next);
  Flap(state, 40.0f, 1.0f);
  TailSway(state, 8.0f, Vec3(0.0f));
  state.Wave("Neck 1", {.euler = {0.0f, look, 0.0f}});
  for (const char* leg : {"Left Leg", "Right Leg"}) {
    state.Wave(leg, {.euler = {6.0f, 0.0f, 0.0f}, .bias = {-30.0f, 0.0f, 0.0f}});
  }
  return state;
}

// Fast flight: the body leaning into it nose down, neck stretched, legs tucked back, with strong
// beats (or a glide of shallow ones).
StateMaker FlyForward(const Rig& rig, const char* name, const char* next, float flap, float beats) {
  StateMaker state(rig, name, kBeat, false, next);
  Flap(state, flap, beats, kLean);
  TailSway(state, 4.0f, {-5.0f, 0.0f, 0.0f});
  state.Wave("Neck 1", {.euler = {2.0f, 0.0f, 0.0f}, .bias = {12.0f, 0.0f, 0.0f}, .cycles = beats});
  for (const char* leg : {"Left Leg", "Right Leg"}) state.Wave(leg, {.bias = {30.0f, 0.0f, 0.0f}});
  return state;
}

// Between hovering and flying: one deep beat while the body tips from `leanFrom` to `leanTo`
// degrees nose down.
StateMaker Turn(const Rig& rig, const char* name, const char* next, float leanFrom, float leanTo) {
  StateMaker state(rig, name, kTurn, false, next);
  for (const auto& [wing, side] : {std::pair{"Left Wing", -1.0f}, std::pair{"Right Wing", 1.0f}}) {
    state.Keys(wing, {{0.0f}, {0.2f, {0.0f, 0.0f, side * 45.0f}}, {0.45f, {0.0f, 0.0f, -side * 55.0f}}, {kTurn}});
  }
  state.Keys("Body", {{0.0f, {leanFrom, 0.0f, 0.0f}}, {kTurn, {leanTo, 0.0f, 0.0f}}});
  return state;
}

// The breath: the head lowered along it, the jaws wide, the wings beating slowly to hold still.
StateMaker Breathe(const Rig& rig) {
  StateMaker state(rig, "roar 0", kBreath, false, "flyStationary");
  Flap(state, 25.0f, 2.0f);
  state.Keys("Neck 1", {{0.0f}, {0.3f, {22.0f, 0.0f, 0.0f}}, {kBreath - 0.3f, {22.0f, 0.0f, 0.0f}}, {kBreath}});
  state.Keys("Head", {{0.0f}, {0.3f, {18.0f, 0.0f, 0.0f}}, {kBreath - 0.3f, {18.0f, 0.0f, 0.0f}}, {kBreath}});
  state.Keys("Jaw", {{0.0f}, {0.3f, {32.0f, 0.0f, 0.0f}}, {kBreath - 0.3f, {32.0f, 0.0f, 0.0f}}, {kBreath}});
  TailSway(state, 12.0f, Vec3(0.0f));
  return state;
}

// The spit: the neck drawn back, then thrust forward with the jaws open.
StateMaker Spit(const Rig& rig) {
  StateMaker state(rig, "spit 0", kSpit, false, "flyStationary");
  Flap(state, 30.0f, 1.0f);
  state.Keys("Neck 1", {{0.0f},
                        {0.25f, {-30.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
                        {0.45f, {15.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.5f}},
                        {kSpit}});
  state.Keys("Head", {{0.0f}, {0.25f, {-15.0f, 0.0f, 0.0f}}, {0.45f, {15.0f, 0.0f, 0.0f}}, {kSpit}});
  state.Keys("Jaw", {{0.0f}, {0.3f, {40.0f, 0.0f, 0.0f}}, {0.6f}, {kSpit}});
  TailSway(state, 8.0f, Vec3(0.0f));
  return state;
}

}  // namespace

GameObject& BuildMonster05(GameObject& parent) {
  GameObject& model = parent.CreateChild("Monster05");
  model.SetActive(false);
  model.SetLocalScale(Vec3(kMonster05Size));
  Rig rig(model);
  BuildBody(rig);
  rig.Dress();
  AddCheckPoints(model, kMonster05CheckPoints);
  model.CreateChild("Mouth").SetLocalPosition(kMouth);
  GameObject& breath = model.CreateChild("Breath FX");
  breath.SetLocalPosition(kMouth + kBreathLead * BreathDirection());
  breath.AddComponent<platform::ParticleEffect>(FireBreath(BreathDirection(), kBreathReach).Scaled(kMonster05Size));
  breath.SetActive(false);
  // It flies by its velocity, at its own height: no gravity, and turned only by its controller.
  platform::RigidBodySettings flight;
  flight.mass = 50.0f;
  flight.useGravity = false;
  flight.constraints = platform::BodyConstraints::kFreezeRotation;
  model.SetLayer(kMonsterLayer);
  model.AddComponent<platform::RigidBody>(flight);
  model.AddComponent<platform::SphereCollider>(kBodyRadius).SetTrigger(true);
  // Hovering and flying beats alternate with their variants; the breath and the spit end hovering.
  AddAnimator(model, {Hover(rig, "flyStationary", "flyStationary 0", 10.0f),
                      Hover(rig, "flyStationary 0", "flyStationary", 30.0f),
                      Turn(rig, "move_to_idle", "flyStationary", kLean, 0.0f),
                      FlyForward(rig, "flyForward", "flyForward 0", 50.0f, 1.5f),
                      FlyForward(rig, "flyForward 0", "flyForward", 15.0f, 0.5f),
                      Turn(rig, "idle_to_move", "flyForward", 0.0f, kLean), Breathe(rig), Spit(rig)});
  return model;
}

}  // namespace content
