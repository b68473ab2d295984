// The nuclear blast's layers played out: its shockwave runs along the street and round the burst
// as rings that are seen beyond the fireball's edge and stay bright while they spread; its cloud
// is a mushroom, a cap wider than its stem and over it, lit on top and dark under, glowing at
// first and cooling to smoke.

#include "content/models/blast_layers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/render/particle_effect.hpp"

namespace {

using content::BlastLayer;
using platform::ParticleEffect;

constexpr float kDt = 1.0f / 60.0f;

const BlastLayer& Layer(const std::string& name) {
  static const std::vector<BlastLayer> layers = content::NuclearBlastLayers();
  const auto it = std::find_if(layers.begin(), layers.end(), [&](const BlastLayer& l) { return name == l.name; });
  if (it == layers.end()) throw std::runtime_error("no layer " + name);
  return *it;
}

// Distance along the ground from where the blast went off.
float Across(const ParticleEffect::Particle& p) { return std::hypot(p.position.x, p.position.z); }

// Along the street, and round the burst, where it shows over the roofs of a tall city.
TEST(NuclearBlastTest, TheShockwaveRingsRunOutBeyondTheFireballAndStayBright) {
  const struct {
    const char* layer;
    bool onGround;
  } rings[] = {{content::kShockwaveLayer, true}, {content::kShockFrontLayer, false}};
  const BlastLayer& fireball = Layer("Fireball");
  ASSERT_FALSE(fireball.onGround);
  for (const auto& c : rings) {
    SCOPED_TRACE(c.layer);
    const BlastLayer& ring = Layer(c.layer);
    ASSERT_EQ(ring.onGround, c.onGround);
    platform::World world;
    platform::Scene& scene = world.GetActiveScene();
    const ParticleEffect& wave = scene.CreateObject("Shockwave").AddComponent<ParticleEffect>(ring.settings);
    const ParticleEffect& ball = scene.CreateObject("Fireball").AddComponent<ParticleEffect>(fireball.settings);
    float lastInner = 0.0f;
    float elapsed = 0.0f;
    // From half a second on, while the fireball still burns, and until the ring is about to go.
    for (const float at : {0.5f, 0.8f, 1.1f, 1.4f}) {
      SCOPED_TRACE(at);
      for (; elapsed < at; elapsed += kDt) world.Step(kDt);
      ASSERT_FALSE(wave.GetParticles().empty());
      ASSERT_FALSE(ball.GetParticles().empty()) << "the fireball burns as long as the ring is checked against it";
      float inner = std::numeric_limits<float>::max();
      float faintest = 1.0f;
      for (const ParticleEffect::Particle& p : wave.GetParticles()) {
        inner = std::min(inner, Across(p) - wave.SizeOf(p));
        faintest = std::min(faintest, wave.ColorOf(p).a);
      }
      float outer = 0.0f;
      for (const ParticleEffect::Particle& p : ball.GetParticles()) outer = std::max(outer, Across(p) + ball.SizeOf(p));
      EXPECT_GT(inner, outer) << "every puff of the ring lies wholly outside the fireball";
      EXPECT_GT(inner, lastInner) << "the ring keeps spreading";
      EXPECT_GE(faintest, 0.1f) << "the ring is still seen";
      lastInner = inner;
    }
  }
}

// Brightness of a colour as the eye sees it.
float Luma(platform::Vec4 color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }
// How far a colour leans to the fire's orange rather than to grey.
float Warmth(platform::Vec4 color) { return color.r - color.b; }

// What one layer of the cloud looks like at a moment: how high its puffs hang on average, how
// far the widest reaches out from the cloud's middle, how bright and how warm it is.
struct Puffs {
  float height = 0.0f;
  float reach = 0.0f;
  float luma = 0.0f;
  float warmth = 0.0f;
};

Puffs Measure(const ParticleEffect& layer, platform::Vec2 middle) {
  Puffs m;
  for (const ParticleEffect::Particle& p : layer.GetParticles()) {
    m.height += p.position.y;
    m.luma += Luma(layer.ColorOf(p));
    m.warmth += Warmth(layer.ColorOf(p));
    m.reach = std::max(m.reach, std::hypot(p.position.x - middle.x, p.position.z - middle.y) + layer.SizeOf(p));
  }
  const auto count = static_cast<float>(std::max<std::size_t>(layer.GetParticles().size(), 1));
  m.height /= count;
  m.luma /= count;
  m.warmth /= count;
  return m;
}

TEST(NuclearBlastTest, TheCloudIsAMushroomLitOnTopThatCools) {
  platform::World world;
  platform::Scene& scene = world.GetActiveScene();
  const ParticleEffect& stem = scene.CreateObject("Stem").AddComponent<ParticleEffect>(Layer(content::kStemLayer).settings);
  const ParticleEffect& dome = scene.CreateObject("Dome").AddComponent<ParticleEffect>(Layer(content::kCapDomeLayer).settings);
  const ParticleEffect& rim = scene.CreateObject("Rim").AddComponent<ParticleEffect>(Layer(content::kCapRimLayer).settings);
  world.Step(kDt);
  const float hot = Measure(dome, {0.0f, 0.0f}).warmth;
  float elapsed = kDt;
  // Once the stem has been fed (two and a half seconds), until the cloud starts to thin out.
  for (const float at : {3.0f, 5.0f, 8.0f}) {
    SCOPED_TRACE(at);
    for (; elapsed < at; elapsed += kDt) world.Step(kDt);
    ASSERT_FALSE(stem.GetParticles().empty());
    ASSERT_FALSE(dome.GetParticles().empty());
    ASSERT_FALSE(rim.GetParticles().empty());
    // The middle is where the stem stands, drifted with the wind like the rest.
    platform::Vec2 middle{0.0f};
    for (const ParticleEffect::Particle& p : stem.GetParticles()) middle += platform::Vec2(p.position.x, p.position.z);
    middle /= static_cast<float>(stem.GetParticles().size());
    const Puffs column = Measure(stem, middle);
    const Puffs top = Measure(dome, middle);
    const Puffs under = Measure(rim, middle);
    EXPECT_GT(under.reach, 2.5f * column.reach) << "the cap spreads far wider than its stem";
    EXPECT_GT(under.reach, top.reach) << "the rim rolls out past the dome";
    EXPECT_GT(under.height, column.height) << "the cap rides over its stem";
    EXPECT_GT(top.height, under.height) << "the dome tops the rim";
    EXPECT_GT(top.luma, 1.4f * under.luma) << "the cap is lit on top and dark underneath";
    EXPECT_LT(top.warmth, 0.5f * hot) << "the fire's orange has cooled to the smoke's grey-brown";
  }
}

}  // namespace
