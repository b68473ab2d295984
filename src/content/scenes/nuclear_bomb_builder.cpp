#include "content/scenes/trap_builders.hpp"

#include "content/models/blast_layers.hpp"
#include "content/models/bomb_models.hpp"
#include "content/scenes/effects.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traps/nuclear_bomb.hpp"

namespace content {
namespace {

// The jolt the whole city gives when the bomb goes off: far more than a blast's shake.
constexpr float kShakeAmplitude = 0.9f;
constexpr float kShakeTime = 1.6f;
// The cloud tops out just under the picture's top edge on every map: the counter keeps to the corner.
constexpr float kCloudScreenTop = 0.85f;
// On a map seen from far off, the blast grows to match its towers, up to this.
constexpr float kLargestLook = 1.5f;
// The shockwave runs this high over the street, so the street does not cut its puffs in half.
constexpr float kRingLift = 1.0f;

}  // namespace

traps::TrapFrame& BuildNuclearBomb(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Nuclear Bomb");
  platform::GameObject& body = root.CreateChild("Bomb");
  AddNuclearBombModel(body);
  platform::RigidBodySettings fall;
  fall.kinematic = true;
  fall.mass = tuning.Field("BombMass").Float(0.1f, 10000.0f);
  body.AddComponent<platform::RigidBody>(fall);
  body.SetActive(false);
  const FieldReader effect = tuning.Field("FX");
  platform::GameObject* fx = scene.GetWorld().InstantiateTemplate(effect.String(), &root);
  if (fx == nullptr) effect.Fail("the path of an effect template");
  traps::NuclearBomb& bomb = root.AddComponent<traps::NuclearBomb>();
  bomb._Bomb = &body;
  bomb._FX = fx;
  bomb._GroundFX = fx->Find(kGroundLayers);
  bomb._ShockFX = fx->Find(kShockFrontLayer);
  bomb._ShakeAmplitude = kShakeAmplitude;
  bomb._ShakeTime = kShakeTime;
  bomb._CloudScreenTop = kCloudScreenTop;
  bomb._LargestLook = kLargestLook;
  if (platform::GameObject* ring = fx->Find(std::string(kGroundLayers) + "/" + kShockwaveLayer)) ring->SetLocalPosition({0.0f, kRingLift, 0.0f});
  return bomb;
}

}  // namespace content
