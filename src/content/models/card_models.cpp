/*
 * Turns trap controller names and city layouts into poses for the shop's cards, each a function
 * that puts a model under a studio object plus the shot that views it. Making a pose builds no
 * model: the building waits inside the function until someone calls it with a studio. Trap poses
 * sit in one table filled on first use, and a name missing from it gets a plain box; map poses are
 * made afresh for each city. The last function collects both kinds in the order of its inputs and
 * hands them on with the studio.
 */
#include "content/models/card_models.hpp"

#include <functional>
#include <unordered_map>
#include <vector>

#include "content/models/black_hole_models.hpp"
#include "content/models/city_model.hpp"
#include "content/models/bomb_models.hpp"
#include "content/models/ice_ball_model.hpp"
#include "content/models/laser_model.hpp"
#include "content/models/meteor_models.hpp"
#include "content/models/monster_models.hpp"
#include "content/models/rocket_model.hpp"
#include "content/models/shape_kit.hpp"
#include "content/models/storm_models.hpp"
#include "content/models/tornado_model.hpp"
#include "content/models/trap_plane_model.hpp"
#include "content/models/ufo_model.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;
using Model = ui::CardPictures::Model;

// Seen from the front, a little from the side and above.
constexpr Vec3 kFrontView{0.55f, -0.4f, 1.0f};
// Seen from the front and well above: flat things (holes, clouds) show their faces.
constexpr Vec3 kHighView{0.25f, -1.0f, 0.6f};
// Seen from its side: long things lying along Z.
constexpr Vec3 kSideView{1.0f, -0.35f, 0.25f};
// The storms' clouds over a small patch of city.
const platform::Bounds kStormArea{Vec3(0.0f), Vec3(8.0f, 1.0f, 8.0f)};
// The clouds and what falls from them are both placed from this height, so raising it moves them
// together; the bolt has a fixed drop of 5.5, though, and would then end above the ground.
constexpr float kCloudHeight = 6.0f;

// The closure keeps the bare pointer, not a copy of the text, so `path` must outlive the pose;
// string constants such as kAttachedBombPath do.
Model Template(const char* path) {
  return [path](GameObject& studio) { return studio.GetWorld().GetResources().LoadTemplate(path); };
}

// A model built for its picture under a holder of its own, shown (the models are built hidden,
// as the traps keep them until used); the studio above keeps it out of the game.
Model Built(std::function<GameObject&(GameObject&)> build) {
  return [build = std::move(build)](GameObject& studio) {
    GameObject& holder = studio.CreateChild("Icon");
    // Shows just the object `build` returns. A builder that returns the holder itself has to show
    // its hidden parts on its own, as the storm and meteor icons do.
    build(holder).SetActive(true);
    // The holder, not the built part, is the model, so siblings that a builder adds beside each
    // other all belong to the picture.
    return &holder;
  };
}

// A zigzag bolt from `top` down to the ground, yellow-white.
void AddBolt(std::vector<Solid>& solids, Vec3 top) {
  const Vec3 bolt{1.0f, 0.95f, 0.55f};
  const Vec3 points[] = {top, top + Vec3(1.2f, -2.0f, 0.0f), top + Vec3(-0.4f, -3.2f, 0.0f), top + Vec3(0.9f, -5.5f, 0.0f)};
  // Four points give three tubes. Each narrows from 0.32 to 0.22 and the next starts wide again,
  // which marks the bends.
  for (std::size_t i = 0; i + 1 < std::size(points); ++i) solids.push_back(Tube(points[i], points[i + 1], 0.32f, 0.22f, bolt, 6));
}

GameObject& BuildLightningIcon(GameObject& root) {
  std::vector<Solid> solids;
  const Vec3 cloud{0.30f, 0.32f, 0.40f};
  // The height follows x, so the cloud slants: its balls sit at 5.88, 6.2 and 6.54.
  for (const float x : {-1.6f, 0.0f, 1.7f}) solids.push_back(Ball({x, 6.2f + 0.2f * x, 0.0f}, {1.7f, 1.1f, 1.2f}, cloud));
  // The top lies inside the middle ball, whose underside is at 5.1, so the bolt comes out of the
  // cloud without a gap.
  AddBolt(solids, {0.0f, 5.4f, -0.6f});
  return AddSolids(root, "Bolt", solids);
}

