#pragma once
// The five monsters, built from primitives and animated by their named states. Every model faces
// its local +Z, stands with its feet on its origin (the flyer, Monster05, hangs on it), carries
// its animator and is hidden until its controller launches it. Sizes, positions and radii are in
// the model's own units, which its scale (kMonster0NSize) turns into world units. Its children, in order:
//   0 "Body"         the animated parts (no state moves the model object itself, which its
//                    controller places and turns)
//   1 "Check Points" the points where its attacks land: check point i is child i
//   2, 3             Monster02: its roar's effect; Monster03 and Monster05: the mouth, then the
//                    effect of the jet or breath, whose position is the jet's far end. The
//                    effects are hidden: showing one starts it.

#include <array>
#include <cstddef>

#include "content/models/monster_parts.hpp"

namespace platform {
class GameObject;
class Resources;
}  // namespace platform

namespace content {

/// Layer of the monsters' colliders and their energy balls: no tap, blast or falling debris looks at it.
inline constexpr int kMonsterLayer = 27;

/// Child of every monster model holding its animated parts.
inline constexpr std::size_t kBodyChild = 0;
/// Child of every monster model holding its check points.
inline constexpr std::size_t kCheckPointsChild = 1;
/// Monster02's child: the roar effect, in front of its raised jaws.
inline constexpr std::size_t kRoarEffectChild = 2;
/// Monster03's and Monster05's child: the mouth the jet or breath comes from.
inline constexpr std::size_t kMouthChild = 2;
/// Monster03's and Monster05's child: the effect of the jet or breath, at its far end.
inline constexpr std::size_t kJetChild = 3;

/// How many times its rig's size each monster is built (the model object's scale, which grows its
/// check points, mouth and effects with it), so that it stands about as tall as a mid tower.
inline constexpr float kMonster01Size = 3.0f;
inline constexpr float kMonster02Size = 3.0f;
inline constexpr float kMonster03Size = 3.0f;
inline constexpr float kMonster04Size = 3.0f;
inline constexpr float kMonster05Size = 1.8f;

/// Monster01's check points: its jaws, the claws of its forelegs and its back.
inline constexpr std::array<CheckPoint, 4> kMonster01CheckPoints = {{
    {"Jaws", {0.0f, 8.0f, 19.0f}, 6.0f},
    {"Left Claws", {-5.0f, 1.5f, 10.0f}, 5.0f},
    {"Right Claws", {5.0f, 1.5f, 10.0f}, 5.0f},
    {"Back", {0.0f, 11.0f, 5.0f}, 6.0f},
}};
/// Seconds into each of Monster01's crawling steps (each 1.2 seconds long) at which the swiping
/// claws come down.
inline constexpr float kMonster01Strike = 0.6f;
/// Monster02's check points: 0 its bite, then ever farther ahead, the roar's widening reach.
inline constexpr std::array<CheckPoint, 5> kMonster02CheckPoints = {{
    {"Bite", {0.0f, 10.0f, 10.0f}, 5.0f},
    {"Roar 1", {0.0f, 10.0f, 15.0f}, 6.0f},
    {"Roar 2", {0.0f, 11.0f, 21.0f}, 7.0f},
    {"Roar 3", {0.0f, 12.0f, 28.0f}, 8.0f},
    {"Roar 4", {0.0f, 13.0f, 36.0f}, 9.0f},
}};
/// Monster03's one check point, at its snout; its radius is also the gas jet's.
inline constexpr std::array<CheckPoint, 1> kMonster03CheckPoints = {{
    {"Snout", {0.0f, 6.0f, 18.0f}, 6.0f},
}};
/// Monster04's check points: 0 the landing stomp (and its sounds), 1 and 2 the probes in front
/// that a wall stops, 2 and up the reach of its blows.
inline constexpr std::array<CheckPoint, 6> kMonster04CheckPoints = {{
    {"Stomp", {0.0f, 0.5f, 0.0f}, 10.0f},
    {"Front Low", {0.0f, 3.0f, 8.0f}, 2.5f},
    {"Front High", {0.0f, 14.0f, 8.0f}, 3.5f},
    {"Left Fist", {-4.0f, 8.0f, 12.0f}, 6.0f},
    {"Right Fist", {4.0f, 8.0f, 12.0f}, 6.0f},
    {"Reach", {0.0f, 18.0f, 12.0f}, 7.0f},
}};
/// Monster05's one check point, at its jaws, where its sounds play.
inline constexpr std::array<CheckPoint, 1> kMonster05CheckPoints = {{
    {"Voice", {0.0f, -3.0f, 18.0f}, 0.0f},
}};

/// The crawler that claws its way along the street: states "crawlForwardAttack" and "crawlForwardAttack 1".
platform::GameObject& BuildMonster01(platform::GameObject& parent);
/// The hopper that bites as it hops and roars at its spot: states "jumpBite" and "roar".
platform::GameObject& BuildMonster02(platform::GameObject& parent);
/// The long-necked crawler that breathes gas across the city: states "crawlForward", "roarExhaleGas", "crawlBackwards".
platform::GameObject& BuildMonster03(platform::GameObject& parent);
/// The brute that walks under the joystick and smashes: states "idle", "idle 0", "roar", "walk",
/// "walk 0", "attack1", "attack2", "attack3", "2HitComboAttack".
platform::GameObject& BuildMonster04(platform::GameObject& parent);
/// The winged flyer, with a rigid body (no gravity) on the model: states "flyStationary",
/// "flyStationary 0", "move_to_idle", "flyForward", "flyForward 0", "idle_to_move", "roar 0", "spit 0".
platform::GameObject& BuildMonster05(platform::GameObject& parent);

/// Registers the templates the flyer and the UFO copy: their energy balls (paths in energy_balls.hpp).
void RegisterMonsterModels(platform::Resources& resources);

}  // namespace content
