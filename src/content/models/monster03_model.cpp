// Monster03: a long-necked crawler with glowing gas glands on its back. It crawls in from the
// edge of the city, stretches its neck out level and exhales a jet of gas across the street
// while it backs away.

#include <array>
#include <cmath>

#include "content/models/monster_effects.hpp"
#include "content/models/monster_models.hpp"
#include "content/models/monster_poses.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kHide{0.12f, 0.48f, 0.42f};
constexpr Vec3 kBelly{0.75f, 0.78f, 0.55f};
constexpr Vec3 kBone{0.85f, 0.85f, 0.75f};
constexpr Vec3 kGas{0.55f, 1.0f, 0.20f};
constexpr float kGrowth = 1.2f;
constexpr float kStep = 1.4f;
constexpr float kExhale = 1.0f;
// The street speed the crawl is made for (its controller's speed in the shipped data), and how
// far below the hips the feet stand, in the model's units.
constexpr float kSpeed = 1.0f;
constexpr float kFeetBelowHips = 5.4f;
constexpr int kNeckSegments = 3;
// The mouth when the neck is stretched out to exhale, and the far end of the jet from there:
// straight ahead and a little down, over the street.
constexpr Vec3 kMouth{0.0f, 7.5f, 22.0f};
constexpr Vec3 kJetEnd{0.0f, 6.0f, 52.0f};

void BuildHead(Rig& rig, GameObject& neckTip) {
  GameObject& head = rig.Joint(neckTip, "Head", {0.0f, 0.0f, 2.4f}, {12.0f, 0.0f, 0.0f});
  rig.Skin(head, std::array{Box({0.0f, 0.3f, 1.8f}, {3.4f, 2.2f, 4.2f}, kHide),
                            Box({0.0f, 0.0f, 4.6f}, {2.6f, 1.4f, 2.4f}, kHide)});
  for (const float side : {-1.0f, 1.0f}) {
    rig.Glow(head, std::array{Ball({side * 1.4f, 1.0f, 2.6f}, Vec3(0.3f), kGas)});
    // Frills swept back from the cheeks.
    rig.Skin(head, std::array{Spike({side * 1.9f, 0.4f, 0.3f}, 2.4f, 0.5f, {-70.0f, side * 40.0f, 0.0f}, kBone)});
  }
  GameObject& jaw = rig.Joint(head, "Jaw", {0.0f, -0.5f, 0.6f});
  rig.Skin(jaw, std::array{Box({0.0f, -0.4f, 2.8f}, {3.0f, 0.8f, 5.4f}, kBelly)});
  rig.Glow(jaw, std::array{Box({0.0f, 0.05f, 2.8f}, {2.2f, 0.2f, 4.0f}, kGas)});
}

void BuildBody(Rig& rig) {
  GameObject& body = rig.Joint(rig.Model(), "Body", {0.0f, 5.85f, 0.0f}, Vec3(0.0f), kGrowth);
  rig.Skin(body, std::array{Ball(Vec3(0.0f), {3.5f, 2.2f, 6.0f}, kHide),
                            Ball({0.0f, -0.8f, 0.0f}, {3.0f, 1.6f, 5.0f}, kBelly)});
  for (const Vec3 gland :
       {Vec3(-1.6f, 1.9f, -2.5f), Vec3(1.6f, 1.9f, -2.5f), Vec3(-1.6f, 1.9f, 1.5f), Vec3(1.6f, 1.9f, 1.5f)}) {
    rig.Glow(body, std::array{Ball(gland, Vec3(0.8f), kGas)});
  }
  GameObject& neck = AddChain(rig, body, "Neck", {0.0f, 0.8f, 5.5f}, {-20.0f, 0.0f, 0.0f},
                              {.segments = kNeckSegments,
                               .length = 2.4f,
                               .rootRadius = 1.6f,
                               .tipRadius = 1.0f,
                               .bend = {8.0f, 0.0f, 0.0f},
                               .color = kHide});
  BuildHead(rig, neck);
  AddChain(rig, body, "Tail", {0.0f, 0.0f, -5.8f}, {6.0f, 180.0f, 0.0f},
           {.segments = 4, .length = 2.8f, .rootRadius = 1.7f, .tipRadius = 0.3f, .color = kHide});
  AddCrawlerLegs(rig, body,
                 {.halfWidth = 3.4f,
                  .frontZ = 3.8f,
                  .backZ = -3.8f,
                  .hipY = -0.5f,
                  .sprawl = 35.0f,
                  .look = {.upper = 2.4f,
                           .lower = 2.2f,
                           .thickness = 1.4f,
                           .end = {2.0f, 0.6f, 2.4f},
                           .endOffset = {0.0f, 0.1f, 0.6f},
                           .claws = 3,
                           .clawLength = 0.9f,
                           .color = kHide,
                           .endColor = kHide,
                           .clawColor = kBone}});
}

