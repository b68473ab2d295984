#pragma once
// The bodies of a game world's physics, mirrored into a bare Bullet world (bare_world.hpp) so that
// the two can be stepped side by side. Each Sync walks the active scene the way our physics reads
// it (a rigid body is made of the colliders on its object and on children without a body of their
// own; any other collider is static) and brings the bare world in line with it: the same shapes,
// made by the same shape builder, the same masses, layers as collision groups, poses, velocities
// and sleeping. Bodies that left the scene leave the bare world; a body whose make-up changed
// (its colliders, their shapes or layers, kinematic or not, its mass) is made anew.

#include <cstddef>
#include <memory>

namespace platform {
class World;
}  // namespace platform

namespace destroy::bench {

class SceneMirror {
 public:
  /// Mirrors the bodies of `world`, which must have a PhysicsWorld.
  explicit SceneMirror(platform::World& world);
  ~SceneMirror();
  SceneMirror(const SceneMirror&) = delete;
  SceneMirror& operator=(const SceneMirror&) = delete;

  /// Brings the bare world in line with the game's bodies as they are now.
  void Sync();
  /// One step of the bare world, `dt` seconds.
  void Step(float dt);

  /// Rigid bodies mirrored: the ones our physics counts as taking part.
  [[nodiscard]] std::size_t GetBodyCount() const;
  /// Mirrored dynamic bodies that are awake in the bare world.
  [[nodiscard]] std::size_t GetAwakeCount() const;
  /// Static colliders mirrored.
  [[nodiscard]] std::size_t GetStaticCount() const;

 private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace destroy::bench
