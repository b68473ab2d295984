#pragma once
// Checks of the monster models: the pose of every part, how far two poses lie apart, and where
// a part stands, points and opens in its model's space.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"

namespace test_support {

/// The local pose of one part of a model.
struct PartPose {
  /// Where it is in the model's tree.
  std::string path;
  /// Its local position.
  platform::Vec3 position{0.0f};
  /// Its local rotation.
  platform::Quat rotation = platform::kIdentity;
  /// Its local scale.
  platform::Vec3 scale{1.0f};
};

/// The local poses of every object below `object`, depth first in child order.
inline void CollectPoses(const platform::GameObject& object, const std::string& path, std::vector<PartPose>& out) {
  for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
    const platform::GameObject& child = *object.GetChild(i);
    const std::string below = path.empty() ? child.GetName() : path + "/" + child.GetName();
    out.push_back({below, child.GetLocalPosition(), child.GetLocalRotation(), child.GetLocalScale()});
    CollectPoses(child, below, out);
  }
}

/// The local poses of every part of `model`.
inline std::vector<PartPose> PoseOf(const platform::GameObject& model) {
  std::vector<PartPose> poses;
  CollectPoses(model, "", poses);
  return poses;
}

/// How far apart two poses of the same tree lie: the largest move of a part in world units, or
/// its largest turn in tens of degrees, or its largest change of scale, whichever is most.
inline float PoseGap(const std::vector<PartPose>& a, const std::vector<PartPose>& b) {
  if (a.size() != b.size()) return std::numeric_limits<float>::infinity();
  float gap = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) {
    gap = std::max({gap, glm::length(a[i].position - b[i].position),
                    platform::Angle(a[i].rotation, b[i].rotation) / 10.0f, glm::length(a[i].scale - b[i].scale)});
  }
  return gap;
}

/// The path of every object below `object`, depth first in child order.
inline std::vector<std::string> TreeNames(const platform::GameObject& object) {
  std::vector<std::string> names;
  for (const PartPose& part : PoseOf(object)) names.push_back(part.path);
  return names;
}

/// A measure of a model's pose.
using Measure = std::function<float(const platform::GameObject& model)>;

/// The point `local` of the part at `path`, in the model's space.
inline platform::Vec3 PointOf(const platform::GameObject& model, const std::string& path, platform::Vec3 local) {
  return model.InverseTransformPoint(model.Find(path)->TransformPoint(local));
}

/// The height of the part's point `local` in the model's space.
inline Measure Height(std::string path, platform::Vec3 local = platform::Vec3(0.0f)) {
  return [path, local](const platform::GameObject& model) { return PointOf(model, path, local).y; };
}

/// How far forward the part's origin stands in the model's space.
inline Measure Reach(std::string path) {
  return [path](const platform::GameObject& model) { return PointOf(model, path, platform::Vec3(0.0f)).z; };
}

/// How far to the side of the model's middle the part's origin stands.
inline Measure Spread(std::string path) {
  return [path](const platform::GameObject& model) { return std::abs(PointOf(model, path, platform::Vec3(0.0f)).x); };
}

/// Degrees the part's forward points above the model's level (negative: below).
inline Measure Pitch(std::string path) {
  return [path](const platform::GameObject& model) {
    const platform::Vec3 forward = model.InverseTransformDirection(model.Find(path)->GetForward());
    return glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
  };
}

/// Degrees between the forwards of a head and its jaw: how wide the jaws are open.
inline Measure Opening(std::string head, std::string jaw) {
  return [head, jaw](const platform::GameObject& model) {
    return platform::Angle(model.Find(head)->GetForward(), model.Find(jaw)->GetForward());
  };
}

/// The lowest and highest world Y of every vertex the model draws.
inline platform::Vec2 HeightSpan(const platform::GameObject& model) {
  std::vector<platform::MeshFilter*> filters;
  model.GetComponentsInChildren(filters, true);
  platform::Vec2 span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (const platform::MeshFilter* filter : filters) {
    if (filter->GetMesh() == nullptr) continue;
    for (const platform::Vec3& p : filter->GetMesh()->positions) {
      const float y = filter->GetGameObject().TransformPoint(p).y;
      span = {std::min(span.x, y), std::max(span.y, y)};
    }
  }
  return span;
}

/// The world point at the front of a head's skin: the tip of its snout.
inline platform::Vec3 SnoutOf(const platform::GameObject& head) {
  const platform::Bounds& bounds = head.Find("Skin")->GetComponent<platform::MeshFilter>()->GetMesh()->GetBounds();
  return head.TransformPoint({bounds.center.x, bounds.center.y, bounds.Max().z});
}

}  // namespace test_support
