#include "content/scenes/street_builder.hpp"

#include <array>
#include <cmath>
#include <string>

#include "city/car_control.hpp"
#include "content/box_mesh.hpp"
#include "content/paint.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace content {
namespace {

using platform::Bounds;
using platform::GameObject;
using platform::Vec3;

// Dashes of the centre line: length, gap, width, and how far they stand proud of the road.
constexpr float kDashLength = 3.0f;
constexpr float kDashGap = 3.0f;
constexpr float kDashWidth = 0.2f;
constexpr float kDashLift = 0.01f;
// Land and water reach this far every way, so no edge of the world shows under the sky; the land
// is the ground's own colour, so where the ground slab ends does not show either.
constexpr float kBackdropReach = 1500.0f;
// The backdrop lies just under the street's own slabs.
constexpr float kBackdropDrop = 0.03f;
// A car: body, cabin and wheels, nose along +X.
constexpr Vec3 kCarBody{4.0f, 0.9f, 1.8f};
constexpr Vec3 kCarCabin{2.2f, 0.7f, 1.6f};
constexpr float kWheelRadius = 0.38f;
constexpr float kWheelWidth = 0.3f;
constexpr std::array<Vec3, 6> kCarColors = {{{0.80f, 0.12f, 0.10f}, {0.95f, 0.78f, 0.15f}, {0.15f, 0.35f, 0.75f},
                                            {0.92f, 0.92f, 0.90f}, {0.12f, 0.13f, 0.15f}, {0.25f, 0.55f, 0.30f}}};

std::shared_ptr<platform::Mesh> BoxMesh(const Bounds& box) {
  auto mesh = std::make_shared<platform::Mesh>();
  AppendBox(*mesh, box);
  mesh->MarkChanged();
  return mesh;
}

// A solid slab of the street, drawn and collided with at its place in the world.
GameObject& AddSlab(GameObject& street, std::string name, const Bounds& box, Vec3 color) {
  GameObject& slab = street.CreateChild(std::move(name));
  slab.SetPosition(box.center);
  slab.AddComponent<platform::MeshFilter>(BoxMesh({Vec3(0.0f), box.extents}));
  slab.AddComponent<platform::MeshRenderer>(MakePaint(slab.GetName(), color)).SetCastShadows(false);
  slab.AddComponent<platform::BoxCollider>(box.Size());
  return slab;
}

// Drawn only: nothing reaches it that the street's own slabs would not catch first.
void AddBackdrop(GameObject& street, std::string name, const Bounds& box, Vec3 color) {
  GameObject& plate = street.CreateChild(std::move(name));
  plate.SetPosition(box.center);
  plate.AddComponent<platform::MeshFilter>(BoxMesh({Vec3(0.0f), box.extents}));
  auto& renderer = plate.AddComponent<platform::MeshRenderer>(MakePaint(plate.GetName(), color));
  renderer.SetCastShadows(false);
  renderer.SetReceiveShadows(false);
}

void AddCentreLine(GameObject& street, const Bounds& road) {
  auto mesh = std::make_shared<platform::Mesh>();
  const float y = road.Max().y + kDashLift;
  for (float x = road.Min().x; x + kDashLength < road.Max().x; x += kDashLength + kDashGap) {
    AppendBox(*mesh, Bounds::FromMinMax({x, road.Max().y, road.center.z - kDashWidth * 0.5f},
                                        {x + kDashLength, y, road.center.z + kDashWidth * 0.5f}));
  }
  mesh->MarkChanged();
  GameObject& line = street.CreateChild("Centre Line");
  line.AddComponent<platform::MeshFilter>(std::move(mesh));
  line.AddComponent<platform::MeshRenderer>(MakePaint("Road Paint", {0.92f, 0.90f, 0.80f})).SetCastShadows(false);
}

void AddCar(GameObject& street, int index, float roadTop, const CarSettings& settings) {
  GameObject& car = street.CreateChild("Car " + std::to_string(index));
  car.SetLayer(kCarsLayer);
  car.SetPosition({0.0f, roadTop, kCarLaneZ});
  const Vec3 color = kCarColors[static_cast<std::size_t>(index) % kCarColors.size()];
  GameObject& body = car.CreateChild("Body");
  body.SetLayer(kCarsLayer);
  body.SetLocalPosition({0.0f, kWheelRadius + 0.5f * kCarBody.y, 0.0f});
  body.AddComponent<platform::MeshFilter>(BoxMesh({Vec3(0.0f), 0.5f * kCarBody}));
  body.AddComponent<platform::MeshRenderer>(MakePaint("Car", color));
  body.AddComponent<platform::BoxCollider>(kCarBody);
  GameObject& cabin = body.CreateChild("Cabin");
  cabin.SetLayer(kCarsLayer);
  cabin.SetLocalPosition({-0.3f, 0.5f * (kCarBody.y + kCarCabin.y), 0.0f});
  cabin.AddComponent<platform::MeshFilter>(BoxMesh({Vec3(0.0f), 0.5f * kCarCabin}));
  cabin.AddComponent<platform::MeshRenderer>(MakePaint("Car Glass", {0.18f, 0.24f, 0.30f}));

  city::CarControl& control = car.AddComponent<city::CarControl>();
  const auto wheelMesh = BoxMesh({Vec3(0.0f), {kWheelRadius, kWheelRadius, 0.5f * kWheelWidth}});
  const auto tyre = MakePaint("Tyre", {0.08f, 0.08f, 0.08f});
  for (const float x : {-1.3f, 1.3f}) {
    for (const float z : {-0.5f * kCarBody.z, 0.5f * kCarBody.z}) {
      GameObject& wheel = car.CreateChild("Wheel");
      wheel.SetLayer(kCarsLayer);
      wheel.SetLocalPosition({x, kWheelRadius, z});
      wheel.AddComponent<platform::MeshFilter>(wheelMesh);
      wheel.AddComponent<platform::MeshRenderer>(tyre);
      control._Wheels.push_back(&wheel);
    }
  }
  control._MoveSpeed = settings.moveSpeed;
  control._RotateSpeed = settings.rotateSpeed;
  control._ExplodeRadius = settings.explodeRadius;
  control._ExplodeForce = settings.explodeForce;
  // Moved by its own code; a kinematic body still hears of the debris that hits it.
  car.AddComponent<platform::RigidBody>(platform::RigidBodySettings{.kinematic = true});
}

}  // namespace

