#include "content/models/bomb_models.hpp"

#include <optional>
#include <vector>

#include "content/models/bomb_shapes.hpp"
#include "content/models/model_effects.hpp"
#include "content/models/rocket_model.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::ParticleSettings;
using platform::Vec3;

// Where the thrown fire bomb waits: below the ground, far from the city and its zero target.
constexpr Vec3 kOutOfTheWay{0.0f, -1000.0f, 0.0f};

// Every bomb is drawn larger than life, in loud paint: at its true size it is a few pixels seen
// from the level's camera, grey-green on grey-blue towers. Only the drawn body grows; what a bomb
// strikes with is its trap's own contact size, and its root keeps scale 1.
constexpr float kBombScale = 4.0f;

// Black with a red nose and yellow bands, the bomber's bomb.
constexpr BombLook kDropBomb{1.8f, 0.26f, {0.10f, 0.10f, 0.11f}, {0.95f, 0.12f, 0.08f}, {1.0f, 0.82f, 0.10f},
                             {0.95f, 0.12f, 0.08f}, 2};
// A fat white canister with the red rings of a cluster load.
constexpr BombLook kDropClusterParent{2.6f, 0.42f, {0.95f, 0.95f, 0.93f}, {0.90f, 0.10f, 0.08f},
                                      {0.90f, 0.10f, 0.08f}, {0.90f, 0.10f, 0.08f}, 3};
// Stubby yellow bomblets with red noses: fat enough to show as more than a streak.
constexpr BombLook kDropClusterChild{1.0f, 0.24f, {1.0f, 0.82f, 0.08f}, {0.95f, 0.15f, 0.08f},
                                     {0.10f, 0.10f, 0.10f}, {0.95f, 0.15f, 0.08f}, 1};
// Dark steel with bright orange rings.
constexpr BombLook kAttachedClusterParent{2.4f, 0.4f, {0.14f, 0.15f, 0.17f}, {1.0f, 0.50f, 0.05f},
                                          {1.0f, 0.50f, 0.05f}, {1.0f, 0.50f, 0.05f}, 2};
constexpr BombLook kAttachedClusterChild{1.0f, 0.24f, {1.0f, 0.50f, 0.05f}, {0.14f, 0.15f, 0.17f},
                                         {0.10f, 0.10f, 0.10f}, {0.14f, 0.15f, 0.17f}, 1};
// The nuclear bomb: fat, olive, with a yellow nose and yellow bands, and wide dark fins.
constexpr BombLook kNuclearBomb{4.2f, 0.8f, {0.30f, 0.34f, 0.24f}, {0.92f, 0.75f, 0.12f}, {0.92f, 0.75f, 0.12f},
                                {0.16f, 0.17f, 0.15f}, 2};
// Red incendiaries.
constexpr BombLook kFireParent{1.6f, 0.3f, {0.85f, 0.10f, 0.05f}, {1.0f, 0.85f, 0.10f}, {1.0f, 0.85f, 0.10f},
                               {0.12f, 0.12f, 0.12f}, 2};
constexpr BombLook kFireChild{1.0f, 0.22f, {1.0f, 0.35f, 0.05f}, {1.0f, 0.85f, 0.10f}, {0.12f, 0.12f, 0.12f},
                              {0.12f, 0.12f, 0.12f}, 1};

// A bomb's body: it feels gravity unless told otherwise, and meets nothing (see the header).
platform::RigidBody& AddBombBody(GameObject& root, float mass, bool kinematic, bool useGravity = true) {
  platform::RigidBodySettings settings;
  settings.mass = mass;
  settings.angularDrag = 0.0f;
  settings.kinematic = kinematic;
  settings.useGravity = useGravity;
  return root.AddComponent<platform::RigidBody>(settings);
}

void AddEffect(GameObject& parent, const char* name, Vec3 at, const ParticleSettings& settings) {
  GameObject& effect = parent.CreateChild(name);
  effect.SetLocalPosition(at);
  effect.AddComponent<platform::ParticleEffect>(settings);
}

