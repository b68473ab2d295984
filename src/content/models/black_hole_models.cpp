#include "content/models/black_hole_models.hpp"

#include <cmath>

#include "content/models/sky_parts.hpp"
#include "content/models/sky_shapes.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::ParticleSettings;
using platform::Vec3;
using platform::Vec4;

// Radii in the disc's space, where the whole hole is 0.5 round.
constexpr float kCoreRadius = 0.22f;
constexpr float kRingOuter = 0.30f;
constexpr float kArmsInner = 0.18f;
constexpr float kHoleRadius = 0.5f;
// How far the disc's layers stand apart along Z, in the disc's space (negative is nearer the camera).
constexpr float kLayerStep = 0.01f;
// Just below opaque, so the layers blend and their vertex colours' fade shows.
constexpr float kBlends = 0.99f;

struct HoleLook {
  // The centre: paint and glow.
  Vec3 core;
  Vec3 coreGlow;
  // The spiral arms: paint from the centre out, and glow.
  Vec4 armsInner;
  Vec4 armsOuter;
  Vec3 armsGlow;
  // The bright ring hugging the centre.
  Vec3 ring;
  // The faint glow behind it all.
  Vec4 halo;
  // Seconds of one turn of the arms; negative turns them clockwise as the camera sees them.
  float turnSeconds;
  // The sparks of the swirl and of the opening.
  Vec4 sparks;
};

constexpr HoleLook kBlackHole{.core = {0.02f, 0.0f, 0.04f},
                              .coreGlow = Vec3(0.0f),
                              .armsInner = {0.85f, 0.45f, 1.0f, 0.95f},
                              .armsOuter = {0.35f, 0.10f, 0.70f, 0.8f},
                              .armsGlow = {0.35f, 0.12f, 0.55f},
                              .ring = {1.0f, 0.62f, 0.28f},
                              .halo = {0.40f, 0.15f, 0.70f, 0.7f},
                              .turnSeconds = 3.0f,
                              .sparks = {0.85f, 0.6f, 1.0f, 1.0f}};
constexpr HoleLook kEntry{.core = {0.02f, 0.0f, 0.04f},
                          .coreGlow = Vec3(0.0f),
                          .armsInner = {0.55f, 0.75f, 1.0f, 0.95f},
                          .armsOuter = {0.25f, 0.10f, 0.80f, 0.8f},
                          .armsGlow = {0.15f, 0.20f, 0.60f},
                          .ring = {0.55f, 0.90f, 1.0f},
                          .halo = {0.20f, 0.25f, 0.80f, 0.7f},
                          .turnSeconds = 2.5f,
                          .sparks = {0.6f, 0.85f, 1.0f, 1.0f}};
// The exit glows white and turns the other way: what went in comes out.
constexpr HoleLook kExit{.core = {0.90f, 0.97f, 1.0f},
                         .coreGlow = {0.85f, 0.95f, 1.0f},
                         .armsInner = {1.0f, 1.0f, 1.0f, 0.95f},
                         .armsOuter = {0.40f, 0.85f, 1.0f, 0.8f},
                         .armsGlow = {0.50f, 0.80f, 1.0f},
                         .ring = {1.0f, 1.0f, 1.0f},
                         .halo = {0.45f, 0.85f, 1.0f, 0.7f},
                         .turnSeconds = -2.5f,
                         .sparks = {0.8f, 0.95f, 1.0f, 1.0f}};

ParticleSettings SwirlSparks(Vec4 color) {
  ParticleSettings s;
  s.rate = 15.0f;
  s.maxParticles = 20;
  s.lifetime = {0.4f, 0.8f};
  s.speed = {0.2f, 0.6f};
  s.spread = 180.0f;
  s.radius = 0.6f;
  s.startSize = {0.08f, 0.16f};
  s.startColor = color;
  s.endColor = Vec4(Vec3(color), 0.0f);
  s.additive = true;
  return s;
}

ParticleSettings OpeningBurst(Vec4 color) {
  ParticleSettings s = ParticleSettings::Sparks();
  s.spread = 180.0f;
  s.speed = {3.0f, 7.0f};
  s.lifetime = {0.4f, 0.8f};
  s.startSize = {0.12f, 0.18f};
  s.stretch = 0.04f;
  s.gravity = 0.0f;
  s.startColor = color;
  s.endColor = Vec4(Vec3(color), 0.0f);
  return s;
}

