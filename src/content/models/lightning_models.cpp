#include "content/models/lightning_models.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "content/models/sky_parts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::ParticleSettings;
using platform::Vec3;
using platform::Vec4;

constexpr int kChannelSegments = 12;
// A stroke is one particle barely moving up its segment, stretched past the segment's ends so
// that the strokes, faint at their tips, overlap at the joints.
constexpr float kStrokeSpeed = 0.05f;
constexpr float kStrokeOverlap = 1.3f;
// The bolt flickers for this long after it strikes.
constexpr float kFlickerTime = 0.35f;
constexpr Vec4 kCoreColor{0.97f, 0.98f, 1.0f, 1.0f};
constexpr Vec4 kGlowColor{0.45f, 0.32f, 1.0f, 0.95f};
// Distance of the view flash in front of the camera.
constexpr float kFlashDistance = 4.0f;

struct Segment {
  Vec3 from;
  Vec3 to;
  float width;  // 1 for the main channel
};

// The zigzag: a main channel from the strike point up to the cloud and three branches forking
// down and out of it. Always the same bolt; the trap tilts it at random.
std::vector<Segment> BoltShape() {
  platform::Random random(29);
  std::vector<Vec3> channel{Vec3(0.0f)};
  for (int i = 1; i <= kChannelSegments; ++i) {
    const Vec3 last = channel.back();
    channel.push_back({std::clamp(last.x + random.Range(-3.0f, 3.0f), -6.0f, 6.0f),
                       kBoltHeight * static_cast<float>(i) / kChannelSegments,
                       std::clamp(last.z + random.Range(-1.5f, 1.5f), -3.0f, 3.0f)});
  }
  std::vector<Segment> segments;
  for (std::size_t i = 0; i + 1 < channel.size(); ++i) segments.push_back({channel[i], channel[i + 1], 1.0f});
  for (const std::size_t fork : {4u, 7u, 9u}) {
    Vec3 from = channel[fork];
    const float side = fork % 2 == 0 ? -1.0f : 1.0f;
    for (int j = 0; j < 3; ++j) {
      const Vec3 to = from + Vec3(side * random.Range(2.0f, 4.0f), -random.Range(3.0f, 5.0f), random.Range(-1.0f, 1.0f));
      segments.push_back({from, to, 0.55f});
      from = to;
    }
  }
  return segments;
}

// One stroke of `length` up its object's Y, blended rather than added, so that a bolt shows
// against a pale sky too.
ParticleSettings Stroke(float length, float halfWidth, Vec4 color) {
  ParticleSettings s;
  s.looping = false;
  s.duration = kFlickerTime;
  s.burst = 1;
  s.rate = 10.0f;  // a few more strokes while it flickers
  s.maxParticles = 4;
  s.lifetime = {0.20f, 0.28f};
  s.speed = {kStrokeSpeed, kStrokeSpeed};
  s.spread = 0.0f;
  s.radius = 0.0f;
  s.stretch = kStrokeOverlap * length / kStrokeSpeed;
  s.startSize = {halfWidth, halfWidth};
  s.startColor = color;
  s.endColor = Vec4(Vec3(color), 0.0f);
  return s;
}

// The light where the bolt strikes; it outlasts every stroke, so while it plays the bolt is busy.
ParticleSettings StrikeFlash() {
  ParticleSettings s = ParticleSettings::Flash();
  s.burst = 2;
  s.lifetime = {0.6f, 0.7f};
  s.radius = 0.5f;
  s.startSize = {4.0f, 6.0f};
  s.endSizeScale = 1.8f;
  s.startColor = {0.80f, 0.88f, 1.0f, 0.9f};
  s.endColor = {0.40f, 0.50f, 1.0f, 0.0f};
  return s;
}

ParticleSettings StrikeSparks() {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = 50;
  s.lifetime = {0.3f, 0.55f};
  s.spread = 80.0f;
  s.startColor = {0.85f, 0.90f, 1.0f, 1.0f};
  s.endColor = {0.40f, 0.50f, 1.0f, 0.0f};
  return s;
}

ParticleSettings CloudGlow() {
  ParticleSettings s = ParticleSettings::Flash();
  s.lifetime = {0.35f, 0.35f};
  s.startSize = {14.0f, 14.0f};
  s.endSizeScale = 1.3f;
  s.startColor = {0.60f, 0.70f, 1.0f, 0.45f};
  s.endColor = {0.50f, 0.60f, 1.0f, 0.0f};
  return s;
}

// Two quick pale pulses over the whole view, faint enough that the bolt still stands out.
ParticleSettings ViewFlash() {
  ParticleSettings s = ParticleSettings::Flash();
  s.duration = 0.25f;
  s.rate = 8.0f;
  s.maxParticles = 3;
  s.lifetime = {0.18f, 0.18f};
  s.startSize = {12.0f, 12.0f};
  s.endSizeScale = 1.0f;
  s.startColor = {0.90f, 0.93f, 1.0f, 0.30f};
  s.endColor = {0.80f, 0.85f, 1.0f, 0.0f};
  return s;
}

}  // namespace

void BuildLightningBoltInto(GameObject& root) {
  AddEffectPart(root, "Flash", StrikeFlash());
  GameObject& bolt = root.CreateChild("Bolt");
  int index = 0;
  for (const Segment& segment : BoltShape()) {
    const Vec3 along = segment.to - segment.from;
    const float length = glm::length(along);
    // The glow and the white-hot core of one stroke.
    GameObject& stroke = AddEffectPart(bolt, "Stroke " + std::to_string(index++),
                                       Stroke(length, 3.4f * segment.width, kGlowColor), 0.5f * (segment.from + segment.to));
    stroke.SetLocalRotation(platform::FromToRotation(platform::axis::kUp, along));
    stroke.AddComponent<platform::ParticleEffect>(Stroke(length, 1.0f * segment.width, kCoreColor));
  }
  AddEffectPart(root, "Sparks", StrikeSparks());
  AddEffectPart(root, "Cloud Glow", CloudGlow(), {0.0f, kBoltHeight, 0.0f});
}

GameObject& BuildLightningBolt(GameObject& parent) {
  GameObject& bolt = parent.CreateChild("Lightning");
  BuildLightningBoltInto(bolt);
  bolt.SetActive(false);
  return bolt;
}

GameObject& BuildLightningFlash(GameObject& camera) {
  GameObject& flash = AddEffectPart(camera, "Lightning Flash", ViewFlash(), {0.0f, 0.0f, kFlashDistance});
  flash.SetActive(false);
  return flash;
}

}  // namespace content