Vec3 TailOf(const BombLook& look) { return {0.0f, 0.0f, -0.5f * look.length}; }

// A bomb's drawn body, `kBombScale` times life size.
GameObject& AddDrawnBomb(GameObject& root, const BombLook& look) {
  GameObject& body = AddSolids(root, "Body", FinnedBomb(look));
  body.SetLocalScale(Vec3(kBombScale));
  return body;
}

// The smoke a falling bomb drawn with `look` leaves behind it.
ParticleSettings FallingSmoke(const BombLook& look) { return SmokeTrail(kBombScale * look.radius); }

// That smoke, streaming from the tail of the drawn `body`.
void AddFallingSmoke(GameObject& body, const BombLook& look) { AddEffect(body, "Trail", TailOf(look), FallingSmoke(look)); }

// A bomb released from a plane: the root falls, child 0 is the body with its smoke. The root
// keeps the plane's level heading while it drops straight down, so the body is drawn nose down,
// the way it falls, its smoke streaming up behind it.
void BuildDroppedBomb(GameObject& root, const BombLook& look, float mass) {
  AddBombBody(root, mass, false);
  GameObject& body = AddDrawnBomb(root, look);
  body.SetLocalEuler({90.0f, 0.0f, 0.0f});
  AddFallingSmoke(body, look);
}

// A bomb thrown out of a burst: its heading marker first when the trap aims it by one, then its
// body and its trail.
void BuildBomblet(GameObject& root, const BombLook& look, const ParticleSettings& trail, std::optional<Vec3> heading) {
  AddBombBody(root, 1.0f, false);
  if (heading) root.CreateChild("Direction").SetLocalPosition(*heading);
  AddDrawnBomb(root, look);
  AddEffect(root, "Trail", kBombScale * TailOf(look), trail);
}

// Three sticks of dynamite lying along X, taped together, with a timer on the front (-Z, toward
// the camera) and its wires.
std::vector<Solid> ChargePack() {
  const Vec3 stick{0.78f, 0.10f, 0.07f};
  const Vec3 tape{0.08f};
  const float half = 0.65f;
  const float radius = 0.16f;
  std::vector<Solid> shapes;
  for (const platform::Vec2 yz : {platform::Vec2{-0.1f, -0.16f}, platform::Vec2{-0.1f, 0.16f}, platform::Vec2{0.17f, 0.0f}}) {
    shapes.push_back(Tube({-half, yz.x, yz.y}, {half, yz.x, yz.y}, radius, radius, stick));
    for (const float x : {-0.35f, 0.35f}) {
      shapes.push_back(Tube({x - 0.05f, yz.x, yz.y}, {x + 0.05f, yz.x, yz.y}, 1.08f * radius, 1.08f * radius, tape));
    }
  }
  shapes.push_back(Box({0.0f, 0.12f, -0.27f}, {0.46f, 0.26f, 0.12f}, Vec3(0.12f)));
  shapes.push_back(Box({0.05f, 0.13f, -0.334f}, {0.26f, 0.11f, 0.012f}, {0.2f, 0.9f, 0.3f}));
  shapes.push_back(Ball({-0.15f, 0.13f, -0.335f}, Vec3(0.035f), {1.0f, 0.15f, 0.08f}, 8));
  shapes.push_back(Tube({0.22f, 0.22f, -0.28f}, {0.5f, 0.33f, -0.02f}, 0.018f, 0.018f, {0.9f, 0.1f, 0.1f}, 6));
  shapes.push_back(Tube({0.22f, 0.05f, -0.28f}, {0.52f, -0.1f, -0.3f}, 0.018f, 0.018f, {0.1f, 0.3f, 0.9f}, 6));
  return shapes;
}

// The charge is drawn larger than life: at its true size it is a few pixels on a tower seen
// from the level's camera, and the player must see where each one sits; its light flashes
// wider than the charge, so a charge on a far tower still blinks.
constexpr float kChargeScale = 4.0f;
constexpr float kBlinkSize = 1.6f;

