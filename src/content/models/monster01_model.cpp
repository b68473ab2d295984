// Monster01: a low, armoured crawler with a spined back and a long tail. It crawls on four
// sprawled legs and swipes with one foreleg, then the other, snapping its jaws as it goes.

#include <array>

#include "content/models/monster_models.hpp"
#include "content/models/monster_poses.hpp"
#include "platform/core/game_object.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kScales{0.24f, 0.50f, 0.14f};
constexpr Vec3 kBelly{0.70f, 0.66f, 0.45f};
constexpr Vec3 kBone{0.86f, 0.80f, 0.64f};
constexpr Vec3 kMouth{0.55f, 0.12f, 0.12f};
constexpr Vec3 kEyes{1.0f, 0.55f, 0.10f};
// The body is authored at a natural size and grown to the street's.
constexpr float kGrowth = 1.3f;
// Seconds of one crawling step with its swipe.
constexpr float kStep = 1.2f;
// The street speed the crawl is made for (its controller's speed in the shipped data), and how
// far below the hips the feet stand, in the model's units.
constexpr float kSpeed = 4.0f;
constexpr float kFeetBelowHips = 6.2f;

void BuildHead(Rig& rig, GameObject& body) {
  GameObject& neck = rig.Joint(body, "Neck", {0.0f, 0.8f, 6.2f});
  rig.Skin(neck, std::array{Ball({0.0f, 0.0f, 1.2f}, {2.3f, 1.9f, 2.25f}, kScales)});
  GameObject& head = rig.Joint(neck, "Head", {0.0f, 0.4f, 3.0f});
  rig.Skin(head, std::array{Box({0.0f, 0.5f, 1.8f}, {4.4f, 2.6f, 4.5f}, kScales),
                            Box({0.0f, 0.1f, 5.2f}, {3.4f, 1.6f, 3.2f}, kScales),
                            Box({0.0f, 1.9f, 2.8f}, {4.6f, 0.6f, 1.2f}, kScales)});
  for (const float side : {-1.0f, 1.0f}) {
    rig.Skin(head, std::array{Spike({side * 1.5f, 2.2f, 0.8f}, 2.2f, 0.35f, {-40.0f, 0.0f, side * -15.0f}, kBone)});
    rig.Glow(head, std::array{Ball({side * 1.7f, 1.3f, 3.0f}, Vec3(0.4f), kEyes)});
  }
  // Teeth along the upper jaw, pointing down.
  for (int i = 0; i < 4; ++i) {
    const float x = -1.2f + 0.8f * static_cast<float>(i);
    rig.Skin(head, std::array{Spike({x, -0.9f, 6.0f}, 0.8f, 0.2f, {180.0f, 0.0f, 0.0f}, kBone)});
  }
  GameObject& jaw = rig.Joint(head, "Jaw", {0.0f, -0.6f, 0.8f});
  rig.Skin(jaw, std::array{Box({0.0f, -0.5f, 3.4f}, {3.8f, 0.9f, 6.2f}, kBelly),
                           Box({0.0f, 0.0f, 3.4f}, {3.0f, 0.2f, 5.2f}, kMouth)});
}

void BuildBody(Rig& rig) {
  GameObject& body = rig.Joint(rig.Model(), "Body", {0.0f, 6.8f, 0.0f}, Vec3(0.0f), kGrowth);
  rig.Skin(body, std::array{Ball({0.0f, 0.3f, 0.0f}, {4.0f, 2.5f, 6.5f}, kScales),
                            Ball({0.0f, -0.8f, 0.3f}, {3.4f, 1.8f, 5.5f}, kBelly),
                            Ball({0.0f, 0.4f, 4.0f}, {4.25f, 2.5f, 2.5f}, kScales),
                            Ball({0.0f, 0.2f, -4.0f}, {3.75f, 2.25f, 2.25f}, kScales)});
  for (int i = 0; i < 5; ++i) {
    const float z = -5.0f + 2.25f * static_cast<float>(i);
    rig.Skin(body, std::array{Spike({0.0f, 3.0f, z}, 2.0f, 0.5f, {-20.0f, 0.0f, 0.0f}, kBone)});
  }
  BuildHead(rig, body);
  AddChain(rig, body, "Tail", {0.0f, 0.2f, -6.0f}, {8.0f, 180.0f, 0.0f},
           {.segments = 4,
            .length = 2.6f,
            .rootRadius = 1.9f,
            .tipRadius = 0.4f,
            .bend = {4.0f, 0.0f, 0.0f},
            .color = kScales});
  AddCrawlerLegs(rig, body,
                 {.halfWidth = 3.7f,
                  .frontZ = 4.2f,
                  .backZ = -4.0f,
                  .hipY = -0.55f,
                  .sprawl = 30.0f,
                  .look = {.upper = 2.5f,
                           .lower = 2.3f,
                           .thickness = 1.6f,
                           .end = {2.2f, 0.7f, 2.8f},
                           .endOffset = {0.0f, 0.15f, 0.7f},
                           .claws = 3,
                           .clawLength = 1.1f,
                           .color = kScales,
                           .endColor = kScales,
                           .clawColor = kBone}});
}

// The swing of the tail under every step.
void Sway(StateMaker& state) {
  for (int i = 1; i <= 4; ++i) {
    state.Wave("Tail " + std::to_string(i), {.euler = {0.0f, 10.0f, 0.0f}, .phase = -0.12f * static_cast<float>(i)});
  }
}

// A step in which the foreleg `leg` rears up and swipes down while the jaws snap.
StateMaker CrawlAttack(const Rig& rig, const char* name, const char* leg, const char* next) {
  StateMaker state(rig, name, kStep, false, next);
  const Gait gait{.sweep = Sweep(kSpeed / kMonster01Size * kStep * kCrawlPlanted, kFeetBelowHips),
                  .lift = kCrawlLift,
                  .knee = kCrawlKnee};
  Crawl(state, gait, {leg});
  Sway(state);
  state.Keys(leg, {{0.0f}, {0.35f, {-75.0f, 0.0f, 0.0f}}, {kMonster01Strike, {-25.0f, 0.0f, 0.0f}}, {kStep}});
  state.Keys(std::string(leg) + " Lower",
             {{0.0f}, {0.35f, {-20.0f, 0.0f, 0.0f}}, {kMonster01Strike, {25.0f, 0.0f, 0.0f}}, {kStep}});
  state.Keys("Head", {{0.0f}, {0.35f, {-18.0f, 0.0f, 0.0f}}, {kMonster01Strike, {10.0f, 0.0f, 0.0f}}, {kStep}});
  state.Keys("Jaw", {{0.0f}, {0.35f, {35.0f, 0.0f, 0.0f}}, {kMonster01Strike}, {kStep}});
  return state;
}

}  // namespace

GameObject& BuildMonster01(GameObject& parent) {
  GameObject& model = parent.CreateChild("Monster01");
  model.SetActive(false);
  model.SetLocalScale(Vec3(kMonster01Size));
  Rig rig(model);
  BuildBody(rig);
  rig.Dress();
  AddCheckPoints(model, kMonster01CheckPoints);
  // The two swipes hand over to each other, left, right, left...
  AddAnimator(model, {CrawlAttack(rig, "crawlForwardAttack", "Front Left Leg", "crawlForwardAttack 1"),
                      CrawlAttack(rig, "crawlForwardAttack 1", "Front Right Leg", "crawlForwardAttack")});
  return model;
}

}  // namespace content
