// What the player sees of each trap from the level's camera: every bomb, rocket, ice ball and
// plane, placed where it flies in front of map 0's city, covers enough of a 1280x720 picture to
// read, and drawing it larger has left what its trap strikes with alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/assets.hpp"
#include "content/city_framing.hpp"
#include "content/city_generator.hpp"
#include "content/data_file.hpp"
#include "content/map_settings.hpp"
#include "content/models/bomb_models.hpp"
#include "content/models/ice_ball_model.hpp"
#include "content/models/meteor_models.hpp"
#include "content/models/rocket_model.hpp"
#include "content/models/sky_trap_models.hpp"
#include "content/models/trap_plane_model.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_effect.hpp"

namespace {

using platform::GameObject;
using platform::Vec3;

// The level's camera and picture.
constexpr float kFieldOfView = 50.0f;
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;

// A box on the screen, in pixels.
struct PixelBox {
  float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;

  void Add(platform::Vec2 p) { *this = {std::min(left, p.x), std::max(right, p.x), std::min(low, p.y), std::max(high, p.y)}; }
  [[nodiscard]] float Width() const { return right - left; }
  [[nodiscard]] float Height() const { return high - low; }
};

// The camera that frames map 0, as the level places it.
class LevelCamera {
 public:
  LevelCamera() {
    const content::CityLayout city = content::GenerateCity(
        content::ReadMaps(content::LoadDataFile(content::AssetPath("maps.json"))).front());
    const city::CameraView view = content::FrameCity(city, kFieldOfView, kWidth / kHeight);
    m_clip = glm::perspective(glm::radians(kFieldOfView), kWidth / kHeight, 0.3f, 2000.0f) *
             glm::lookAt(view.position, view.target, Vec3(0.0f, 1.0f, 0.0f));
    platform::Bounds all = city.buildings.front().GetBounds();
    for (const content::BuildingLayout& building : city.buildings) all.Encapsulate(building.GetBounds());
    m_front = {view.target.x, 0.0f, all.Min().z};
    m_right = glm::normalize(glm::cross(view.target - view.position, Vec3(0.0f, 1.0f, 0.0f)));
    m_up = glm::normalize(glm::cross(m_right, view.target - view.position));
  }

  /// The middle of the city's front row at `height` above the ground.
  [[nodiscard]] Vec3 Front(float height) const { return m_front + Vec3(0.0f, height, 0.0f); }

  /// The pixel where `point` shows.
  [[nodiscard]] platform::Vec2 Pixel(Vec3 point) const {
    const platform::Vec4 p = m_clip * platform::Vec4(point, 1.0f);
    return {(0.5f + 0.5f * p.x / p.w) * kWidth, (0.5f + 0.5f * p.y / p.w) * kHeight};
  }

  /// The pixels covered by everything `model` draws: its meshes and its living particles, each a
  /// disc facing the camera.
  [[nodiscard]] PixelBox Covered(const GameObject& model) const {
    PixelBox box;
    std::vector<platform::MeshRenderer*> renderers;
    model.GetComponentsInChildren(renderers);
    for (const platform::MeshRenderer* renderer : renderers) {
      const GameObject& part = renderer->GetGameObject();
      for (const Vec3& p : part.GetComponent<platform::MeshFilter>()->GetMesh()->positions) box.Add(Pixel(part.TransformPoint(p)));
    }
    std::vector<platform::ParticleEffect*> effects;
    model.GetComponentsInChildren(effects);
    for (const platform::ParticleEffect* effect : effects) {
      for (const platform::ParticleEffect::Particle& particle : effect->GetParticles()) {
        const float size = effect->SizeOf(particle);
        for (const Vec3 side : {m_right, -m_right, m_up, -m_up}) box.Add(Pixel(particle.position + size * side));
      }
    }
    return box;
  }