// The back of the pack (its +Z side) lies this far behind the pack's middle, in its own units.
constexpr float kChargeBack = 0.34f;

// Stuck where a tap lands, moving with whatever it is stuck to: no body of its own, and no
// collider, which would join the body of the fragment it rides on. The root is the point the
// charge is stuck at, with the pack's back on it and its timer facing out along -Z.
void BuildAttachedBomb(GameObject& root) {
  GameObject& body = AddSolids(root, "Body", ChargePack());
  body.SetLocalScale(Vec3(kChargeScale));
  body.SetLocalPosition({0.0f, 0.0f, -kChargeScale * kChargeBack});
  AddEffect(root, "Blink", kChargeScale * Vec3(-0.15f, 0.13f, -0.37f - kChargeBack), WarningBlink(kBlinkSize));
}

struct BombTemplate {
  const char* path;
  platform::Resources::TemplateBuilder build;
};

const std::vector<BombTemplate>& Templates() {
  static const std::vector<BombTemplate> templates = {
      {kDropBombPath, [](GameObject& root) { BuildDroppedBomb(root, kDropBomb, 5.0f); }},
      {kDropClusterParentBombPath, [](GameObject& root) { BuildDroppedBomb(root, kDropClusterParent, 8.0f); }},
      {kDropClusterBombPath, [](GameObject& root) { BuildBomblet(root, kDropClusterChild, FallingSmoke(kDropClusterChild), std::nullopt); }},
      {kAttachedBombPath, BuildAttachedBomb},
      // The parent falls nose down, so its children, turned like it, head down at the city.
      {kAttachedClusterBombPath,
       [](GameObject& root) { BuildBomblet(root, kAttachedClusterChild, FallingSmoke(kAttachedClusterChild), Vec3(0.0f, -1.0f, 0.0f)); }},
      // The parent is turned to face its target, so its children, turned like it, fly on at it.
      {kFireBombPath,
       [](GameObject& root) { BuildBomblet(root, kFireChild, BurningTrail(kBombScale), platform::axis::kForward); }},
  };
  return templates;
}

}  // namespace

void RegisterBombAndPlaneModels(platform::Resources& resources) {
  for (const BombTemplate& bomb : Templates()) resources.RegisterTemplate(bomb.path, bomb.build);
  RegisterRocket(resources);
}

GameObject& BuildAttachedClusterParentBomb(GameObject& parent) {
  GameObject& bomb = parent.CreateChild("Parent Bomb");
  AddBombBody(bomb, 8.0f, true);
  // Nose down (forward turned onto -Y); the root stays square, its rotation the children's base.
  GameObject& body = AddDrawnBomb(bomb, kAttachedClusterParent);
  body.SetLocalEuler({90.0f, 0.0f, 0.0f});
  AddFallingSmoke(body, kAttachedClusterParent);
  bomb.SetActive(false);
  return bomb;
}

void AddNuclearBombModel(GameObject& body) {
  // Nose down (forward turned onto -Y): the tail and its trail point up, the way it came.
  GameObject& model = AddSolids(body, "Body", FinnedBomb(kNuclearBomb));
  model.SetLocalEuler({90.0f, 0.0f, 0.0f});
  AddEffect(model, "Trail", TailOf(kNuclearBomb), SmokeTrail(kNuclearBomb.radius));
}

GameObject& BuildFireParentBomb(GameObject& parent) {
  GameObject& bomb = parent.CreateChild("Parent Bomb");
  bomb.SetPosition(kOutOfTheWay);
  // Thrown straight at its target: no gravity to bend it off the line it bursts on.
  AddBombBody(bomb, 4.0f, true, false);
  AddEffect(AddDrawnBomb(bomb, kFireParent), "Flames", TailOf(kFireParent), BurningTrail(1.5f * kBombScale));
  return bomb;
}

}  // namespace content
