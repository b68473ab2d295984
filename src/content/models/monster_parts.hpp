#pragma once
// The kit the monsters are built with: a rig of named joints whose rest poses the animation
// states start from, each joint dressed in a skin of solids (one draw per joint, and one more
// for its glowing parts), limbs, chains (tails, necks), spikes, claws and the check points of
// attacks.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/shape_kit.hpp"
#include "platform/core/math.hpp"

namespace platform {
class GameObject;
}

namespace content {

/// The joints of one monster, their rest poses and their skins.
class Rig {
 public:
  /// A joint: its name, its path below the model and its rest pose.
  struct Bone {
    /// Name, unique in the rig.
    std::string name;
    /// Slash-separated path below the model, as the animator finds it.
    std::string path;
    /// Rest local position.
    platform::Vec3 position{0.0f};
    /// Rest local rotation.
    platform::Quat rotation = platform::kIdentity;
    /// Rest local scale, the same along every axis.
    float scale = 1.0f;
  };

  /// A rig for `model`, which carries the animator.
  explicit Rig(platform::GameObject& model) : m_model(&model) {}

  /// Adds the joint `name` under `parent` (the model or one of its joints) at `pivot`, turned by
  /// `euler` and scaled by `scale` (which scales everything below it).
  platform::GameObject& Joint(platform::GameObject& parent, std::string name, platform::Vec3 pivot,
                              platform::Vec3 euler = platform::Vec3(0.0f), float scale = 1.0f);
  /// The joint named `name`; throws std::logic_error when there is none (a fault in the model's code).
  [[nodiscard]] const Bone& Find(std::string_view name) const;
  /// Every joint, in the order added.
  [[nodiscard]] const std::vector<Bone>& Bones() const { return m_bones; }
  /// The model.
  [[nodiscard]] platform::GameObject& Model() const { return *m_model; }

  /// Adds `solids`, in `joint`'s space, to the joint's skin.
  void Skin(platform::GameObject& joint, std::span<const Solid> solids);
  /// Adds `solids` to the joint's glowing parts, which give off the light of its first glowing solid.
  void Glow(platform::GameObject& joint, std::span<const Solid> solids);
  /// Draws every joint's skin: its child "Skin" (and "Glow") merging all its solids.
  void Dress();

 private:
  struct Dressing {
    platform::GameObject* joint;
    std::vector<Solid> skin;
    std::vector<Solid> glow;
  };
  Dressing& DressingOf(platform::GameObject& joint);

  platform::GameObject* m_model;
  std::vector<Bone> m_bones;
  std::vector<Dressing> m_dressings;
};

/// A child `name` of `parent` drawing `solids` (in the parent's space), glowing in the light of the first.
platform::GameObject& AddGlowingSolids(platform::GameObject& parent, std::string name, std::span<const Solid> solids);

/// A cone `length` long and `radius` wide at its base, centred on `center`, pointing along +Y
/// turned by `euler`.
Solid Spike(platform::Vec3 center, float length, float radius, platform::Vec3 euler, platform::Vec3 color);
/// `count` claws of `length` pointing along +Z, spread across `width` at `at`.
std::vector<Solid> Claws(platform::Vec3 at, int count, float width, float length, platform::Vec3 color);

/// How a limb looks: two segments hanging down from the hip or shoulder, and an end piece.
struct LimbLook {
  /// Length of the upper segment.
  float upper = 3.0f;
  /// Length of the lower segment.
  float lower = 3.0f;
  /// Thickness at the top of the limb.
  float thickness = 1.5f;
  /// Full size of the foot (a box) or the hand (a ball, when `roundEnd`).
  platform::Vec3 end{2.0f, 0.8f, 2.5f};
  /// Where the end's centre sits from the lower segment's end.
  platform::Vec3 endOffset{0.0f, 0.0f, 0.6f};
  /// Turn of the foot against the limb, so it stands flat in the rest pose.
  platform::Vec3 endEuler{0.0f};
  /// The end is a ball (a hand or fist) rather than a box (a foot).
  bool roundEnd = false;
  /// Claws at the front of the end.
  int claws = 0;
  /// Length of each claw.
  float clawLength = 0.8f;
  /// Colour of the segments.
  platform::Vec3 color{0.5f};
  /// Colour of the end piece.
  platform::Vec3 endColor{0.4f};
  /// Colour of the claws.
  platform::Vec3 clawColor{0.9f};
};

/// Joints "`name`" at `root` (turned by `euler`) and "`name` Lower" at its knee, turned by
/// `kneeEuler`; the lower joint.
platform::GameObject& AddLimb(Rig& rig, platform::GameObject& parent, const std::string& name, platform::Vec3 root,
                              const LimbLook& look, platform::Vec3 euler = platform::Vec3(0.0f),
                              platform::Vec3 kneeEuler = platform::Vec3(0.0f));

/// How a chain of segments looks: each segment reaches along its joint's +Z.
struct ChainLook {
  /// Number of segments.
  int segments = 3;
  /// Length of each segment.
  float length = 3.0f;
  /// Radius at the root.
  float rootRadius = 1.5f;
  /// Radius at the tip.
  float tipRadius = 0.4f;
  /// Turn of each joint after the first, relative to the one before.
  platform::Vec3 bend{0.0f};
  /// Colour.
  platform::Vec3 color{0.5f};
};

/// Joints "`name` 1" to "`name` N" at `root` under `parent`, the first turned by `euler`; the last
/// joint (whose segment ends at its local (0, 0, length)).
platform::GameObject& AddChain(Rig& rig, platform::GameObject& parent, const std::string& name, platform::Vec3 root,
                               platform::Vec3 euler, const ChainLook& look);

/// The joints of a crawler's four legs: the front pair first, left (−X) before right.
inline constexpr std::array<const char*, 4> kCrawlerLegs = {"Front Left Leg", "Front Right Leg", "Back Left Leg",
                                                            "Back Right Leg"};

/// Where a crawler's legs meet its body and how they splay.
struct CrawlerStance {
  /// Hips this far either side of the body joint.
  float halfWidth = 3.0f;
  /// Z of the front hips.
  float frontZ = 3.0f;
  /// Z of the back hips.
  float backZ = -3.0f;
  /// Y of every hip.
  float hipY = 0.0f;
  /// Degrees the upper legs splay outward (the lower legs stand upright again).
  float sprawl = 30.0f;
  /// Look of every leg.
  LimbLook look;
};

/// The legs of kCrawlerLegs under `body`.
void AddCrawlerLegs(Rig& rig, platform::GameObject& body, const CrawlerStance& stance);

/// A point of a model where its attacks land, and the reach of the blast it is placed for.
struct CheckPoint {
  /// Name of the point's object.
  const char* name;
  /// Position in the model's space.
  platform::Vec3 position;
  /// Radius of the blast there, in the model's units like the position, so the blast keeps the
  /// size of the limb it lands with (0 for a point that only places sounds).
  float radius;
};

/// The holder "Check Points" under `model`, its child i at point i; the holder.
platform::GameObject& AddCheckPoints(platform::GameObject& model, std::span<const CheckPoint> points);

}  // namespace content
