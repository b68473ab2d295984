/*
 * Assembles monster models from joints and solids. A rig records each joint's rest pose and
 * collects the solids meant for it; nothing is drawn until Dress merges them into one skin and one
 * glowing object per joint. The limb, chain and crawler helpers only add joints and solids to the
 * rig, so Dress has to follow them. Check points bypass the rig and become plain child objects.
 */
#include "content/models/monster_parts.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/core/game_object.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

// The path of `object` below `model`.
std::string PathBelow(const GameObject& model, const GameObject& object) {
  // The walk ends only on reaching `model`, so `object` must lie below it; Joint checks the parent
  // first. A "Neck 2" under "Neck 1" under "Body" gives "Body/Neck 1/Neck 2".
  std::string path = object.GetName();
  for (const GameObject* up = object.GetParent(); up != &model; up = up->GetParent()) path = up->GetName() + "/" + path;
  return path;
}

}  // namespace

// Both checks run before the child is created, so a rejected call leaves model and rig unchanged.
// Names must be unique because Find looks joints up by name alone.
GameObject& Rig::Joint(GameObject& parent, std::string name, Vec3 pivot, Vec3 euler, float scale) {
  if (!parent.IsChildOf(*m_model)) throw std::logic_error("joint '" + name + "' is not under the model");
  if (std::any_of(m_bones.begin(), m_bones.end(), [&name](const Bone& bone) { return bone.name == name; })) {
    throw std::logic_error("a second joint named '" + name + "'");
  }
  GameObject& joint = parent.CreateChild(name);
  joint.SetLocalPose(pivot, platform::FromEuler(euler));
  joint.SetLocalScale(Vec3(scale));
  // The rotation is read back from the joint, so the recorded rest pose matches the one it was
  // given. Growing this vector can move the bones, so a reference from Find should not be kept
  // across a later Joint call.
  m_bones.push_back({std::move(name), PathBelow(*m_model, joint), pivot, joint.GetLocalRotation(), scale});
  return joint;
}

const Rig::Bone& Rig::Find(std::string_view name) const {
  const auto it = std::find_if(m_bones.begin(), m_bones.end(), [name](const Bone& bone) { return bone.name == name; });
  if (it == m_bones.end()) throw std::logic_error("no joint named '" + std::string(name) + "'");
  return *it;
}

// Finds the joint's pending solids or starts an empty entry. The reference is for immediate use,
// since adding another entry can move the earlier ones.
Rig::Dressing& Rig::DressingOf(GameObject& joint) {
  const auto it =
      std::find_if(m_dressings.begin(), m_dressings.end(), [&joint](const Dressing& d) { return d.joint == &joint; });
  if (it != m_dressings.end()) return *it;
  return m_dressings.emplace_back(Dressing{&joint, {}, {}});
}

void Rig::Skin(GameObject& joint, std::span<const Solid> solids) {
  std::vector<Solid>& skin = DressingOf(joint).skin;
  skin.insert(skin.end(), solids.begin(), solids.end());
}

void Rig::Glow(GameObject& joint, std::span<const Solid> solids) {
  std::vector<Solid>& glow = DressingOf(joint).glow;
  glow.insert(glow.end(), solids.begin(), solids.end());
}

// Turns the pending solids into drawn children and forgets them, so a second call does not draw
// them twice. The joints are held by pointer and must still exist here.
void Rig::Dress() {
  for (const Dressing& dressing : m_dressings) {
    if (!dressing.skin.empty()) AddSolids(*dressing.joint, "Skin", dressing.skin);
    // The empty check matters: AddGlowingSolids reads the first solid's colour.
    if (!dressing.glow.empty()) AddGlowingSolids(*dressing.joint, "Glow", dressing.glow);
  }
  m_dressings.clear();
}

GameObject& AddGlowingSolids(GameObject& parent, std::string name, std::span<const Solid> solids) {
  GameObject& glow = AddSolids(parent, std::move(name), solids);
  // All the solids share one material, so the first one's colour lights them all, whatever their
  // own colours.
  glow.GetComponent<platform::MeshRenderer>()->GetMaterial()->emission = solids.front().color;
  return glow;
}

Solid Spike(Vec3 center, float length, float radius, Vec3 euler, Vec3 color) {
  // Half the length along the turned +Y axis, so the cone is centred: length 4 at height 5,
  // unturned, runs from a base at 3 to a point at 7.
  const Vec3 half = platform::FromEuler(euler) * Vec3(0.0f, 0.5f * length, 0.0f);
  return Tube(center - half, center + half, radius, 0.0f, color);
}

