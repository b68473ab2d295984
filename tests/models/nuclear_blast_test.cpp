// The nuclear blast's layers played out: its shockwave runs along the street as a ring that is seen
// beyond the fireball's edge, and stays bright while it spreads.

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

TEST(NuclearBlastTest, TheShockwaveRingRunsOutBeyondTheFireballAndStaysBright) {
  platform::World world;
  platform::Scene& scene = world.GetActiveScene();
  const BlastLayer& ring = Layer(content::kShockwaveLayer);
  const BlastLayer& fireball = Layer("Fireball");
  ASSERT_TRUE(ring.onGround) << "the ring runs along the street";
  ASSERT_FALSE(fireball.onGround);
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

}  // namespace
