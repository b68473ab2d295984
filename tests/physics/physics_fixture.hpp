#pragma once
// A world with physics stepped at the fixed rate, and the few builders the physics tests share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"

namespace test_support {

/// Keeps every contact and trigger entry its object is told of.
class ContactRecorder final : public platform::Copyable<ContactRecorder> {
 public:
  std::vector<platform::Contact> contacts;
  std::vector<platform::Contact> triggers;

 protected:
  void OnContact(const platform::Contact& contact) override { contacts.push_back(contact); }
  void OnTriggerEnter(const platform::Contact& contact) override { triggers.push_back(contact); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  explicit PhysicsTest(const platform::PhysicsSettings& settings = {})
      : physics(world.AddSystem<platform::PhysicsWorld>(world, settings)) {}

  /// Runs `frames` frames of one physics step each.
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }

  /// A static box of `size` centred at `position`.
  platform::GameObject& StaticBox(const std::string& name, platform::Vec3 position, platform::Vec3 size,
                                  int layer = 0) {
    platform::GameObject& object = scene.CreateObject(name);
    object.SetPosition(position);
    object.SetLayer(layer);
    object.AddComponent<platform::BoxCollider>(size);
    return object;
  }

  /// A floor whose top is at y = 0.
  platform::GameObject& Ground(int layer = 0) { return StaticBox("ground", {0, -0.5f, 0}, {40, 1, 40}, layer); }

  /// A box with a rigid body.
  platform::RigidBody& BoxBody(const std::string& name, platform::Vec3 position, platform::Vec3 size,
                               const platform::RigidBodySettings& settings = {}, int layer = 0) {
    return StaticBox(name, position, size, layer).AddComponent<platform::RigidBody>(settings);
  }

  platform::World world;
  platform::PhysicsWorld& physics;
  platform::Scene& scene = world.GetActiveScene();
};

}  // namespace test_support