GameObject& BuildQuakeIcon(GameObject& root) {
  // Two halves of a ground slab tipped apart over a dark crack, a tower leaning on one.
  const Vec3 earth{0.55f, 0.42f, 0.28f};
  const Vec3 grass{0.36f, 0.55f, 0.30f};
  // Each half is an earth box and a thin grass box sharing x and tilt; change them as a pair. The
  // grass centre is 0.65 above the earth's, so before tilting the two overlap by 0.025 and no gap
  // shows between them.
  const std::vector<Solid> solids{
      Box({-2.1f, 0.0f, 0.0f}, {4.0f, 1.2f, 5.0f}, earth, {0.0f, 0.0f, 9.0f}),
      Box({-2.1f, 0.65f, 0.0f}, {4.0f, 0.15f, 5.0f}, grass, {0.0f, 0.0f, 9.0f}),
      Box({2.1f, -0.3f, 0.0f}, {4.0f, 1.2f, 5.0f}, earth, {0.0f, 0.0f, -12.0f}),
      Box({2.1f, 0.35f, 0.0f}, {4.0f, 0.15f, 5.0f}, grass, {0.0f, 0.0f, -12.0f}),
      Box({0.0f, -0.6f, 0.0f}, {0.6f, 1.0f, 5.0f}, {0.10f, 0.07f, 0.05f}),
      Box({2.4f, 2.0f, 0.4f}, {1.4f, 3.6f, 1.4f}, {0.75f, 0.72f, 0.66f}, {0.0f, 0.0f, -22.0f}),
  };
  return AddSolids(root, "Crack", solids);
}

GameObject& BuildStormIcon(GameObject& root) {
  BuildThunderstorm(root, kStormArea, kCloudHeight).SetActive(true);
  std::vector<Solid> solids;
  // Starts at 5.5 and ends at 0, one unit toward the viewer from the middle of the clouds.
  AddBolt(solids, {0.0f, kCloudHeight - 0.5f, -1.0f});
  AddSolids(root, "Bolt", solids);
  return root;
}

GameObject& BuildBlizzardIcon(GameObject& root) {
  BuildHailstorm(root, kStormArea, kCloudHeight).SetActive(true);
  std::vector<Solid> solids;
  const Vec3 ice{0.80f, 0.92f, 1.0f};
  for (int i = 0; i < 5; ++i) {
    const float f = static_cast<float>(i);
    // Five balls 1.5 apart from x = -3 to 3; the remainder by 3 staggers their heights to 4, 3.1,
    // 2.2, 4 and 3.1.
    solids.push_back(Ball({-3.0f + 1.5f * f, kCloudHeight - 2.0f - 0.9f * static_cast<float>(i % 3), -1.0f}, Vec3(0.45f), ice));
  }
  AddSolids(root, "Ice", solids);
  return root;
}

GameObject& BuildTwinHolesIcon(GameObject& root) {
  BuildBlackHoleEntry(root, 2.0f).SetLocalPosition({-3.0f, 0.0f, 0.0f});
  BuildBlackHoleExit(root, 2.0f).SetLocalPosition({3.0f, 0.0f, 0.0f});
  // The caller receives the root and shows only that, so every hole is switched on here.
  for (std::size_t i = 0; i < root.GetChildCount(); ++i) root.GetChild(i)->SetActive(true);
  return root;
}

GameObject& BuildMeteorRainIcon(GameObject& root) {
  for (int i = 0; i < 3; ++i) {
    const float f = static_cast<float>(i);
    // Sizes grow from left to right, 1.0, 1.3 and 1.6, with the middle meteor raised by 2.
    GameObject& meteor = BuildMeteor(root, 1.0f + 0.3f * f);
    meteor.SetLocalPosition({-3.0f + 3.0f * f, 2.0f * static_cast<float>(i % 2), 0.0f});
    meteor.SetActive(true);
  }
  return root;
}

// Adapts a function that returns nothing to the shape `Built` needs, a builder returning the
// object to show.
GameObject& BuildNuclearIcon(GameObject& root) {
  AddNuclearBombModel(root);
  return root;
}

// Map pictures look at the city as the level's camera does, from the street's near side and a
// little above, cropped to its middle.
platform::PictureShot MapShot() {
  platform::PictureShot shot;
  shot.width = 320;
  shot.height = 200;
  // No sideways part: the view runs straight along +Z, dipping about 29 degrees.
  shot.viewDirection = {0.0f, -0.55f, 1.0f};
  shot.zoom = 2.2f;
  shot.sunDirection = {0.5f, -0.7f, 0.5f};
  return shot;
}

