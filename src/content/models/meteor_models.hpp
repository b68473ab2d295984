#pragma once
// The meteors: the large meteor and the swarm's parent meteor, placed in the scene; the swarm's
// child meteors, copies of the template at kMeteorsChildPath; and the blast where a meteor
// strikes. A meteor is a body that keeps the velocity its trap gives it (no gravity, no drag)
// and has no collider, so the overlap tests that make it strike never find the meteor itself.

namespace platform {
class GameObject;
}

namespace content {

/// Resource path of a swarm's child meteor.
inline constexpr const char* kMeteorsChildPath = "Traps/Meteors Child";
/// Radius of a child meteor's rock at scale 1: its scale is its contact radius.
inline constexpr float kMeteorChildRadius = 1.0f;

/// Builds a child meteor into `root`: the flying body on the root; child 0 "Rock", 1 "Fire
/// Trail", 2 "Smoke Trail".
void BuildMeteorChild(platform::GameObject& root);
/// The large meteor under `parent`, hidden, its rock `radius` round (its contact radius); its
/// children are those of a child meteor.
platform::GameObject& BuildMeteor(platform::GameObject& parent, float radius);
/// The swarm's parent meteor under `parent`, hidden: a ball of fire of radius 1 at scale 1, drawn
/// by effects alone (child 0 "Core", 1 "Fire Trail", 2 "Smoke Trail"), so the launch scale that
/// flattens it along Z leaves nothing to break.
platform::GameObject& BuildMeteorParent(platform::GameObject& parent);
/// The blast where a meteor strikes, about `size` units across, hidden until its trap shows it:
/// child 0 "Fireball", 1 "Flash", 2 "Dust Ring", 3 "Smoke", 4 "Rocks".
platform::GameObject& BuildMeteorImpact(platform::GameObject& parent, float size);

}  // namespace content