 private:
  platform::Mat4 m_clip{1.0f};
  Vec3 m_front{0.0f};
  Vec3 m_right{1.0f, 0.0f, 0.0f};
  Vec3 m_up{0.0f, 1.0f, 0.0f};
};

class TrapScreenSizeTest;

struct SizeCase {
  const char* name;
  // Makes the model under the pool, shown.
  std::function<GameObject&(TrapScreenSizeTest&)> make;
  // How high in front of the city the player watches it.
  float height;
  // Its rotation there (Euler degrees): the way its trap turns it.
  Vec3 euler;
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class TrapScreenSizeTest : public ::testing::TestWithParam<SizeCase> {
 public:
  TrapScreenSizeTest() {
    content::RegisterBombAndPlaneModels(world.GetResources());
    content::RegisterSkyTrapModels(world.GetResources());
  }

  /// A shown copy of the template at `path` under the pool.
  GameObject& Copy(const char* path) { return *world.InstantiateTemplate(path, &pool); }

  platform::World world;
  GameObject& pool = world.GetActiveScene().CreateObject("Pool");
  const LevelCamera camera;
};

// Fewest pixels a trap's body covers across its narrower side on the screen.
constexpr float kLeastPixels = 10.0f;

TEST_P(TrapScreenSizeTest, ItCoversEnoughOfThePictureToRead) {
  GameObject& model = GetParam().make(*this);
  model.SetActive(true);
  model.SetPosition(camera.Front(GetParam().height));
  model.SetEuler(GetParam().euler);
  for (int frame = 0; frame < 20; ++frame) world.Step(1.0f / 60.0f);
  const PixelBox box = camera.Covered(model);
  EXPECT_GE(std::min(box.Width(), box.Height()), kLeastPixels) << box.Width() << " x " << box.Height() << " pixels";
}

// The traps strike with overlap tests and rays of their own sizes, and scale a meteor's or an ice
// ball's root to give its contact radius: a model drawn larger must grow only its drawn parts.
TEST_P(TrapScreenSizeTest, DrawingItLargerLeavesWhatItStrikesWithAlone) {
  const GameObject& model = GetParam().make(*this);
  EXPECT_EQ(model.GetLocalScale(), Vec3(1.0f));
  std::vector<platform::Collider*> colliders;
  model.GetComponentsInChildren(colliders, true);
  for (const platform::Collider* collider : colliders) {
    SCOPED_TRACE(collider->GetGameObject().GetName());
    EXPECT_TRUE(platform::Approximately(collider->GetGameObject().GetLossyScale(), Vec3(1.0f)));
  }
}

// Falling bombs lie nose down, thrown ones and rockets fly at the city; stuck bombs sit on a
// facade; the bomber flies over the front row toward the city.
INSTANTIATE_TEST_SUITE_P(
    Traps, TrapScreenSizeTest,
    ::testing::Values(
        SizeCase{"DropBomb", [](TrapScreenSizeTest& game) -> GameObject& { return game.Copy(content::kDropBombPath); }, 30.0f,
                 {0.0f, 0.0f, 0.0f}},
        SizeCase{"DropClusterParent",
                 [](TrapScreenSizeTest& game) -> GameObject& { return game.Copy(content::kDropClusterParentBombPath); }, 30.0f,
                 {0.0f, 0.0f, 0.0f}},
        SizeCase{"DropClusterChild", [](TrapScreenSizeTest& game) -> GameObject& { return game.Copy(content::kDropClusterBombPath); },
                 20.0f, {90.0f, 0.0f, 0.0f}},
        SizeCase{"AttachedBomb", [](TrapScreenSizeTest& game) -> GameObject& { return game.Copy(content::kAttachedBombPath); },
                 20.0f, {0.0f, 0.0f, 0.0f}},
        SizeCase{"AttachedClusterParent",
                 [](TrapScreenSizeTest& game) -> GameObject& { return content::BuildAttachedClusterParentBomb(game.pool); }, 30.0f,
                 {0.0f, 0.0f, 0.0f}},
        SizeCase{"AttachedClusterChild",
                 [](TrapScreenSizeTest& game) -> GameObject& { return game.Copy(content::kAttachedClusterBombPath); }, 20.0f,
                 {90.0f, 0.0f, 0.0f}},
        SizeCase{"FireParent", [](TrapScreenSizeTest& game) -> GameObject& { return content::BuildFireParentBomb(game.pool); },
                 20.0f, {10.0f, 0.0f, 0.0f}},
        SizeCase{"FireChild", [](TrapScreenSizeTest& game) -> GameObject& { return game.Copy(content::kFireBombPath); }, 20.0f,
                 {10.0f, 0.0f, 0.0f}},
        SizeCase{"Rocket", [](TrapScreenSizeTest& game) -> GameObject& { return game.Copy(content::kRocketPath); }, 20.0f,
                 {10.0f, 0.0f, 0.0f}},
        SizeCase{"IceBall", [](TrapScreenSizeTest& game) -> GameObject& { return game.Copy(content::kIceBallPath); }, 30.0f,
                 {0.0f, 0.0f, 0.0f}},
        SizeCase{"MeteorsChild", [](TrapScreenSizeTest& game) -> GameObject& { return game.Copy(content::kMeteorsChildPath); },
                 40.0f, {0.0f, 0.0f, 0.0f}},
        SizeCase{"Bomber",
                 [](TrapScreenSizeTest& game) -> GameObject& {
                   return content::BuildTrapPlane(game.pool, content::TrapPlaneKind::kBomber);
                 },
                 45.0f, {0.0f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return std::string(param.param.name); });

}  // namespace
