// The sky traps' models where their traps rely on their shape: holes whose disc scale is their
// size, a funnel hanging from the tornado down to the ground, bolts that reach up from the point
// they strike and go dark by themselves, meteors and ice balls that keep the velocity they are
// thrown with, a beam that reaches down from its height, and weather spread over its area.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "models/sky_models_fixture.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"

namespace {

using platform::Bounds;
using platform::GameObject;
using platform::Vec3;
using test_support::DrawnBounds;
using test_support::EffectsIn;
using test_support::SkyModelsTest;
using Make = std::function<GameObject&(SkyModelsTest&)>;

// The smallest and largest X of the particles `object`'s effects have alive.
std::pair<float, float> ParticleSpanX(const GameObject& object) {
  // Starting from the infinities means an object with no live particles returns a reversed span,
  // infinity to minus infinity. That fails both of the comparisons the weather test makes, so an
  // empty effect cannot pass for a wide one.
  float lo = std::numeric_limits<float>::infinity();
  float hi = -lo;
  for (const platform::ParticleEffect* effect : EffectsIn(object)) {
    for (const platform::ParticleEffect::Particle& p : effect->GetParticles()) {
      lo = std::min(lo, p.position.x);
      hi = std::max(hi, p.position.x);
    }
  }
  return {lo, hi};
}

// The way triangle `t` of `mesh` faces, by its winding (what the renderer keeps of it).
Vec3 Facing(const platform::Mesh& mesh, std::size_t t) {
  // The result is not normalised: its length is twice the triangle's area. Callers look only at
  // its sign along a direction, and a triangle without area gives zero, which fails their strict
  // comparisons.
  const Vec3 a = mesh.positions[mesh.indices[3 * t]];
  const Vec3 b = mesh.positions[mesh.indices[3 * t + 1]];
  const Vec3 c = mesh.positions[mesh.indices[3 * t + 2]];
  return glm::cross(b - a, c - a);
}

// --- Holes ----------------------------------------------------------------------------------

struct HoleCase {
  const char* name;
  Make make;
  // The radius the test gives the disc through its scale, as a trap does (0: left as built).
  float givenRadius;
  // The radius the hole should then show.
  float shownRadius;
};

void PrintTo(const HoleCase& c, std::ostream* out) { *out << c.name; }

class HoleTest : public SkyModelsTest, public ::testing::WithParamInterface<HoleCase> {
 protected:
  // Members are built in the order they are declared, after the fixture base. The templates and
  // the pool are therefore ready when the hole is made, and the hole is there when its children
  // are fetched.
  GameObject& hole = GetParam().make(*this);
  GameObject& swirl = *hole.GetChild(0);
  GameObject& disc = *hole.GetChild(1);
};

TEST_P(HoleTest, TheSwirlIsAnEmptyPivotAtTheCentreThatKeepsCapturedDebrisItsSize) {
  EXPECT_EQ(swirl.GetChildCount(), 0u);
  EXPECT_EQ(swirl.GetLocalPosition(), Vec3(0.0f));
  // Debris hung on the pivot takes on its scale, so anything but 1 would resize what the hole
  // captures.
  EXPECT_EQ(swirl.GetLocalScale(), Vec3(1.0f));
  EXPECT_EQ(disc.GetLocalPosition(), Vec3(0.0f));
}

TEST_P(HoleTest, TheDiscScaleShowsTheHolesRadiusFacingTheCamera) {
  const float r = GetParam().givenRadius;
  // The disc's scale is the hole's diameter: for a radius of 3 it is set to 6. The entry and exit
  // holes pass 0 here because their builders were given the radius and must have scaled the disc
  // already.
  if (r > 0.0f) disc.SetLocalScale(Vec3(2.0f * r));
  // Moved off the origin so that the centre checks below show the disc following its root.
  hole.SetPosition({-40.0f, 12.0f, 0.0f});
  // The dark core, the disc's own body, is the hole; its ring, arms and glow reach beyond it.
  const Bounds core = disc.GetComponent<platform::MeshRenderer>()->GetBounds();
  // Extents are half sizes, so they compare with a radius directly. The 2 percent leaves room for
  // a circle made of straight edges: 0.06 for a radius of 3.
  EXPECT_NEAR(core.extents.x, GetParam().shownRadius, 0.02f * GetParam().shownRadius);
  EXPECT_NEAR(core.extents.y, GetParam().shownRadius, 0.02f * GetParam().shownRadius);
  // The disc must stay flat even though the scale above is applied on Z as well: at radius 3 its
  // half thickness has to be under 0.3.
  EXPECT_LT(core.extents.z, 0.1f * GetParam().shownRadius);
  EXPECT_NEAR(core.center.x, -40.0f, 0.02f * GetParam().shownRadius);
  EXPECT_NEAR(core.center.y, 12.0f, 0.02f * GetParam().shownRadius);
  // The same limit for the disc together with what is drawn below it, so no ring or arm sticks out
  // towards the camera.
  EXPECT_LT(DrawnBounds(disc).extents.z, 0.1f * GetParam().shownRadius);
}

// The camera looks along +Z, so a layer shows its front when its triangles face -Z. One wound the
// other way would vanish with back faces culled. The check is made in each mesh's own space.
TEST_P(HoleTest, EveryLayerOfTheDiscFacesTheCamera) {
  std::vector<platform::MeshFilter*> filters;
  disc.GetComponentsInChildren(filters, true);
  // With no meshes found, the loop would pass without testing anything.
  ASSERT_FALSE(filters.empty());
  for (const platform::MeshFilter* filter : filters) {
    const platform::Mesh& mesh = *filter->GetMesh();
    SCOPED_TRACE(filter->GetGameObject().GetName());
    ASSERT_GT(mesh.GetTriangleCount(), 0u);
    for (std::size_t t = 0; t < mesh.GetTriangleCount(); ++t) ASSERT_LT(Facing(mesh, t).z, 0.0f) << "triangle " << t;
  }
}

TEST_P(HoleTest, TheArmsKeepTurningWhateverScaleTheTrapGivesTheDisc) {
  // A scale that differs between axes, as a trap may set. The turning must leave it exactly as it
  // was given.
  const Vec3 scale{4.0f, 4.0f, 1.0f};
  disc.SetLocalScale(scale);
  // Two of the four holes come from builders that leave them hidden until shown, and the frames
  // below need the hole active.
  hole.SetActive(true);
  GameObject& arms = *disc.Find("Arms");
  Frames(10);
  // Taken after ten frames and compared ten frames later, so the test sees the arms still turning
  // and not just a jump when the hole is shown.
  const platform::Quat early = arms.GetLocalRotation();
  Frames(10);
  EXPECT_GT(platform::Angle(early, arms.GetLocalRotation()), 1.0f);
  // The turning belongs to the arms' rotation alone: neither the disc's size nor the arms' own
  // scale may be written along the way.
  EXPECT_EQ(disc.GetLocalScale(), scale);
  EXPECT_EQ(arms.GetLocalScale(), Vec3(1.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Holes, HoleTest,
    ::testing::Values(
        HoleCase{"Pooled", [](SkyModelsTest& game) -> GameObject& { return game.Copy(content::kBlackHolePath); }, 3.0f, 3.0f},
        HoleCase{"FingerLed", [](SkyModelsTest& game) -> GameObject& { return content::BuildBlackHole(game.pool); }, 5.0f, 5.0f},
        HoleCase{"Entry", [](SkyModelsTest& game) -> GameObject& { return content::BuildBlackHoleEntry(game.pool, 2.0f); }, 0.0f,
                 2.0f},
        HoleCase{"Exit", [](SkyModelsTest& game) -> GameObject& { return content::BuildBlackHoleExit(game.pool, 2.5f); }, 0.0f,
                 2.5f}),
    [](const ::testing::TestParamInfo<HoleCase>& param) { return std::string(param.param.name); });

// --- Tornado --------------------------------------------------------------------------------

using TornadoTest = SkyModelsTest;

// The trap sets the tornado's position at the top of the funnel, so the funnel has to reach
// exactly kTornadoHeight below the root. Hanging on the root's axis with no scale of its own, it
// stays centred when the tornado is moved.
TEST_F(TornadoTest, TheFunnelHangsOnTheAxisFromTheTornadoToTheGround) {
  GameObject& tornado = Copy(content::kTornadoPath);
  GameObject& funnel = *tornado.GetChild(0);
  EXPECT_EQ(funnel.GetChildCount(), 0u);
  EXPECT_EQ(funnel.GetLocalScale(), Vec3(1.0f));
  EXPECT_EQ(funnel.GetLocalPosition().x, 0.0f);
  EXPECT_EQ(funnel.GetLocalPosition().z, 0.0f);
  // Set down at the funnel's height, it touches the ground.
  tornado.SetPosition({-30.0f, content::kTornadoHeight, 4.0f});
  // The bounds are in world space: with the root at kTornadoHeight they must run from the ground
  // at 0 up to the root itself.
  const Bounds drawn = DrawnBounds(funnel);
  EXPECT_NEAR(drawn.Min().y, 0.0f, 0.01f);
  EXPECT_NEAR(drawn.Max().y, content::kTornadoHeight, 0.01f);
  EXPECT_NEAR(drawn.center.x, -30.0f, 0.05f);
  EXPECT_NEAR(drawn.center.z, 4.0f, 0.05f);
}

TEST_F(TornadoTest, TheFunnelFacesOutOfItsAxis) {
  const platform::Mesh& mesh = *Copy(content::kTornadoPath).GetChild(0)->GetComponent<platform::MeshFilter>()->GetMesh();
  ASSERT_GT(mesh.GetTriangleCount(), 0u);
  for (std::size_t t = 0; t < mesh.GetTriangleCount(); ++t) {
    const Vec3 a = mesh.positions[mesh.indices[3 * t]];
    // The vertex's offset from the Y axis, with its height dropped, is the way out at that point.
    // A flat lid would fail too, since it faces straight up or down and gives zero, so the funnel
    // is a wall without caps.
    ASSERT_GT(glm::dot(Facing(mesh, t), Vec3(a.x, 0.0f, a.z)), 0.0f) << "triangle " << t;
  }
}

TEST_F(TornadoTest, TheFunnelIsNarrowAtItsFootAndWideUnderTheCloud) {
  const platform::Mesh& mesh = *Copy(content::kTornadoPath).GetChild(0)->GetComponent<platform::MeshFilter>()->GetMesh();
  float foot = 0.0f;
  float top = 0.0f;
  // The mesh hangs down from its origin, so its heights run from -kTornadoHeight to 0. The widest
  // radius is taken within the lowest tenth and within the highest tenth.
  for (const Vec3& p : mesh.positions) {
    const float radius = std::hypot(p.x, p.z);
    if (p.y < -0.9f * content::kTornadoHeight) foot = std::max(foot, radius);
    if (p.y > -0.1f * content::kTornadoHeight) top = std::max(top, radius);
  }
  // Needed by the next check: had no vertex fallen into the lowest tenth, foot would still be 0
  // and almost any top would count as wider.
  EXPECT_GT(foot, 0.0f);
  EXPECT_GT(top, 4.0f * foot);
}

// --- Lightning ------------------------------------------------------------------------------

class BoltTest : public SkyModelsTest, public ::testing::WithParamInterface<bool> {
 protected:
  // A storm's bolt from its template, or the lightning trap's own.
  GameObject& bolt = GetParam() ? Copy(content::kLightningFxPath) : content::BuildLightningBolt(pool);
};

// No frame is stepped here, so the strokes must have their particles the moment the bolt is shown.
TEST_P(BoltTest, ItReachesUpFromThePointItStrikes) {
  bolt.SetActive(false);
  bolt.SetActive(true);
  const GameObject& strokes = *bolt.GetChild(1);
  float reach = 0.0f;
  float drawn = 0.0f;  // height the strokes climb, from the ground to the cloud
  for (std::size_t i = 0; i < strokes.GetChildCount(); ++i) {
    const GameObject& stroke = *strokes.GetChild(i);
    EXPECT_GE(stroke.GetLocalPosition().y, 0.0f) << stroke.GetName();
    reach = std::max(reach, stroke.GetLocalPosition().y);
    const platform::ParticleEffect& effect = *stroke.GetComponent<platform::ParticleEffect>();
    ASSERT_FALSE(effect.GetParticles().empty()) << stroke.GetName();
    // A particle is drawn as a streak along its velocity, and stretch turns speed into length: a
    // speed of 100 with a stretch of 0.05 would be 5 long.
    const Vec3 streak = effect.GetParticles().front().velocity * effect.GetSettings().stretch;
    // The streak must lie along the stroke's own up axis, so turning a stroke turns what it draws.
    EXPECT_LT(platform::Angle(streak, stroke.GetUp()), 1.0f) << stroke.GetName();
    // Adds up how far the strokes climb. Downward ones count as nothing, so they cannot cancel
    // what the others gain.
    drawn += std::max(streak.y, 0.0f);
  }
  // The first check is about where the highest stroke stands, the second about the length drawn.
  // Strokes placed high up but too short to bridge the way would pass the first and fail the
  // second.
  EXPECT_GT(reach, 0.8f * content::kBoltHeight);
  EXPECT_GT(drawn, 0.99f * content::kBoltHeight);
}

TEST_P(BoltTest, ItIsBusyWhileItsFirstChildPlaysThenGoesDarkByItself) {
  bolt.SetActive(false);
  bolt.SetActive(true);
  const platform::ParticleEffect& flash = *bolt.GetChild(0)->GetComponent<platform::ParticleEffect>();
  EXPECT_TRUE(flash.IsPlaying());
  // The limit of 120 frames, two seconds, makes a flash that does not end fail the next line
  // instead of hanging the test.
  for (int frame = 0; frame < 120 && flash.IsPlaying(); ++frame) Frames(1);
  EXPECT_FALSE(flash.IsPlaying());
  // Free again, and nothing of it still shows.
  for (const platform::ParticleEffect* effect : EffectsIn(bolt)) {
    // The first child is what tells whether the bolt is busy, so no other effect may outlast it.
    // One that did would be cut off or start over when the bolt is used again.
    EXPECT_FALSE(effect->IsPlaying()) << effect->GetGameObject().GetName();
  }
  // Hidden and shown again, it strikes again.
  bolt.SetActive(false);
  // Being shown is enough to start the bolt again; nothing calls the effects directly.
  bolt.SetActive(true);
  EXPECT_TRUE(flash.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Bolts, BoltTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Storm" : "Trap"; });

TEST_F(SkyModelsTest, TheViewFlashHangsJustInFrontOfTheCamera) {
  GameObject& camera = pool.CreateChild("Camera");
  const platform::Camera& lens = camera.AddComponent<platform::Camera>();
  GameObject& flash = content::BuildLightningFlash(camera);
  EXPECT_EQ(flash.GetParent(), &camera);
  // Anything nearer than the near clip plane is not drawn, so the flash has to sit beyond it, and
  // on the view axis to be centred in the picture.
  EXPECT_GT(flash.GetLocalPosition().z, lens.GetNearClip());
  EXPECT_EQ(flash.GetLocalPosition().x, 0.0f);
  EXPECT_EQ(flash.GetLocalPosition().y, 0.0f);
}

// --- Meteors and ice balls ------------------------------------------------------------------

struct ThrownCase {
  const char* name;
  Make make;
  // Its drawn body and the radius it should have (0: drawn by effects alone).
  const char* body;
  float radius;
  bool falls;
};

void PrintTo(const ThrownCase& c, std::ostream* out) { *out << c.name; }

class ThrownTest : public SkyModelsTest, public ::testing::WithParamInterface<ThrownCase> {
 protected:
  // Made once the fixture base is complete, so each test gets a fresh object in a world of its
  // own.
  GameObject& thrown = GetParam().make(*this);
};

TEST_P(ThrownTest, ItKeepsTheVelocityItIsThrownWith) {
  const Vec3 start{-20.0f, 80.0f, 10.0f};
  const Vec3 velocity{-15.0f, -20.0f, 4.0f};
  thrown.SetPosition(start);
  thrown.SetActive(true);
  platform::RigidBody& body = *thrown.GetComponent<platform::RigidBody>();
  // The velocity is set once and not renewed, so whatever slows or turns the body during the
  // second that follows shows up in where it ends.
  body.SetVelocity(velocity);
  Frames(60);
  // Sixty frames make one second, so a straight flight ends at (-35, 60, 14). X and Z must match
  // for all cases, while a falling body has to be below 57 on Y.
  const Vec3 straight = start + velocity * (60.0f * kStep);
  EXPECT_NEAR(thrown.GetPosition().x, straight.x, 0.05f);
  EXPECT_NEAR(thrown.GetPosition().z, straight.z, 0.05f);
  if (GetParam().falls) {
    EXPECT_LT(thrown.GetPosition().y, straight.y - 3.0f);  // hail comes down under gravity
  } else {
    EXPECT_NEAR(thrown.GetPosition().y, straight.y, 0.05f);
    EXPECT_TRUE(platform::Approximately(body.GetVelocity(), velocity));
  }
}

TEST_P(ThrownTest, ItIsAsBigAsItsContactRadius) {
  thrown.SetPosition({5.0f, 50.0f, 0.0f});
  // A radius of 0 marks a model made of effects alone. It must have no renderers at all, and the
  // test ends here because there is no named body to measure.
  if (GetParam().radius == 0.0f) {
    std::vector<platform::MeshRenderer*> renderers;
    thrown.GetComponentsInChildren(renderers, true);
    EXPECT_TRUE(renderers.empty());
    return;
  }
  // Extents are half sizes and stand for the radius on each axis. For the meteor of radius 4 they
  // may lie between 3.2 and 4.8, which allows an uneven surface yet keeps what is seen close to
  // what hits.
  const Bounds drawn = DrawnBounds(*thrown.Find(GetParam().body));
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_GT(drawn.extents[axis], 0.8f * GetParam().radius);
    EXPECT_LT(drawn.extents[axis], 1.2f * GetParam().radius);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Thrown, ThrownTest,
    ::testing::Values(
        ThrownCase{"Meteor", [](SkyModelsTest& game) -> GameObject& { return content::BuildMeteor(game.pool, 4.0f); }, "Rock",
                   4.0f, false},
        ThrownCase{"MeteorParent", [](SkyModelsTest& game) -> GameObject& { return content::BuildMeteorParent(game.pool); }, "",
                   0.0f, false},
        ThrownCase{"MeteorsChild", [](SkyModelsTest& game) -> GameObject& { return game.Copy(content::kMeteorsChildPath); },
                   "Rock", content::kMeteorChildRadius, false},
        ThrownCase{"IceBall", [](SkyModelsTest& game) -> GameObject& { return game.Copy(content::kIceBallPath); }, "Ice",
                   content::kIceBallRadius, true}),
    [](const ::testing::TestParamInfo<ThrownCase>& param) { return std::string(param.param.name); });

TEST_F(SkyModelsTest, TheParentMeteorsFireFollowsItsFlattenedLaunchScale) {
  GameObject& meteor = content::BuildMeteorParent(pool);
  meteor.SetPosition({-40.0f, 60.0f, 0.0f});
  // A launch scale of zero on Z is the hard case: dividing by it anywhere would give infinite or
  // NaN positions, which the loop below rules out.
  meteor.SetLocalScale({3.0f, 3.0f, 0.0f});
  meteor.SetActive(true);
  Frames(10);
  const platform::ParticleEffect& core = *meteor.GetChild(0)->GetComponent<platform::ParticleEffect>();
  ASSERT_FALSE(core.GetParticles().empty());
  float spread = 0.0f;
  for (const platform::ParticleEffect::Particle& p : core.GetParticles()) {
    const Vec3 offset = p.position - meteor.GetPosition();
    ASSERT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(offset.z));
    // With Z flattened, the fire must stay close to the plane of the meteor while it spreads on X
    // with the scale of 3.
    EXPECT_LT(std::abs(offset.z), 0.5f);
    spread = std::max(spread, std::abs(offset.x));
  }
  // Beyond what the fire fills at scale 1.
  EXPECT_GT(spread, 1.0f);
}

// --- Laser ----------------------------------------------------------------------------------

TEST_F(SkyModelsTest, TheLaserStandsAtItsHeightAndReachesDownToItsParent) {
  constexpr float kHeight = 50.0f;
  GameObject& holder = pool.CreateChild("Laser");
  holder.SetPosition({-50.0f, 0.0f, 5.0f});
  GameObject& beam = content::BuildLaserBeam(holder, kHeight);
  // The beam's root is at the top, 50 above its holder, so what it draws has to hang down from
  // there.
  EXPECT_EQ(beam.GetPosition(), Vec3(-50.0f, kHeight, 5.0f));
  for (const char* column : {"Core", "Halo"}) {
    const Bounds drawn = DrawnBounds(*beam.Find(column));
    EXPECT_NEAR(drawn.Min().y, 0.0f, 0.01f) << column;
    EXPECT_NEAR(drawn.Max().y, kHeight, 0.01f) << column;
  }
  // The effects at the foot must land exactly on the holder, which puts them 50 below the beam's
  // root.
  for (const char* foot : {"Sparks", "Glow"}) EXPECT_EQ(beam.Find(foot)->GetPosition(), Vec3(-50.0f, 0.0f, 5.0f)) << foot;
  const platform::ParticleSettings& stream = beam.Find("Stream")->GetComponent<platform::ParticleEffect>()->GetSettings();
  EXPECT_LT(stream.direction.y, 0.0f);
  // Speed times lifetime is how far a particle gets, so the stream runs out at the ground: 100 a
  // second for half a second would cover the 50. Changing either value, or the beam's height,
  // means changing the others with it.
  EXPECT_NEAR(stream.speed.y * stream.lifetime.y, kHeight, 0.5f);
}

// --- Weather --------------------------------------------------------------------------------

// The box a storm's bolts or hail, or a quake's blasts, are drawn from.
Bounds Area() { return Bounds::FromMinMax({-90.0f, 0.0f, 0.0f}, {-10.0f, 20.0f, 20.0f}); }
// Well above the area's top at 20, so there is room between the clouds and the area.
constexpr float kCloudHeight = 45.0f;

// Fixes the cloud height so that the storms have the same signature as the quake's builder and fit
// into one table.
GameObject& Thunderstorm(GameObject& parent, const Bounds& area) {
  return content::BuildThunderstorm(parent, area, kCloudHeight);
}
GameObject& Hailstorm(GameObject& parent, const Bounds& area) { return content::BuildHailstorm(parent, area, kCloudHeight); }

struct WeatherCase {
  const char* name;
  std::function<GameObject&(GameObject&, const Bounds&)> build;
  // Whether it hangs at the clouds' height; otherwise it stands on the ground.
  bool clouds;
};

void PrintTo(const WeatherCase& c, std::ostream* out) { *out << c.name; }

class WeatherTest : public SkyModelsTest, public ::testing::WithParamInterface<WeatherCase> {
 protected:
  // Has to be declared before the weather, whose initialiser reads it: members are built in order
  // of declaration.
  const Bounds area = Area();
  GameObject& weather = GetParam().build(pool, area);
};

TEST_P(WeatherTest, ItStandsOverItsAreaAndSpreadsOverAllOfIt) {
  // For this area that is (-50, 45, 10) under the clouds, or (-50, 0, 10) on the ground.
  EXPECT_EQ(weather.GetPosition(), Vec3(area.center.x, GetParam().clouds ? kCloudHeight : 0.0f, area.center.z));
  weather.SetActive(true);
  // Half a second gives the effects time to put out particles across the area.
  Frames(30);
  const auto [lo, hi] = ParticleSpanX(weather);
  // The area is 80 wide, so a fifth of it is 16: some particle must be left of -74 and another
  // right of -26. Effects bunched at the centre fail both.
  EXPECT_LT(lo, area.Min().x + 0.2f * area.Size().x);
  EXPECT_GT(hi, area.Max().x - 0.2f * area.Size().x);
}

INSTANTIATE_TEST_SUITE_P(Weather, WeatherTest,
                         ::testing::Values(WeatherCase{"Thunderstorm", Thunderstorm, true},
                                           WeatherCase{"Hailstorm", Hailstorm, true},
                                           WeatherCase{"Earthquake", content::BuildQuakeEffect, false}),
                         [](const ::testing::TestParamInfo<WeatherCase>& param) { return std::string(param.param.name); });

TEST_F(SkyModelsTest, StormCloudsCoverTheAreaAndWhatFallsFromThemReachesTheGround) {
  const Bounds area = Area();
  for (const auto build : {Thunderstorm, Hailstorm}) {
    const GameObject& storm = build(pool, area);
    SCOPED_TRACE(storm.GetName());
    const Bounds clouds = DrawnBounds(*storm.GetChild(0));
    EXPECT_LE(clouds.Min().x, area.Min().x);
    EXPECT_GE(clouds.Max().x, area.Max().x);
    // The underside of the clouds has to clear the whole area, not just its centre.
    EXPECT_GT(clouds.Min().y, area.Max().y);
    const GameObject& falling = *storm.GetChild(1);
    const platform::ParticleSettings& fall = falling.GetComponent<platform::ParticleEffect>()->GetSettings();
    EXPECT_LT(fall.direction.y, 0.0f);
    // Measured from the settings instead of by stepping frames. The distance a particle covers
    // must be at least the emitter's height above the ground at 0: falling from 45 at a speed of
    // 30 it would have to live 1.5 seconds, or it would vanish in the air.
    EXPECT_GE(fall.speed.y * fall.lifetime.y, falling.GetPosition().y);
  }
}

}  // namespace
