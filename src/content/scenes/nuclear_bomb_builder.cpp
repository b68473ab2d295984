#include "content/scenes/trap_builders.hpp"

#include "content/paint.hpp"
#include "content/trap_tuning.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "traps/nuclear_bomb.hpp"

namespace content {

traps::TrapFrame& BuildNuclearBomb(platform::Scene& scene, TrapTuning& tuning) {
  platform::GameObject& root = scene.CreateObject("Nuclear Bomb");
  platform::GameObject& body = root.CreateChild("Bomb");
  body.SetLocalScale({1.4f, 3.2f, 1.4f});
  body.AddComponent<platform::MeshFilter>(platform::MakeBoxMesh());
  body.AddComponent<platform::MeshRenderer>(MakePaint("Bomb Casing", {0.22f, 0.26f, 0.20f}));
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
  return bomb;
}

}  // namespace content