std::vector<Solid> Claws(Vec3 at, int count, float width, float length, Vec3 color) {
  const float gap = count > 1 ? width / static_cast<float>(count - 1) : 0.0f;
  // Three claws across a width of 2 stand 1 apart at -1, 0 and 1. With length 0.8 the gap decides
  // the radius, 0.3 against 0.096; long claws set close together take theirs from the length.
  const float radius = std::max(0.12f * length, 0.3f * gap);
  std::vector<Solid> claws;
  for (int i = 0; i < count; ++i) {
    const Vec3 base = at + Vec3(-0.5f * width + gap * static_cast<float>(i), 0.0f, 0.0f);
    claws.push_back(Tube(base, base + Vec3(0.0f, 0.0f, length), radius, 0.0f, color));
  }
  return claws;
}

// The lower joint hangs from the upper one at the knee, so turning the upper swings the whole
// limb. Radii meet at 0.7 of `r` at the knee, where a slightly larger ball covers the bend.
GameObject& AddLimb(Rig& rig, GameObject& parent, const std::string& name, Vec3 root, const LimbLook& look, Vec3 euler,
                    Vec3 kneeEuler) {
  const float r = 0.5f * look.thickness;
  GameObject& upper = rig.Joint(parent, name, root, euler);
  const Vec3 knee{0.0f, -look.upper, 0.0f};
  rig.Skin(upper,
           std::array{Ball(Vec3(0.0f), Vec3(1.15f * r), look.color), Tube(Vec3(0.0f), knee, r, 0.7f * r, look.color)});
  GameObject& lower = rig.Joint(upper, name + " Lower", knee, kneeEuler);
  const Vec3 ankle{0.0f, -look.lower, 0.0f};
  const Vec3 end = ankle + look.endOffset;
  const Solid foot =
      look.roundEnd ? Ball(end, 0.5f * look.end, look.endColor) : Box(end, look.end, look.endColor, look.endEuler);
  rig.Skin(lower, std::array{Ball(Vec3(0.0f), Vec3(0.75f * r), look.color),
                             Tube(Vec3(0.0f), ankle, 0.7f * r, 0.5f * r, look.color), foot});
  // The claws stand at the front of the foot, turned with it.
  const Vec3 front = end + platform::FromEuler(look.endEuler) * Vec3(0.0f, -0.25f * look.end.y, 0.5f * look.end.z);
  rig.Skin(lower, Claws(front, look.claws, 0.7f * look.end.x, look.clawLength, look.clawColor));
  return lower;
}

// Each joint is the child of the one before, so `bend` adds up: at 10 degrees the third segment is
// turned 20 against the first. With no segments, `parent` itself is returned.
GameObject& AddChain(Rig& rig, GameObject& parent, const std::string& name, Vec3 root, Vec3 euler,
                     const ChainLook& look) {
  // Segment k starts at this radius; the chain ends at the tip's.
  const auto radiusAt = [&look](int k) {
    // Neighbouring segments share a radius where they meet. The default look, 1.5 to 0.4 over
    // three segments, gives 1.5, 1.13, 0.77 and 0.4.
    return platform::Lerp(look.rootRadius, look.tipRadius, static_cast<float>(k) / static_cast<float>(look.segments));
  };
  GameObject* joint = &parent;
  const Vec3 tip{0.0f, 0.0f, look.length};
  for (int i = 0; i < look.segments; ++i) {
    joint = &rig.Joint(*joint, name + " " + std::to_string(i + 1), i == 0 ? root : tip, i == 0 ? euler : look.bend);
    rig.Skin(*joint, std::array{Ball(Vec3(0.0f), Vec3(radiusAt(i)), look.color),
                                Tube(Vec3(0.0f), tip, radiusAt(i), radiusAt(i + 1), look.color)});
  }
  return *joint;
}

void AddCrawlerLegs(Rig& rig, GameObject& body, const CrawlerStance& stance) {
  for (std::size_t i = 0; i < kCrawlerLegs.size(); ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    // Side and end come from the index, so this depends on the order of kCrawlerLegs: even is
    // left, the first two are front. The knee's opposite turn cancels the hip's, so a sprawl of 30
    // moves the foot outward by half the upper length.
    const Vec3 hip{side * stance.halfWidth, stance.hipY, i < 2 ? stance.frontZ : stance.backZ};
    // A turn about Z carries a hanging leg toward +X.
    AddLimb(rig, body, kCrawlerLegs[i], hip, stance.look, {0.0f, 0.0f, side * stance.sprawl},
            {0.0f, 0.0f, -side * stance.sprawl});
  }
}

// Children are made in array order because attacks pick a point by index. Only name and position
// reach the objects; the radius stays in the CheckPoint array.
GameObject& AddCheckPoints(GameObject& model, std::span<const CheckPoint> points) {
  GameObject& holder = model.CreateChild("Check Points");
  for (const CheckPoint& point : points) holder.CreateChild(point.name).SetLocalPosition(point.position);
  return holder;
}

}  // namespace content
