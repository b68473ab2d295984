#include "content/models/black_hole_models.hpp"

#include <cmath>

#include "content/models/face_camera.hpp"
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

// Radii in the disc's space, where the hole's own reach is 0.5 round: the dark core fills it, the
// bright ring hugs its edge and the swirling disc and the glow reach well beyond, so the hole reads
// from the far end of the street.
constexpr float kCoreRadius = 0.5f;
constexpr float kRingInner = 0.46f;
constexpr float kRingOuter = 0.62f;
constexpr float kShadowOuter = 1.1f;
constexpr float kArmsInner = 0.5f;
constexpr float kArmsOuter = 1.7f;
constexpr float kGlowOuter = 2.4f;
// The arms' share of colour taken from their paint in the sun's light; the rest is their own glow,
// so they stay vivid in any light and still fade from white-hot to their outer colour.
constexpr float kArmsLit = 0.5f;
// How far the disc's layers stand apart along Z, in the disc's space (negative is nearer the camera).
constexpr float kLayerStep = 0.01f;
// Just below opaque, so the layers blend and their vertex colours' fade shows.
constexpr float kBlends = 0.99f;

struct HoleLook {
  // The centre: paint, glow, and how much of what lies behind it it hides (1: all of it).
  Vec3 core;
  Vec3 coreGlow;
  float coreAlpha;
  // The dark shadow round the core, bending the city's light away: its alpha at the core's edge.
  Vec3 shadow;
  float shadowAlpha;
  // The swirling disc's arms: paint from the centre out, and glow.
  Vec4 armsInner;
  Vec4 armsOuter;
  Vec3 armsGlow;
  // The bright ring hugging the centre.
  Vec3 ring;
  // The wide soft glow behind it all.
  Vec4 glow;
  // Seconds of one turn of the arms; negative turns them clockwise as the camera sees them.
  float turnSeconds;
  // How far the disc stands in front of the hole's centre, in its own space (2: twice the hole's
  // width), clear of the building the hole opened in.
  float lift;
  // The sparks of the swirl and of the opening.
  Vec4 sparks;
};

// Hot orange-white matter swirling round a dark core.
constexpr HoleLook kBlackHole{.core = {0.0f, 0.0f, 0.0f},
                              .coreGlow = Vec3(0.0f),
                              .coreAlpha = 1.0f,
                              .shadow = Vec3(0.0f),
                              .shadowAlpha = 0.85f,
                              .armsInner = {1.0f, 0.92f, 0.70f, 1.0f},
                              .armsOuter = {1.0f, 0.35f, 0.05f, 0.9f},
                              .armsGlow = {1.0f, 0.55f, 0.18f},
                              .ring = {1.0f, 0.95f, 0.80f},
                              .glow = {1.0f, 0.45f, 0.10f, 0.7f},
                              .turnSeconds = 1.6f,
                              .lift = 2.0f,
                              .sparks = {1.0f, 0.75f, 0.35f, 1.0f}};
// The pair's entry is violet; its exit opens just above it, overlapping it on screen, so the exit
// stands in front of it.
constexpr HoleLook kEntry{.core = {0.0f, 0.0f, 0.0f},
                          .coreGlow = Vec3(0.0f),
                          .coreAlpha = 1.0f,
                          .shadow = {0.03f, 0.0f, 0.06f},
                          .shadowAlpha = 0.85f,
                          .armsInner = {0.95f, 0.75f, 1.0f, 1.0f},
                          .armsOuter = {0.55f, 0.10f, 0.95f, 0.9f},
                          .armsGlow = {0.65f, 0.25f, 1.0f},
                          .ring = {0.95f, 0.80f, 1.0f},
                          .glow = {0.60f, 0.15f, 1.0f, 0.7f},
                          .turnSeconds = 1.6f,
                          .lift = 1.6f,
                          .sparks = {0.85f, 0.55f, 1.0f, 1.0f}};