GameObject& BuildStreet(platform::Scene& scene, const std::string& name, const StreetLayout& layout,
                        const CarSettings& cars) {
  GameObject& street = scene.CreateObject(name);
  constexpr Vec3 kGrass{0.42f, 0.47f, 0.36f};
  constexpr Vec3 kWater{0.12f, 0.36f, 0.52f};
  AddSlab(street, "Ground", layout.ground, kGrass);
  const float landFrom = layout.sea ? layout.ground.Min().z : -kBackdropReach;
  AddBackdrop(street, "Land", Bounds::FromMinMax({-kBackdropReach, layout.ground.Min().y, landFrom},
                                                 {kBackdropReach, -kBackdropDrop, kBackdropReach}), kGrass);
  AddSlab(street, "Road", layout.road, {0.20f, 0.21f, 0.23f});
  AddSlab(street, "Sidewalk Near", layout.sidewalks[0], {0.62f, 0.61f, 0.58f});
  AddSlab(street, "Sidewalk Far", layout.sidewalks[1], {0.62f, 0.61f, 0.58f});
  if (layout.sea) {
    // The water takes nothing: what falls in sinks out of the world and is switched off.
    GameObject& sea = street.CreateChild("Sea");
    sea.SetPosition(layout.sea->center);
    sea.AddComponent<platform::MeshFilter>(BoxMesh({Vec3(0.0f), layout.sea->extents}));
    sea.AddComponent<platform::MeshRenderer>(MakePaint("Sea", kWater)).SetCastShadows(false);
    AddBackdrop(street, "Open Sea", Bounds::FromMinMax({-kBackdropReach, layout.sea->Min().y, -kBackdropReach},
                                                       {kBackdropReach, layout.sea->Max().y - kBackdropDrop, layout.ground.Min().z}), kWater);
  }
  AddCentreLine(street, layout.road);
  for (int i = 0; i < cars.count; ++i) AddCar(street, i, layout.road.Max().y, cars);
  return street;
}

}  // namespace content
