#pragma once
// The bombs of the bomb traps, as templates under "Traps/", and the two parent bombs that stand
// in the scene. Every bomb's shape lies along its forward axis (+Z), nose first, and none has a
// collider: the traps find what a bomb strikes with rays and overlap tests, which a collider of
// the bomb's own (or of its siblings, launched from one point) would meet first. The drawn bodies
// are larger than life, so they read from the level's camera; the roots keep scale 1.
//
// Child orders, as the traps address them:
// - "Traps/Drop Bomb", "Traps/Drop Cluster Parent Bomb": rigid body on the root; 0 Body (drawn
//   nose down, as it drops, with its smoke trail).
// - "Traps/Drop Cluster Bomb": rigid body; 0 Body, 1 Trail.
// - "Traps/Attached Bomb": no body (it rides on what it is stuck to); 0 Body, 1 Blink. Its root
//   is the point it is stuck at: the charge stands out along -Z, its back flat on the surface.
// - "Traps/Attached Cluster Bomb", "Traps/Fire Bomb": rigid body; 0 Direction (the heading
//   marker), 1 Body, 2 Trail.

namespace platform {
class GameObject;
class Resources;
}  // namespace platform

namespace content {

/// Resource path of the bomber's bomb.
inline constexpr const char* kDropBombPath = "Traps/Drop Bomb";
/// Resource path of the cluster bomber's parent bomb.
inline constexpr const char* kDropClusterParentBombPath = "Traps/Drop Cluster Parent Bomb";
/// Resource path of the cluster bomber's child bomb.
inline constexpr const char* kDropClusterBombPath = "Traps/Drop Cluster Bomb";
/// Resource path of the bomb stuck onto the city.
inline constexpr const char* kAttachedBombPath = "Traps/Attached Bomb";
/// Resource path of the attached cluster bomb's child bomb.
inline constexpr const char* kAttachedClusterBombPath = "Traps/Attached Cluster Bomb";
/// Resource path of the fire bomb's child bomb.
inline constexpr const char* kFireBombPath = "Traps/Fire Bomb";

/// Registers the bomb templates and the rocket template.
void RegisterBombAndPlaneModels(platform::Resources& resources);

/// Builds the attached cluster trap's parent bomb under `parent`, hidden: a rigid body, kinematic
/// until dropped and then falling under gravity; child 0 its body, nose down.
platform::GameObject& BuildAttachedClusterParentBomb(platform::GameObject& parent);

/// Dresses the nuclear bomb's falling `body` (its rigid body the trap's own): a fat finned bomb,
/// nose down, as child 0, with a trail of smoke streaming up from its tail.
void AddNuclearBombModel(platform::GameObject& body);

/// Builds the fire bomb trap's thrown bomb under `parent`: a rigid body without gravity, kinematic
/// until thrown, waiting far out of the city and of view; child 0 its visible body (with its
/// flames), shown.
platform::GameObject& BuildFireParentBomb(platform::GameObject& parent);

}  // namespace content