// Light thrown out of an exit hole all the time it is open.
ParticleSettings Spray(Vec4 color) {
  ParticleSettings s = SwirlSparks(color);
  s.rate = 30.0f;
  s.maxParticles = 40;
  s.speed = {2.0f, 5.0f};
  s.lifetime = {0.5f, 1.0f};
  s.radius = 0.3f;
  s.startSize = {0.1f, 0.14f};
  return s;
}

// The disc's spiral arms turn once every `seconds` (in the other sense when negative); the
// disc's own pose and scale are its trap's.
platform::AnimationState Spin(float seconds, Vec3 armsAt) {
  platform::AnimationTrack track{"Arms", {}};
  const float sense = seconds < 0.0f ? -1.0f : 1.0f;
  for (int k = 0; k <= 3; ++k) {
    platform::Keyframe key;
    key.time = std::abs(seconds) * static_cast<float>(k) / 3.0f;
    key.position = armsAt;
    key.euler = {0.0f, 0.0f, sense * 120.0f * static_cast<float>(k)};
    track.keys.push_back(key);
  }
  return {"Spin", 0.0f, true, "", {track}};
}

void BuildDisc(GameObject& hole, const HoleLook& look) {
  GameObject& disc = AddMeshPart(hole, "Disc", MakeRingMesh(0.0f, kCoreRadius, 32, Vec4(1.0f), Vec4(1.0f)),
                                 MakeGlowPaint("Hole Core", look.core, look.coreGlow));
  AddMeshPart(disc, "Halo", MakeRingMesh(0.0f, kHoleRadius, 40, look.halo, Vec4(Vec3(look.halo), 0.0f)),
              MakeGlowPaint("Hole Halo", Vec3(1.0f), Vec3(look.halo) * 0.5f, kBlends), {0.0f, 0.0f, kLayerStep});
  const Vec3 armsAt{0.0f, 0.0f, -kLayerStep};
  AddMeshPart(disc, "Arms", MakeSpiralMesh(3, kArmsInner, kHoleRadius, 0.6f, 0.16f, look.armsInner, look.armsOuter),
              MakeGlowPaint("Hole Arms", Vec3(1.0f), look.armsGlow, kBlends), armsAt);
  const Vec4 ring(look.ring, 1.0f);
  AddMeshPart(disc, "Ring", MakeRingMesh(kCoreRadius, kRingOuter, 40, ring, Vec4(look.ring, 0.0f)),
              MakeGlowPaint("Hole Ring", Vec3(1.0f), look.ring, kBlends), {0.0f, 0.0f, -2.0f * kLayerStep});
  disc.AddComponent<platform::Animator>().AddState(Spin(look.turnSeconds, armsAt));
}

void BuildHole(GameObject& hole, const HoleLook& look) {
  // The swirl carries its sparks as a component: its children are the captured debris alone.
  hole.CreateChild("Swirl").AddComponent<platform::ParticleEffect>(SwirlSparks(look.sparks));
  BuildDisc(hole, look);
  AddEffectPart(hole, "Opening", OpeningBurst(look.sparks));
}

GameObject& BuildPairHole(GameObject& parent, const char* name, const HoleLook& look, float radius) {
  GameObject& hole = parent.CreateChild(name);
  BuildHole(hole, look);
  hole.GetChild(1)->SetLocalScale(Vec3(2.0f * radius));
  hole.SetActive(false);
  return hole;
}

}  // namespace

void BuildBlackHoleInto(GameObject& root) { BuildHole(root, kBlackHole); }

GameObject& BuildBlackHole(GameObject& parent) {
  GameObject& hole = parent.CreateChild("Black Hole");
  BuildBlackHoleInto(hole);
  hole.SetActive(false);
  return hole;
}

GameObject& BuildBlackHoleEntry(GameObject& parent, float radius) {
  return BuildPairHole(parent, "Hole Entry", kEntry, radius);
}

GameObject& BuildBlackHoleExit(GameObject& parent, float radius) {
  GameObject& hole = BuildPairHole(parent, "Hole Exit", kExit, radius);
  AddEffectPart(hole, "Spray", Spray(kExit.sparks));
  return hole;
}

}  // namespace content
