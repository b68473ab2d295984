// The looks of the traps' blasts: every kind has the layers of a blast, its smoke rises and fades,
// the layer the pools ask is the longest lived, and each kind keeps its own colour and extras.

#include "content/models/blast_looks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using content::BlastKind;
using content::BlastLayer;
using platform::ParticleSettings;
using platform::Vec4;

// Returns a pointer into the given vector, or null when no layer has the name. The pointer is good
// only while that vector lives, so callers keep the vector or copy the settings within the same
// expression.
const BlastLayer* Find(const std::vector<BlastLayer>& layers, const std::string& name) {
  const auto it = std::find_if(layers.begin(), layers.end(), [&](const BlastLayer& l) { return name == l.name; });
  return it == layers.end() ? nullptr : &*it;
}

// Longest a particle of the layer can be seen after the effect starts.
float LastsFor(const ParticleSettings& s) { return s.duration + s.lifetime.y; }

// One row for each kind of blast. The extras are the layers it has beyond the five that all the
// kinds share.
struct Look {
  const char* what;
  BlastKind kind;
  std::vector<std::string> extras;
  std::function<bool(Vec4)> hue;  // what the core's colour at birth must be
};

// Built on the first call and kept, so the reference stays valid for the whole run. The ice rule
// asks for a pale colour: blue leads, but red must still be above 0.7, while the electric rule
// only asks that blue beat the other two.
const std::vector<Look>& Looks() {
  static const std::vector<Look> looks = {
      {"small", BlastKind::kSmall, {}, [](Vec4 c) { return c.r > c.b; }},
      {"big", BlastKind::kBig, {"Debris"}, [](Vec4 c) { return c.r > c.b; }},
      {"fire", BlastKind::kFire, {"Embers", "Glow"}, [](Vec4 c) { return c.r > c.g && c.g > c.b; }},
      {"electric", BlastKind::kElectric, {"Arcs"}, [](Vec4 c) { return c.b > c.r && c.b > c.g; }},
      {"ice", BlastKind::kIce, {"Shards", "Mist"}, [](Vec4 c) { return c.b >= c.g && c.g >= c.r && c.r > 0.7f; }},
  };
  return looks;
}

TEST(BlastLooksTest, EveryKindHasTheLayersOfABlastAndItsOwn) {
  for (const Look& look : Looks()) {
    SCOPED_TRACE(look.what);
    const std::vector<BlastLayer> layers = content::BlastLook(look.kind);
    std::vector<std::string> names = {"Flash", "Core", "Smoke", "Sparks", "Dust"};
    names.insert(names.end(), look.extras.begin(), look.extras.end());
    // An equal count together with each name being found means that the layers are exactly these,
    // with no extra and no duplicate. Fire, for example, must have 5 + 2 = 7.
    EXPECT_EQ(layers.size(), names.size()) << "no layer beyond the blast's and the kind's own";
    for (const std::string& name : names) EXPECT_NE(Find(layers, name), nullptr) << name;
    for (const BlastLayer& layer : layers) {
      // The order of the layers matters here: the first must last at least as long as any other,
      // or a copy could be taken for free while part of it still shows.
      EXPECT_LE(LastsFor(layer.settings), LastsFor(layers.front().settings))
          << layer.name << " outlives the first layer, which the pools ask whether the copy is busy";
      EXPECT_FALSE(layer.settings.looping) << layer.name << ": a blast goes off once";
      EXPECT_EQ(layer.settings.endColor.a, 0.0f) << layer.name << " fades out";
    }
  }
}

TEST(BlastLooksTest, SmokeRisesAndFadesAndEachKindKeepsItsColour) {
  for (const Look& look : Looks()) {
    SCOPED_TRACE(look.what);
    // Held in a local because smoke and core point into it.
    const std::vector<BlastLayer> layers = content::BlastLook(look.kind);
    const BlastLayer* smoke = Find(layers, "Smoke");
    const BlastLayer* core = Find(layers, "Core");
    ASSERT_NE(smoke, nullptr);
    ASSERT_NE(core, nullptr);
    // Positive gravity lifts particles in these settings and negative gravity pulls them down.
    EXPECT_GT(smoke->settings.gravity, 0.0f) << "smoke rises";
    EXPECT_GT(smoke->settings.startColor.a, smoke->settings.endColor.a) << "smoke thins out";
    EXPECT_GT(smoke->settings.endSizeScale, 1.0f) << "smoke spreads";
    EXPECT_TRUE(look.hue(core->settings.startColor)) << "core colour " << core->settings.startColor.r << " "
                                                     << core->settings.startColor.g << " " << core->settings.startColor.b;
    EXPECT_TRUE(core->settings.additive) << "the core glows";
  }
}