// Crawling `steps` cycles over `seconds` (negative: backing away) at the speed the controller moves it.
Gait CrawlGait(float seconds, float steps) {
  const float planted = kCrawlPlanted * seconds / std::abs(steps);
  return {.sweep = Sweep(kSpeed / kMonster03Size * planted, kFeetBelowHips),
          .lift = kCrawlLift,
          .knee = kCrawlKnee,
          .cycles = steps};
}

// The tail trails the gait in a slow S.
void TailSway(StateMaker& state, float cycles) {
  for (int i = 1; i <= 4; ++i) {
    state.Wave("Tail " + std::to_string(i),
               {.euler = {0.0f, 9.0f, 0.0f}, .phase = -0.1f * static_cast<float>(i), .cycles = cycles});
  }
}

// Crawling in (steps > 0) or backing out (steps < 0), the neck bobbing with the gait.
StateMaker CrawlState(const Rig& rig, const char* name, float steps) {
  StateMaker state(rig, name, kStep);
  Crawl(state, CrawlGait(kStep, steps));
  TailSway(state, steps);
  state.Wave("Neck 1", {.euler = {4.0f, 5.0f, 0.0f}, .cycles = 2.0f * steps});
  return state;
}

// Neck stretched out level, jaws wide, the head sweeping a little from side to side while the
// legs back away in short steps.
StateMaker ExhaleGas(const Rig& rig) {
  StateMaker state(rig, "roarExhaleGas", kExhale);
  Crawl(state, CrawlGait(kExhale, -1.0f));
  TailSway(state, -1.0f);
  state.Wave("Neck 1", {.euler = {0.0f, 6.0f, 0.0f}, .bias = {14.0f, 0.0f, 0.0f}});
  for (int i = 2; i <= kNeckSegments; ++i) state.Wave("Neck " + std::to_string(i), {.bias = {-6.0f, 0.0f, 0.0f}});
  state.Wave("Head", {.euler = {0.0f, 5.0f, 0.0f}, .bias = {-8.0f, 0.0f, 0.0f}, .phase = 0.1f});
  state.Wave("Jaw", {.euler = {4.0f, 0.0f, 0.0f}, .bias = {34.0f, 0.0f, 0.0f}, .cycles = 4.0f});
  state.Wave("Body", {.bias = {-4.0f, 0.0f, 0.0f}});
  return state;
}

}  // namespace

GameObject& BuildMonster03(GameObject& parent) {
  GameObject& model = parent.CreateChild("Monster03");
  model.SetActive(false);
  model.SetLocalScale(Vec3(kMonster03Size));
  Rig rig(model);
  BuildBody(rig);
  rig.Dress();
  AddCheckPoints(model, kMonster03CheckPoints);
  model.CreateChild("Mouth").SetLocalPosition(kMouth);
  GameObject& gas = model.CreateChild("Gas FX");
  gas.SetLocalPosition(kJetEnd);
  // The jet pours from the mouth toward this far end.
  GameObject& jet = gas.CreateChild("Jet");
  jet.SetLocalPosition(kMouth - kJetEnd);
  jet.AddComponent<platform::ParticleEffect>(
      GasJet(kJetEnd - kMouth, glm::length(kJetEnd - kMouth)).Scaled(kMonster03Size));
  gas.SetActive(false);
  AddAnimator(model, {CrawlState(rig, "crawlForward", 1.0f), ExhaleGas(rig), CrawlState(rig, "crawlBackwards", -1.0f)});
  return model;
}

}  // namespace content