const std::unordered_map<std::string, ui::CardPictures::Pose>& Poses() {
  // Filled once, on the first call, and shared afterwards. Keys must equal the trap's `controller`
  // text exactly, and a key listed twice would keep only one of its rows.
  static const std::unordered_map<std::string, ui::CardPictures::Pose> poses = [] {
    const auto pose = [](Model model, Vec3 view) {
      // Trap pictures keep the default shot apart from the view direction.
      ui::CardPictures::Pose p{std::move(model), {}};
      p.shot.viewDirection = view;
      return p;
    };
    return std::unordered_map<std::string, ui::CardPictures::Pose>{
        {"NuclearBomb", pose(Built(BuildNuclearIcon), kSideView)},
        {"AttachedBomb", pose(Template(kAttachedBombPath), kFrontView)},
        {"AttachedClusterBomb", pose(Template(kAttachedClusterBombPath), kSideView)},
        {"FireBomb", pose(Template(kFireBombPath), kSideView)},
        {"RocketControl", pose(Template(kRocketPath), kSideView)},
        {"DropBombs", pose(Built([](GameObject& p) -> GameObject& { return BuildTrapPlane(p, TrapPlaneKind::kBomber); }), kHighView)},
        {"DropClusterBomb", pose(Template(kDropClusterParentBombPath), kSideView)},
        {"LazeControl", pose(Built([](GameObject& p) -> GameObject& { return BuildLaserBeam(p, 12.0f); }), kFrontView)},
        {"PlaneCrash", pose(Built([](GameObject& p) -> GameObject& { return BuildTrapPlane(p, TrapPlaneKind::kAirliner); }), kHighView)},
        {"UFO", pose(Built(BuildUfo), kFrontView)},
        {"EarthQuake", pose(Built(BuildQuakeIcon), kFrontView)},
        {"LightningControl", pose(Built(BuildLightningIcon), kFrontView)},
        {"SnowStorm", pose(Built(BuildBlizzardIcon), kFrontView)},
        {"StormControl", pose(Built(BuildStormIcon), kFrontView)},
        {"TornadoControl", pose(Template(kTornadoPath), kFrontView)},
        {"Monster01", pose(Built(BuildMonster01), kFrontView)},
        {"Monster02", pose(Built(BuildMonster02), kFrontView)},
        {"Monster03", pose(Built(BuildMonster03), kFrontView)},
        {"Monster04", pose(Built(BuildMonster04), kFrontView)},
        {"Monster05", pose(Built(BuildMonster05), kFrontView)},
        {"BlackHole", pose(Template(kBlackHolePath), kHighView)},
        {"BlackHoleControl", pose(Built([](GameObject& p) -> GameObject& { return BuildBlackHoleEntry(p, 2.0f); }), kHighView)},
        {"BlackHoleDuo", pose(Built(BuildTwinHolesIcon), kHighView)},
        {"MeteorsControl", pose(Template(kMeteorsChildPath), kFrontView)},
        {"MeteorsRain", pose(Built(BuildMeteorRainIcon), kFrontView)},
    };
  }();
  return poses;
}

}  // namespace

ui::CardPictures::Pose TrapIconPose(const std::string& controller) {
  const auto& poses = Poses();
  // Hands out a copy, so a caller may alter its pose without touching the shared table.
  if (const auto it = poses.find(controller); it != poses.end()) return it->second;
  return {Built([](GameObject& parent) -> GameObject& {
            const Solid box = Box(Vec3(0.0f), Vec3(1.0f), Vec3(0.6f));
            return AddSolids(parent, "Box", std::span(&box, 1));
          }),
          {}};
}

std::shared_ptr<ui::CardPictures> MakeCardPictures(GameObject& studio, const ShopSettings& shop,
                                                   const std::vector<CityLayout>& cities) {
  std::vector<std::vector<ui::CardPictures::Pose>> traps;
  for (const FamilySettings& family : shop.families) {
    // An empty family still gets its row, so row i and column j match family i and its trap j. The
    // reference stays good because the outer vector grows only on the next turn.
    std::vector<ui::CardPictures::Pose>& row = traps.emplace_back();
    for (const TrapSettings& trap : family.traps) row.push_back(TrapIconPose(trap.controller));
  }
  std::vector<ui::CardPictures::Pose> maps;
  for (const CityLayout& city : cities) {
    // The layout is captured by value: the pose may be run after `cities` is gone.
    maps.push_back({Built([city](GameObject& parent) -> GameObject& { return BuildCityModel(parent, city); }), MapShot()});
  }
  return std::make_shared<ui::CardPictures>(studio, std::move(traps), std::move(maps));
}

}  // namespace content