TEST(BlastLooksTest, ABigBlastOutgrowsASmallOne) {
  // Returns the settings by value, so they outlive the temporary vector that Find points into.
  const auto core = [](BlastKind kind) { return Find(content::BlastLook(kind), "Core")->settings; };
  EXPECT_GT(core(BlastKind::kBig).startSize.x, core(BlastKind::kSmall).startSize.x);
  EXPECT_GT(Find(content::BlastLook(BlastKind::kBig), "Dust")->settings.burst,
            Find(content::BlastLook(BlastKind::kSmall), "Dust")->settings.burst);
}

TEST(BlastLooksTest, AFireSmokesOnAfterEveryOtherBlastHasCleared) {
  const ParticleSettings fire = Find(content::BlastLook(BlastKind::kFire), "Smoke")->settings;
  for (const Look& look : Looks()) {
    // The comparisons are strict, so fire would fail against itself.
    if (look.kind == BlastKind::kFire) continue;
    SCOPED_TRACE(look.what);
    const ParticleSettings other = Find(content::BlastLook(look.kind), "Smoke")->settings;
    // The duration is compared alone as well as within LastsFor, so longer-lived particles by
    // themselves are not enough: the fire must also go on emitting for longer.
    EXPECT_GT(fire.duration, other.duration) << "the burning spot goes on smoking";
    EXPECT_GT(LastsFor(fire), LastsFor(other));
    // Gravity times the longest lifetime serves as a measure of the climb. With 2 and 3 it gives
    // 6, which beats a stronger lift of 4 over a lifetime of 1.
    EXPECT_GT(fire.gravity * fire.lifetime.y, other.gravity * other.lifetime.y) << "the fire's smoke climbs higher";
  }
}

// A crash smokes on longer than a bomb, and throws out dark pieces that fall back.
TEST(BlastLooksTest, ACrashLeavesASmokeColumnAndFallingDebris) {
  // The crash is the big blast and the bomb it is compared with is the small one.
  const std::vector<BlastLayer> crash = content::BlastLook(BlastKind::kBig);
  const ParticleSettings smoke = Find(crash, "Smoke")->settings;
  const ParticleSettings bomb = Find(content::BlastLook(BlastKind::kSmall), "Smoke")->settings;
  EXPECT_GT(LastsFor(smoke), LastsFor(bomb));
  EXPECT_GT(smoke.gravity * smoke.lifetime.y, bomb.gravity * bomb.lifetime.y) << "the crash's smoke climbs higher";
  const ParticleSettings debris = Find(crash, "Debris")->settings;
  EXPECT_LT(debris.gravity, 0.0f);
  EXPECT_FALSE(debris.additive) << "wreckage does not glow";
  // The three channels together stay below 1, so on average each is under a third of full
  // brightness.
  EXPECT_LT(debris.startColor.r + debris.startColor.g + debris.startColor.b, 1.0f) << "wreckage is dark";
}

// The sign of the gravity tells the two extras apart: embers need it above zero and shards below.
TEST(BlastLooksTest, EmbersFloatUpWhileShardsFall) {
  EXPECT_GT(Find(content::BlastLook(BlastKind::kFire), "Embers")->settings.gravity, 0.0f);
  EXPECT_LT(Find(content::BlastLook(BlastKind::kIce), "Shards")->settings.gravity, 0.0f);
  EXPECT_FALSE(Find(content::BlastLook(BlastKind::kIce), "Shards")->settings.additive) << "ice catches light, it does not glow";
}

TEST(BlastLooksTest, TheHitFlashHasAWhiteCoreInAWarmHalo) {
  const std::vector<BlastLayer> layers = content::HitFlashLook();
  const BlastLayer* core = Find(layers, "Flash");
  const BlastLayer* halo = Find(layers, "Halo");
  ASSERT_NE(core, nullptr);
  ASSERT_NE(halo, nullptr);
  EXPECT_GT(halo->settings.startSize.x, core->settings.startSize.x);
  // Asked of whichever layer comes first, without naming it: it must last at least as long as the
  // core.
  EXPECT_GE(LastsFor(layers.front().settings), LastsFor(core->settings));
  EXPECT_GT(halo->settings.startColor.r, halo->settings.startColor.b);
  // Blue must reach nine tenths of red, so a core with red at 1.0 needs blue of at least 0.9. The
  // halo only has to have more red than blue.
  EXPECT_GE(core->settings.startColor.b, 0.9f * core->settings.startColor.r) << "white, not tinted";
}

}  // namespace
