#include "content/models/blast_looks.hpp"

#include "content/models/effect_looks.hpp"

namespace content {
namespace {

using platform::ParticleSettings;
using platform::Vec4;

// What sets one kind apart from the others: its colours and its size.
struct Palette {
  float size = 1.0f;   // world scale of every layer
  Vec4 flash{1.0f};    // the flash at its brightest
  Vec4 core{1.0f};     // the core at birth
  Vec4 coreEnd{1.0f};  // the core as it burns out (alpha fades to 0)
  Vec4 sparks{1.0f};   // the sparks at birth
  Vec4 smoke{1.0f};    // the smoke at birth
  Vec4 dust{1.0f};     // the dust at birth
};

Palette PaletteOf(BlastKind kind) {
  const Vec4 warmFlash{1.0f, 0.95f, 0.8f, 1.0f};
  const Vec4 warmSparks{1.0f, 0.85f, 0.45f, 1.0f};
  const Vec4 greySmoke{0.28f, 0.27f, 0.27f, 0.6f};
  const Vec4 concrete{0.58f, 0.52f, 0.44f, 0.6f};
  switch (kind) {
    case BlastKind::kBig:
      return {2.0f, warmFlash, {1.0f, 0.8f, 0.4f, 1.0f}, {0.85f, 0.2f, 0.03f, 0.0f}, warmSparks, {0.2f, 0.19f, 0.19f, 0.7f}, concrete};
    case BlastKind::kFire:
      return {1.4f, {1.0f, 0.8f, 0.45f, 1.0f}, {1.0f, 0.55f, 0.1f, 1.0f}, {0.8f, 0.12f, 0.0f, 0.0f}, {1.0f, 0.6f, 0.15f, 1.0f},
              {0.30f, 0.27f, 0.25f, 0.7f}, concrete};
    case BlastKind::kElectric:
      return {1.0f, {0.85f, 0.92f, 1.0f, 1.0f}, {0.6f, 0.8f, 1.0f, 1.0f}, {0.3f, 0.4f, 1.0f, 0.0f}, {0.85f, 0.95f, 1.0f, 1.0f},
              {0.35f, 0.37f, 0.42f, 0.5f}, concrete};
    case BlastKind::kIce:
      // Larger than a bomb's: it has to read on a roof under the storm's clouds.
      return {1.4f, {0.9f, 0.97f, 1.0f, 1.0f}, {0.85f, 0.95f, 1.0f, 0.9f}, {0.55f, 0.75f, 1.0f, 0.0f}, {0.8f, 0.92f, 1.0f, 1.0f},
              {0.8f, 0.86f, 0.92f, 0.5f}, {0.85f, 0.9f, 0.95f, 0.55f}};
    case BlastKind::kSmall:
      break;
  }
  return {1.0f, warmFlash, {1.0f, 0.7f, 0.25f, 1.0f}, {0.9f, 0.15f, 0.02f, 0.0f}, warmSparks, greySmoke, concrete};
}

// Fades to nothing in the colour it was born with, or a little lighter.
Vec4 FadedOut(Vec4 color, float lighten) {
  return {color.r + lighten * (1.0f - color.r), color.g + lighten * (1.0f - color.g), color.b + lighten * (1.0f - color.b), 0.0f};
}

ParticleSettings Core(const Palette& p) {
  ParticleSettings s = BlastFire(3.0f * p.size);
  s.startColor = p.core;
  s.endColor = p.coreEnd;
  return s;
}

// Smoke that climbs from the blast, spreads and thins out.
ParticleSettings RisingSmoke(const Palette& p) {
  ParticleSettings s = OneShotSmoke();
  s.duration = 0.6f;
  s.rate = 30.0f * p.size;
  s.maxParticles = static_cast<int>(40.0f * p.size);
  s.gravity = 1.2f;
  s.radius = 0.8f * p.size;
  s.startSize = {1.0f * p.size, 1.6f * p.size};
  s.startColor = p.smoke;
  s.endColor = FadedOut(p.smoke, 0.4f);
  return s;
}

// What a fire leaves once its flash is gone: the burning spot smokes on, a column that climbs
// higher and thins out more slowly than a blast's puff.
ParticleSettings BurningSmoke(const Palette& p) {
  ParticleSettings s = RisingSmoke(p);
  s.duration = 2.5f;
  s.rate = 16.0f * p.size;
  s.maxParticles = static_cast<int>(60.0f * p.size);
  s.lifetime = {3.5f, 5.5f};
  s.gravity = 1.8f;
  s.endSizeScale = 4.0f;
  return s;
}

// What a heavy crash leaves: a dark column that climbs over the wreck for a while and spreads,
// though not as long as a fire's.
ParticleSettings CrashSmoke(const Palette& p) {
  ParticleSettings s = RisingSmoke(p);
  s.duration = 1.5f;
  s.rate = 24.0f * p.size;
  s.maxParticles = static_cast<int>(50.0f * p.size);
  s.lifetime = {2.5f, 4.5f};
  s.gravity = 1.4f;
  s.endSizeScale = 3.5f;
  return s;
}

ParticleSettings Sparks(const Palette& p) {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = static_cast<int>(30.0f * p.size);
  s.maxParticles = s.burst;
  s.speed = {6.0f * p.size, 12.0f * p.size};
  s.startColor = p.sparks;
  s.endColor = FadedOut(p.sparks, 0.0f);
  return s;
}

// Dust thrown off what the blast hit, low and wide; it settles.
ParticleSettings ImpactDust(const Palette& p) {
  ParticleSettings s = ParticleSettings::Dust();
  s.burst = static_cast<int>(24.0f * p.size);
  s.maxParticles = s.burst;
  s.radius = 1.0f * p.size;
  s.startSize = {1.0f * p.size, 1.8f * p.size};
  s.startColor = p.dust;
  s.endColor = FadedOut(p.dust, 0.1f);
  return s;
}

ParticleSettings Flash(const Palette& p) {
  ParticleSettings s = BlastFlash(4.0f * p.size);
  s.startColor = p.flash;
  s.endColor = FadedOut(p.core, 0.0f);
  return s;
}

// Glowing bits that float up on the heat and wink out.
ParticleSettings Embers() {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = 40;
  s.maxParticles = 40;
  s.lifetime = {1.2f, 2.4f};
  s.speed = {1.5f, 4.0f};
  s.spread = 60.0f;
  s.radius = 1.5f;
  s.startSize = {0.08f, 0.14f};
  s.stretch = 0.0f;
  s.gravity = 1.5f;
  s.drag = 0.8f;
  s.startColor = {1.0f, 0.55f, 0.1f, 1.0f};
  s.endColor = {0.9f, 0.2f, 0.0f, 0.0f};
  return s;
}

// The light of the blast on the street and the facades around it, fading as the fire dies.
ParticleSettings BurstOfGlow(float size) {
  ParticleSettings s = FireGlow(14.0f * size);
  s.looping = false;
  s.duration = 0.5f;
  s.burst = 2;
  s.lifetime = {1.4f, 1.8f};
  return s;
}

// Dark chunks of what crashed, thrown up and out, tumbling back down; they do not glow.
ParticleSettings Debris() {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = 40;
  s.maxParticles = 40;
  s.lifetime = {1.4f, 2.2f};
  s.speed = {8.0f, 16.0f};
  s.spread = 65.0f;
  s.radius = 1.0f;
  s.startSize = {0.25f, 0.5f};
  s.endSizeScale = 1.0f;
  s.stretch = 0.0f;
  s.gravity = -14.0f;
  s.additive = false;
  s.startColor = {0.16f, 0.15f, 0.15f, 1.0f};
  s.endColor = {0.22f, 0.2f, 0.2f, 0.0f};
  return s;
}

// Long thin streaks thrown out every way at once, gone in a blink.
ParticleSettings Arcs() {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = 24;
  s.maxParticles = 24;
  s.lifetime = {0.08f, 0.2f};
  s.speed = {25.0f, 45.0f};
  s.spread = 180.0f;
  s.startSize = {0.06f, 0.1f};
  s.stretch = 0.12f;
  s.gravity = 0.0f;
  s.startColor = {0.9f, 0.97f, 1.0f, 1.0f};
  s.endColor = {0.4f, 0.55f, 1.0f, 0.0f};
  return s;
}

// Splinters of ice that tumble out and fall; not a glow, they catch the light.
ParticleSettings Shards() {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = 36;
  s.maxParticles = 36;
  s.lifetime = {0.7f, 1.3f};
  s.speed = {5.0f, 10.0f};
  s.spread = 80.0f;
  s.startSize = {0.12f, 0.22f};
  s.stretch = 0.03f;
  s.additive = false;
  s.startColor = {0.92f, 0.97f, 1.0f, 1.0f};
  s.endColor = {0.75f, 0.88f, 1.0f, 0.0f};
  return s;
}

// A cold haze that spreads along the ground and hangs.
ParticleSettings Mist() {
  ParticleSettings s = ParticleSettings::Dust();
  s.burst = 20;
  s.maxParticles = 20;
  s.lifetime = {2.0f, 3.0f};
  s.speed = {1.0f, 3.0f};
  s.startSize = {2.0f, 3.0f};
  s.endSizeScale = 2.0f;
  s.gravity = 0.0f;
  s.startColor = {0.88f, 0.94f, 1.0f, 0.45f};
  s.endColor = {0.9f, 0.95f, 1.0f, 0.0f};
  return s;
}

}  // namespace

std::vector<BlastLayer> BlastLook(BlastKind kind) {
  const Palette p = PaletteOf(kind);
  std::vector<BlastLayer> layers = {
      {"Smoke", RisingSmoke(p)}, {"Dust", ImpactDust(p)}, {"Core", Core(p)}, {"Sparks", Sparks(p)}, {"Flash", Flash(p)}};
  switch (kind) {
    case BlastKind::kFire:
      // The smoke stays the first layer: it outlives the others.
      layers.front().settings = BurningSmoke(p);
      layers.push_back({"Embers", Embers()});
      layers.push_back({"Glow", BurstOfGlow(p.size)});
      break;
    case BlastKind::kElectric:
      layers.push_back({"Arcs", Arcs()});
      break;
    case BlastKind::kIce:
      layers.push_back({"Shards", Shards()});
      layers.push_back({"Mist", Mist()});
      break;
    case BlastKind::kBig:
      // The smoke stays the first layer: it outlives the others.
      layers.front().settings = CrashSmoke(p);
      layers.push_back({"Debris", Debris()});
      break;
    case BlastKind::kSmall:
      break;
  }
  return layers;
}

std::vector<BlastLayer> HitFlashLook() {
  ParticleSettings halo = BlastFlash(3.5f);
  halo.lifetime = {0.25f, 0.25f};
  halo.startColor = {1.0f, 0.7f, 0.35f, 0.6f};
  halo.endColor = {1.0f, 0.35f, 0.1f, 0.0f};
  ParticleSettings core = BlastFlash(1.6f);
  core.startColor = {1.0f, 1.0f, 0.95f, 1.0f};
  return {{"Halo", halo}, {"Flash", core}};
}

}  // namespace content
