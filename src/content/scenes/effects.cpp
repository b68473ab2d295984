#include "content/scenes/effects.hpp"

#include <functional>
#include <vector>

#include "content/models/effect_looks.hpp"
#include "content/models/blast_layers.hpp"
#include "content/models/blast_looks.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/render/particle_effect.hpp"
#include "platform/render/point_light.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::ParticleSettings;

ParticleSettings FloorDust() {
  ParticleSettings s = ParticleSettings::Dust();
  s.burst = 60;
  s.radius = 3.0f;
  s.startSize = {1.5f, 2.5f};
  return s;
}

// Dust pushed out flat along the ground from under a floor that lands.
ParticleSettings LandingDust() {
  ParticleSettings s = ParticleSettings::Dust();
  s.burst = 30;
  s.maxParticles = 30;
  s.spread = 90.0f;
  s.spreadInner = 75.0f;
  s.speed = {4.0f, 8.0f};
  s.radius = 2.0f;
  s.startSize = {1.2f, 2.2f};
  s.endSizeScale = 3.0f;
  return s;
}

ParticleSettings HitDebris() {
  ParticleSettings s = ParticleSettings::Sparks();
  s.burst = 40;
  s.startColor = {0.75f, 0.70f, 0.62f, 1.0f};
  s.endColor = {0.55f, 0.50f, 0.45f, 0.0f};
  s.startSize = {0.1f, 0.2f};
  s.additive = false;
  return s;
}

// An effect whose first child carries a second layer of it (fire with smoke over it).
void TwoLayers(GameObject& root, const ParticleSettings& first, const ParticleSettings& second, float secondHeight) {
  root.AddComponent<platform::ParticleEffect>(first);
  GameObject& child = root.CreateChild("Layer");
  child.SetLocalPosition({0.0f, secondHeight, 0.0f});
  child.AddComponent<platform::ParticleEffect>(second);
}

// An effect of several layers: the first, the longest lived, on the root (the pools ask it whether
// the copy is still busy), the others on children of their own; those that run along the ground
// go under the root's "Ground" child, which the trap sets down on the street.
void Layered(GameObject& root, const std::vector<BlastLayer>& layers) {
  root.AddComponent<platform::ParticleEffect>(layers.front().settings);
  GameObject* ground = nullptr;
  for (std::size_t i = 1; i < layers.size(); ++i) {
    const BlastLayer& layer = layers[i];
    if (layer.onGround && ground == nullptr) ground = &root.CreateChild(kGroundLayers);
    (layer.onGround ? *ground : root).CreateChild(layer.name).AddComponent<platform::ParticleEffect>(layer.settings);
  }
}

// The light an effect casts on the walls and the street around it.
struct Glow {
  platform::Vec3 color;
  float intensity;
  float range;
  // Seconds a flash takes to fade; 0 for a fire that shines while it burns.
  float fade;
};

constexpr Glow kFireGlow{{1.0f, 0.55f, 0.2f}, 1.6f, 14.0f, 0.0f};
constexpr Glow kSmallFlash{{1.0f, 0.75f, 0.45f}, 3.0f, 14.0f, 0.5f};
constexpr Glow kBigFlash{{1.0f, 0.7f, 0.4f}, 3.5f, 24.0f, 0.8f};
constexpr Glow kFireFlash{{1.0f, 0.5f, 0.15f}, 3.0f, 18.0f, 1.0f};
constexpr Glow kElectricFlash{{0.6f, 0.75f, 1.0f}, 3.0f, 16.0f, 0.3f};
constexpr Glow kIceFlash{{0.6f, 0.85f, 1.0f}, 3.0f, 16.0f, 0.5f};
constexpr Glow kNuclearFlash{{1.0f, 0.85f, 0.6f}, 4.0f, 70.0f, 2.5f};

// `build`, and a light of `glow` on the effect's root.
std::function<void(GameObject&)> Glowing(std::function<void(GameObject&)> build, Glow glow) {
  return [build = std::move(build), glow](GameObject& root) {
    build(root);
    auto& light = root.AddComponent<platform::PointLight>();
    light.SetColor(glow.color);
    light.SetIntensity(glow.intensity);
    light.SetRange(glow.range);
    light.SetFade(glow.fade);
  };
}

struct Template {
  const char* name;
  std::function<void(GameObject&)> build;
  int pool;
};

const std::vector<Template>& Templates() {
  static const std::vector<Template> templates = {
      {"Floor Dust", [](GameObject& root) { root.AddComponent<platform::ParticleEffect>(FloorDust()); }, 10},
      {"Floor Hit", [](GameObject& root) { TwoLayers(root, HitDebris(), ParticleSettings::Dust(), 0.0f); }, 10},
      {"Trap Blast", Glowing([](GameObject& root) { Layered(root, BlastLook(BlastKind::kSmall)); }, kSmallFlash), 6},
      {"Plane Blast",
       Glowing([](GameObject& root) { TwoLayers(root, BlastFire(1.5f), BlastFlash(2.0f), 0.0f); }, kSmallFlash), 16},
      {"Smoke", [](GameObject& root) { root.AddComponent<platform::ParticleEffect>(OneShotSmoke()); }, 4},
      {"Hit Flash", [](GameObject& root) { Layered(root, HitFlashLook()); }, 10},
      {"Building Fire",
       Glowing(
           [](GameObject& root) {
             TwoLayers(root, ParticleSettings::Fire(), ParticleSettings::Smoke(), 2.5f);
             root.CreateChild("Glow").AddComponent<platform::ParticleEffect>(FireGlow(12.0f));
           },
           kFireGlow),
       12},
      {"Big Blast", Glowing([](GameObject& root) { Layered(root, BlastLook(BlastKind::kBig)); }, kBigFlash), 4},
      // One for each of the fire bomb's children, whose smoke lingers.
      {"Fire Blast", Glowing([](GameObject& root) { Layered(root, BlastLook(BlastKind::kFire)); }, kFireFlash), 10},
      {"Electric Blast",
       Glowing([](GameObject& root) { Layered(root, BlastLook(BlastKind::kElectric)); }, kElectricFlash), 6},
      {"Ice Blast", Glowing([](GameObject& root) { Layered(root, BlastLook(BlastKind::kIce)); }, kIceFlash), 8},
      {"Landing Dust", [](GameObject& root) { root.AddComponent<platform::ParticleEffect>(LandingDust()); }, 8},
  };
  return templates;
}

}  // namespace

void RegisterEffects(platform::Resources& resources) {
  for (const Template& effect : Templates()) resources.RegisterTemplate(std::string("FX/") + effect.name, effect.build);
  // One of a kind, kept by its trap rather than pooled.
  resources.RegisterTemplate(kNuclearBlastPath,
                             Glowing([](GameObject& root) { Layered(root, NuclearBlastLayers()); }, kNuclearFlash));
}

const std::vector<EffectPool>& EffectPools() {
  static const std::vector<EffectPool> pools = [] {
    std::vector<EffectPool> list;
    for (const Template& effect : Templates()) list.push_back({effect.name, effect.pool});
    return list;
  }();
  return pools;
}

}  // namespace content
