#pragma once
// A scene object: name, tag, layer, flags, a transform in an ordered hierarchy, and components.
// Parents own their children and objects own their components; everything else holds plain
// non-owning pointers, valid until the object's scene is unloaded.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

class Scene;
class World;
struct PhysicsNode;

/// Which frame a translation or rotation is expressed in.
enum class Space : std::uint8_t { kSelf, kWorld };

class GameObject {
 public:
  /// Number of layers; a layer is 0 to kLayerCount - 1 and a layer mask has one bit per layer.
  static constexpr int kLayerCount = 32;

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // --- Identity -------------------------------------------------------------------------------
  /// The object's name.
  [[nodiscard]] const std::string& GetName() const { return m_name; }
  /// Renames the object.
  void SetName(std::string name) { m_name = std::move(name); }
  /// The object's tag ("Untagged" unless set).
  [[nodiscard]] const std::string& GetTag() const { return m_tag; }
  /// Sets the tag.
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  /// The layer, 0 to 31.
  [[nodiscard]] int GetLayer() const { return m_layer; }
  /// Moves the object to `layer`; a value outside 0 to 31 is refused with an error and changes nothing.
  bool SetLayer(int layer);
  /// The bit of this object's layer, for tests against a layer mask.
  [[nodiscard]] std::uint32_t GetLayerBit() const { return 1u << static_cast<unsigned>(m_layer); }
  /// The static flag (the object is not expected to move).
  [[nodiscard]] bool IsStatic() const { return m_static; }
  /// Sets the static flag.
  void SetStatic(bool value) { m_static = value; }

  // --- Activity -------------------------------------------------------------------------------
  /// The object's own shown flag.
  [[nodiscard]] bool IsActiveSelf() const { return m_activeSelf; }
  /// Shown, and every parent shown too (and its scene running).
  [[nodiscard]] bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  /// Shows or hides the object; hooks run on every component whose activity changes.
  /// Hiding stops the timed sequences of every behaviour below it.
  void SetActive(bool active);

  // --- Hierarchy ------------------------------------------------------------------------------
  /// The parent, or null for a root of its scene.
  [[nodiscard]] GameObject* GetParent() const { return m_parent; }
  /// Number of direct children.
  [[nodiscard]] std::size_t GetChildCount() const { return m_children.size(); }
  /// Child `index` in order; null when out of range.
  [[nodiscard]] GameObject* GetChild(std::size_t index) const;
  /// Position among its siblings (or among the scene's roots).
  [[nodiscard]] std::size_t GetSiblingIndex() const;
  /// Moves the object to `index` among its siblings (clamped to the last place).
  void SetSiblingIndex(std::size_t index);
  /// Makes the object a child of `parent` (null: a root of its current scene),
  /// appended last. With keepWorldPose the world pose is kept, otherwise the local pose is.
  /// Refused (with an error) when `parent` is the object itself or one of its descendants.
  bool SetParent(GameObject* parent, bool keepWorldPose = true);
  /// The first descendant found by a slash-separated path of child names ("Body/Arm").
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  /// Whether `ancestor` is this object or above it.
  [[nodiscard]] bool IsChildOf(const GameObject& ancestor) const;
  /// Creates an empty child, shown, at the local origin.
  GameObject& CreateChild(std::string name);

  // --- Pose -----------------------------------------------------------------------------------
  /// Position relative to the parent.
  [[nodiscard]] Vec3 GetLocalPosition() const { return m_localPosition; }
  /// Rotation relative to the parent.
  [[nodiscard]] Quat GetLocalRotation() const { return m_localRotation; }
  /// Scale relative to the parent.
  [[nodiscard]] Vec3 GetLocalScale() const { return m_localScale; }
  /// Local rotation as Euler degrees in [0, 360).
  [[nodiscard]] Vec3 GetLocalEuler() const { return ToEuler(m_localRotation); }
  /// Sets the position relative to the parent.
  void SetLocalPosition(Vec3 position);
  /// Sets the rotation relative to the parent.
  void SetLocalRotation(Quat rotation);
  /// Sets the local rotation from Euler degrees.
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  /// Sets the scale relative to the parent.
  void SetLocalScale(Vec3 scale);
  /// Sets local position and rotation together.
  void SetLocalPose(Vec3 position, Quat rotation);

  /// World position.
  [[nodiscard]] Vec3 GetPosition() const;
  /// World rotation.
  [[nodiscard]] Quat GetRotation() const;
  /// World rotation as Euler degrees in [0, 360).
  [[nodiscard]] Vec3 GetEuler() const { return ToEuler(GetRotation()); }
  /// World scale, ignoring the skew that rotated non-uniform parents introduce.
  [[nodiscard]] Vec3 GetLossyScale() const;
  /// Sets the world position.
  void SetPosition(Vec3 position);
  /// Sets the world rotation.
  void SetRotation(Quat rotation);
  /// Sets the world rotation from Euler degrees.
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Sets world position and rotation together.
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  /// Sets the world pose without reporting this object as moved (descendants are reported, but
  /// for those that leave their parent's moves unreported); for the system that computed the
  /// pose, such as physics writing a body's pose back.
  void SetPoseFromSystem(Vec3 position, Quat rotation);