// The exit is cyan with a white-hot ring, and turns the other way: what went in comes out. It
// stands in front of the entry, its centre a veil of light and its arms and glow thin, so the
// entry's dark core and violet swirl show through it and round it.
constexpr HoleLook kExit{.core = {0.85f, 1.0f, 1.0f},
                         .coreGlow = {0.75f, 1.0f, 1.0f},
                         .coreAlpha = 0.3f,
                         .shadow = {0.0f, 0.35f, 0.45f},
                         .shadowAlpha = 0.15f,
                         .armsInner = {0.90f, 1.0f, 1.0f, 0.8f},
                         .armsOuter = {0.10f, 0.85f, 1.0f, 0.5f},
                         .armsGlow = {0.20f, 0.90f, 1.0f},
                         .ring = {1.0f, 1.0f, 1.0f},
                         .glow = {0.10f, 0.85f, 1.0f, 0.35f},
                         .turnSeconds = -1.6f,
                         .lift = 2.4f,
                         .sparks = {0.6f, 1.0f, 1.0f, 1.0f}};

ParticleSettings SwirlSparks(Vec4 color) {
  ParticleSettings s;
  // Hot specks glittering all over the swirling disc.
  s.rate = 40.0f;
  s.maxParticles = 60;
  s.lifetime = {0.5f, 1.0f};
  s.speed = {0.5f, 2.0f};
  s.spread = 180.0f;
  s.radius = 4.0f;
  s.startSize = {0.2f, 0.45f};
  s.startColor = color;
  s.endColor = Vec4(Vec3(color), 0.0f);
  s.additive = true;
  return s;
}

ParticleSettings OpeningBurst(Vec4 color) {
  ParticleSettings s = ParticleSettings::Sparks();
  s.spread = 180.0f;
  s.speed = {6.0f, 14.0f};
  s.lifetime = {0.4f, 0.8f};
  s.startSize = {0.3f, 0.5f};
  s.stretch = 0.04f;
  s.gravity = 0.0f;
  s.startColor = color;
  s.endColor = Vec4(Vec3(color), 0.0f);
  return s;
}

// Light thrown out of an exit hole all the time it is open.
ParticleSettings Spray(Vec4 color) {
  ParticleSettings s = SwirlSparks(color);
  s.rate = 40.0f;
  s.maxParticles = 60;
  s.speed = {5.0f, 10.0f};
  s.lifetime = {0.5f, 1.0f};
  s.radius = 0.5f;
  s.startSize = {0.25f, 0.4f};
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
  GameObject& disc = AddMeshPart(hole, "Disc", MakeRingMesh(0.0f, kCoreRadius, 48, Vec4(1.0f), Vec4(1.0f)),
                                 MakeGlowPaint("Hole Core", look.core, look.coreGlow, look.coreAlpha));
  // Back to front: the glow, the shadow over the city, the swirling arms, the ring.
  AddMeshPart(disc, "Glow", MakeRingMesh(kCoreRadius, kGlowOuter, 48, look.glow, Vec4(Vec3(look.glow), 0.0f)),
              MakeGlowPaint("Hole Glow", Vec3(0.0f), Vec3(look.glow), kBlends), {0.0f, 0.0f, 2.0f * kLayerStep});
  AddMeshPart(disc, "Shadow",
              MakeRingMesh(kCoreRadius, kShadowOuter, 48, Vec4(look.shadow, look.shadowAlpha), Vec4(look.shadow, 0.0f)),
              MakeGlowPaint("Hole Shadow", Vec3(1.0f), look.shadow, kBlends), {0.0f, 0.0f, kLayerStep});
  const Vec3 armsAt{0.0f, 0.0f, -kLayerStep};
  AddMeshPart(disc, "Arms", MakeSpiralMesh(4, kArmsInner, kArmsOuter, 0.75f, 0.34f, look.armsInner, look.armsOuter),
              MakeGlowPaint("Hole Arms", Vec3(kArmsLit), look.armsGlow * (1.0f - kArmsLit), kBlends), armsAt);
  const Vec4 ring(look.ring, 1.0f);
  AddMeshPart(disc, "Ring", MakeRingMesh(kRingInner, kRingOuter, 48, ring, Vec4(look.armsGlow, 0.0f)),
              MakeGlowPaint("Hole Ring", Vec3(1.0f), look.ring, kBlends), {0.0f, 0.0f, -2.0f * kLayerStep});
  disc.AddComponent<platform::Animator>().AddState(Spin(look.turnSeconds, armsAt));
  disc.AddComponent<FaceCamera>()._Lift = look.lift;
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