  /// Local +Z in world space.
  [[nodiscard]] Vec3 GetForward() const { return platform::Forward(GetRotation()); }
  /// Local +X in world space.
  [[nodiscard]] Vec3 GetRight() const { return platform::Right(GetRotation()); }
  /// Local +Y in world space.
  [[nodiscard]] Vec3 GetUp() const { return platform::Up(GetRotation()); }
  /// Turns the object so its forward points at `target`.
  void LookAt(Vec3 target, Vec3 up = axis::kUp);
  /// Moves by `delta`, expressed in the object's own axes or in the world's.
  void Translate(Vec3 delta, Space space = Space::kSelf);
  /// Rotates by Euler degrees about the object's own axes or the world's.
  void Rotate(Vec3 degrees, Space space = Space::kSelf);

  /// Local-to-world matrix.
  [[nodiscard]] const Mat4& GetLocalToWorld() const;
  /// World-to-local matrix.
  [[nodiscard]] Mat4 GetWorldToLocal() const;
  /// A local point in world space.
  [[nodiscard]] Vec3 TransformPoint(Vec3 point) const;
  /// A world point in local space.
  [[nodiscard]] Vec3 InverseTransformPoint(Vec3 point) const;
  /// A local direction in world space (rotation only).
  [[nodiscard]] Vec3 TransformDirection(Vec3 direction) const { return GetRotation() * direction; }
  /// A world direction in local space (rotation only).
  [[nodiscard]] Vec3 InverseTransformDirection(Vec3 direction) const {
    return glm::inverse(GetRotation()) * direction;
  }

  /// Asks the world to report this object whenever its world pose or its layer changes (see
  /// World::TakeMovedObjects).
  void SetPoseWatched(bool watched);
  /// Whether pose and layer changes are reported.
  [[nodiscard]] bool IsPoseWatched() const { return m_poseWatched; }
  /// Whether a watched object is reported when it moves only because a parent moved (it is by
  /// default); its own moves, a new parent and a new layer are always reported. For a system that
  /// follows the parent instead.
  void SetParentMovesReported(bool reported) { m_parentMovesReported = reported; }
  /// Hands the physics its record of this object (null when it keeps none), reached without a
  /// search; the object's pose is watched while there is one.
  void SetPhysicsNode(PhysicsNode* node);
  /// The physics' record of this object, or null.
  [[nodiscard]] PhysicsNode* GetPhysicsNode() const { return m_physicsNode; }
  /// Whether the world scale may have changed since the last call (a new object, a scale set on it
  /// or above it, a new parent), clearing the mark: a moved object's scale need not be worked out.
  [[nodiscard]] bool TakeScaleChange();

  // --- Components -----------------------------------------------------------------------------
  /// Attaches a new component; its hooks run at once when the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  /// The first component of type T on this object, or null.
  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  /// Every component of type T on this object, appended to `out`.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  /// The first T on this object or below it, depth first in child order; hidden objects are
  /// skipped unless `includeHidden`.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeHidden = false) const {
    if (!includeHidden && !m_activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : m_children) {
      if (T* found = child->GetComponentInChildren<T>(includeHidden)) return found;
    }
    return nullptr;
  }
  /// Every T on this object and below it, depth first in child order.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeHidden = false) const {
    if (!includeHidden && !m_activeInHierarchy) return;
    GetComponents(out);
    for (const auto& child : m_children) child->GetComponentsInChildren(out, includeHidden);
  }
  /// The first T on this object or its nearest parent that has one.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  /// All components, in the order they were added.
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& GetComponentList() const { return m_components; }
  /// Detaches and frees a component (OnHidden and OnDestroy run first).
  void RemoveComponent(Component& component);

  /// Delivers a contact to every live component of this object (called by the physics system).
  void NotifyContact(const Contact& contact);
  /// Delivers a trigger entry to every live component of this object (called by the physics system).
  void NotifyTriggerEnter(const Contact& contact);

  /// The scene holding the object.
  [[nodiscard]] Scene& GetScene() const { return *m_scene; }
  /// The world of that scene.
  [[nodiscard]] World& GetWorld() const;

 private:
  friend class Scene;
  friend class World;
  friend class Component;

  GameObject(Scene& scene, std::string name);

  void Attach(std::unique_ptr<Component> component);
  /// Re-evaluates activity below (and including) this object and runs the hooks that change.
  void RefreshActivity();
  /// Marks the cached world pose of this object and everything below it stale.
  void MarkPoseDirty(bool reportSelf);
  /// Marks the world scale of this object and everything below it as possibly changed.
  void MarkScaleChanged();
  void UpdateWorldPose() const;
  void SetSceneRecursive(Scene& scene);
  /// Runs OnDestroy on every created component below and including this object.
  void NotifyDestroyRecursive();
  /// The list that owns this object: its parent's children or its scene's roots.
  [[nodiscard]] std::vector<std::unique_ptr<GameObject>>& OwnerList() const;

  Scene* m_scene;
  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_static = false;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_poseWatched = false;
  bool m_moveQueued = false;
  bool m_destroyQueued = false;
  bool m_scaleChanged = true;
  bool m_parentMovesReported = true;

  GameObject* m_parent = nullptr;
  PhysicsNode* m_physicsNode = nullptr;
  std::vector<std::unique_ptr<GameObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;

  Vec3 m_localPosition{0.0f};
  Quat m_localRotation = kIdentity;
  Vec3 m_localScale{1.0f};

  mutable bool m_poseDirty = true;
  mutable Mat4 m_localToWorld{1.0f};
  mutable Quat m_worldRotation = kIdentity;
  mutable Vec3 m_worldScale{1.0f};
};

}  // namespace platform
