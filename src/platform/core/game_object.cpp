/*
 * Keeps a tree of scene objects whose setters write local values and mark world values stale,
 * while the getters recompute them on demand through the parent chain. Changes of pose or layer
 * also queue watched objects with the World. Reparenting hands the object's unique_ptr from one
 * owner list to another, then refreshes scale marks, pose and activity in that order. Activity
 * flows down from the scene's running state and runs component hooks, which may alter the tree
 * during the walk. Teardown has two stages: NotifyDestroyRecursive runs OnDestroy, and the
 * destructor frees.
 */
#include "platform/core/game_object.hpp"

#include <algorithm>
#include <utility>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/behaviour.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"
#include "platform/log/log.hpp"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {}

GameObject::~GameObject() {
  // Leaves the world's queues before anything is freed, so that they do not keep referring to a
  // dead object.
  if (m_moveQueued) m_scene->GetWorld().ForgetMoved(*this);
  if (m_destroyQueued) m_scene->GetWorld().ForgetDestroyed(*this);
  // Children go first, then components in reverse order of adding.
  m_children.clear();
  while (!m_components.empty()) m_components.pop_back();
}

World& GameObject::GetWorld() const { return m_scene->GetWorld(); }

bool GameObject::SetLayer(int layer) {
  // GetLayerBit shifts 1u by the stored layer, and a shift outside 0 to 31 is undefined for a
  // 32-bit value.
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("layer " + std::to_string(layer) + " for '" + m_name + "' is outside 0 to 31");
    return false;
  }
  if (layer == m_layer) return true;
  m_layer = layer;
  // Physics filters by layer: watchers hear of a new layer as they hear of a move.
  if (m_poseWatched && !m_moveQueued) m_scene->GetWorld().QueueMoved(*this);
  return true;
}

// --- Activity -------------------------------------------------------------------------------

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  // A root has no parent to ask, so the scene's running state stands in: until the scene runs, its
  // whole tree stays inactive.
  const bool parentActive = m_parent != nullptr ? m_parent->m_activeInHierarchy : m_scene->IsRunning();
  const bool active = m_activeSelf && parentActive;
  if (active == m_activeInHierarchy) return;  // nothing below can change either
  m_activeInHierarchy = active;
  // Hooks may add components or children while we walk: index loops see them, and the ones
  // attached during the walk already ran their own hooks.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    Component& component = *m_components[i];
    // Sequences stop before RefreshLive, so they have already ended when the component
    // re-evaluates its own state.
    if (!active) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->StopAllSequences();
    }
    component.RefreshLive();
  }
  // A child's hooks may move it (or a sibling) elsewhere: walk a snapshot of the children that
  // are still ours.
  std::vector<GameObject*> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  for (GameObject* child : children) {
    if (child->m_parent == this) child->RefreshActivity();
  }
}

// --- Hierarchy ------------------------------------------------------------------------------

GameObject* GameObject::GetChild(std::size_t index) const {
  return index < m_children.size() ? m_children[index].get() : nullptr;
}

// The result depends on m_parent at the time of the call, so code that changes the parent must
// take the object out of the old list first.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() const {
  return m_parent != nullptr ? m_parent->m_children : m_scene->m_roots;
}

std::size_t GameObject::GetSiblingIndex() const {
  const auto& list = OwnerList();
  const auto it = std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
  return static_cast<std::size_t>(it - list.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& list = OwnerList();
  const std::size_t from = GetSiblingIndex();
  // The list always holds the object itself, so size() - 1 cannot wrap. The index is the final
  // place, counted after removal: moving A to 2 in A, B, C, D gives B, C, A, D.
  const std::size_t to = std::min(index, list.size() - 1);
  if (from == to) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
    if (o == &ancestor) return true;
  }
  return false;
}

bool GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  // IsChildOf counts the object itself, so this one test rejects both self-parenting and cycles,
  // either of which would leave the subtree owning itself.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("cannot put '" + m_name + "' under '" + parent->m_name + "', which is itself or below it");
    return false;
  }
  if (parent == m_parent) return true;
  // World values are read through m_parent, so they must be taken before the parent changes.
  const Vec3 worldPosition = GetPosition();
  const Quat worldRotation = GetRotation();
  const Vec3 worldScale = GetLossyScale();

  auto& from = OwnerList();
  const auto it = std::find_if(from.begin(), from.end(), [this](const auto& o) { return o.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);

  // Becoming a root keeps the current scene; a parent in another scene brings the whole subtree
  // into its own.
  Scene& scene = parent != nullptr ? *parent->m_scene : *m_scene;
  m_parent = parent;
  if (&scene != m_scene) SetSceneRecursive(scene);
  (parent != nullptr ? parent->m_children : scene.m_roots).push_back(std::move(self));

  if (keepWorldPose) {
    if (parent != nullptr) {
      m_localPosition = parent->InverseTransformPoint(worldPosition);
      m_localRotation = glm::normalize(glm::inverse(parent->GetRotation()) * worldRotation);
      const Vec3 parentScale = parent->GetLossyScale();
      // UpdateWorldPose multiplies scales per axis, so this divides: world scale 6 under a parent
      // scale of 2 gives local 3. A zero parent axis gives 0 instead of a division by zero.
      for (int i = 0; i < 3; ++i) m_localScale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
    } else {
      m_localPosition = worldPosition;
      m_localRotation = worldRotation;
      m_localScale = worldScale;
    }
  }
  MarkScaleChanged();
  MarkPoseDirty(true);
  // Comes last because hooks may run here, and they should find the new parent, list and pose in
  // place.
  RefreshActivity();
  return true;
}

void GameObject::SetSceneRecursive(Scene& scene) {
  m_scene = &scene;
  for (auto& child : m_children) child->SetSceneRecursive(scene);
}

// Takes the first child with a matching name at each level and never backtracks: with two children
// named "Body", "Body/Arm" searches only the first. An empty path returns this object, and a
// trailing slash is ignored.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->m_children) {
      if (child->m_name == name) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::unique_ptr<GameObject>(new GameObject(*m_scene, std::move(name)));
  GameObject& ref = *child;
  ref.m_parent = this;
  m_children.push_back(std::move(child));
  // The parent link must be set by now, since activity is read through it. `ref` stays valid even
  // if a hook adds siblings, because the list holds pointers.
  ref.RefreshActivity();
  return ref;
}

// --- Pose -----------------------------------------------------------------------------------

void GameObject::SetLocalPosition(Vec3 position) {
  m_localPosition = position;
  MarkPoseDirty(true);
}

void GameObject::SetLocalRotation(Quat rotation) {
  // mat4_cast expects a unit quaternion; any other length would distort the matrix.
  m_localRotation = glm::normalize(rotation);
  MarkPoseDirty(true);
}

void GameObject::SetLocalScale(Vec3 scale) {
  m_localScale = scale;
  MarkScaleChanged();
  MarkPoseDirty(true);
}

void GameObject::SetLocalPose(Vec3 position, Quat rotation) {
  m_localPosition = position;
  m_localRotation = glm::normalize(rotation);
  MarkPoseDirty(true);
}

void GameObject::UpdateWorldPose() const {
  if (!m_poseDirty) return;
  // Scale applies first, then rotation, then translation. Under an unrotated root at (5, 0, 0)
  // with scale 2, a child at local (1, 0, 0) lands at (7, 0, 0).
  const Mat4 local = glm::scale(glm::translate(Mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation),
                                m_localScale);
  if (m_parent != nullptr) {
    // Climbs until it meets a clean ancestor. Refreshing parents first keeps the rule that a clean
    // object has only clean ancestors, which lets MarkPoseDirty stop early.
    m_parent->UpdateWorldPose();
    m_localToWorld = m_parent->m_localToWorld * local;
    m_worldRotation = glm::normalize(m_parent->m_worldRotation * m_localRotation);
    m_worldScale = m_parent->m_worldScale * m_localScale;
  } else {
    m_localToWorld = local;
    m_worldRotation = m_localRotation;
    m_worldScale = m_localScale;
  }
  m_poseDirty = false;
}

void GameObject::MarkPoseDirty(bool reportSelf) {
  // Comes before the early return: an object already stale through its parent may not have been
  // queued, and its own move must still be reported.
  if (reportSelf && m_poseWatched && !m_moveQueued) m_scene->GetWorld().QueueMoved(*this);
  // A stale pose means everything below is stale and every watched object below is queued (but
  // those that leave their parent's moves unreported).
  if (m_poseDirty) return;
  m_poseDirty = true;
  for (auto& child : m_children) child->MarkPoseDirty(child->m_parentMovesReported);
}

void GameObject::MarkScaleChanged() {
  // The whole subtree, whatever its marks: an object whose mark nobody takes keeps it for ever.
  m_scaleChanged = true;
  for (auto& child : m_children) child->MarkScaleChanged();
}

bool GameObject::TakeScaleChange() { return std::exchange(m_scaleChanged, false); }

void GameObject::SetPoseWatched(bool watched) {
  m_poseWatched = watched;
  // Queues at once, so the watcher receives the current pose without waiting for a move.
  if (watched && !m_moveQueued) m_scene->GetWorld().QueueMoved(*this);
}

void GameObject::SetPhysicsNode(PhysicsNode* node) {
  // Set before watching starts, so the node is in place when the object is queued. Null stops
  // further reports but does not withdraw one already queued.
  m_physicsNode = node;
  SetPoseWatched(node != nullptr);
}

Vec3 GameObject::GetPosition() const {
  UpdateWorldPose();
  return Vec3(m_localToWorld[3]);
}

Quat GameObject::GetRotation() const {
  UpdateWorldPose();
  return m_worldRotation;
}

Vec3 GameObject::GetLossyScale() const {
  UpdateWorldPose();
  return m_worldScale;
}

const Mat4& GameObject::GetLocalToWorld() const {
  UpdateWorldPose();
  // Refers to the cache, which a later pose update overwrites; copy it to keep the old matrix.
  return m_localToWorld;
}

// Inverts the matrix on every call, so hold on to the result when converting many points.
Mat4 GameObject::GetWorldToLocal() const { return glm::inverse(GetLocalToWorld()); }

Vec3 GameObject::TransformPoint(Vec3 point) const { return Vec3(GetLocalToWorld() * Vec4(point, 1.0f)); }

Vec3 GameObject::InverseTransformPoint(Vec3 point) const { return Vec3(GetWorldToLocal() * Vec4(point, 1.0f)); }

void GameObject::SetPosition(Vec3 position) {
  SetLocalPosition(m_parent != nullptr ? m_parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
  SetLocalRotation(m_parent != nullptr ? glm::inverse(m_parent->GetRotation()) * rotation : rotation);
}

void GameObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
  if (m_parent != nullptr) {
    position = m_parent->InverseTransformPoint(position);
    rotation = glm::inverse(m_parent->GetRotation()) * rotation;
  }
  SetLocalPose(position, rotation);
}

void GameObject::SetPoseFromSystem(Vec3 position, Quat rotation) {
  if (m_parent != nullptr) {
    position = m_parent->InverseTransformPoint(position);
    rotation = glm::inverse(m_parent->GetRotation()) * rotation;
  }
  // Writes the fields directly because SetLocalPose would queue this object and send the system's
  // own result back to it as a move.
  m_localPosition = position;
  m_localRotation = glm::normalize(rotation);
  MarkPoseDirty(false);
  // Computed at once, so that a later move of a parent finds it clean and reports it.
  UpdateWorldPose();
}

void GameObject::LookAt(Vec3 target, Vec3 up) { SetRotation(LookRotation(target - GetPosition(), up)); }

void GameObject::Translate(Vec3 delta, Space space) {
  // Only the rotation is applied to `delta`, so a step of length 1 covers one world unit even on
  // an object scaled by 2.
  SetPosition(GetPosition() + (space == Space::kSelf ? GetRotation() * delta : delta));
}

void GameObject::Rotate(Vec3 degrees, Space space) {
  const Quat turn = FromEuler(degrees);
  if (space == Space::kSelf) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    SetLocalRotation(m_localRotation * turn);
  } else {
    SetRotation(turn * GetRotation());
  }
}

// --- Components -----------------------------------------------------------------------------

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.m_object = this;
  m_components.push_back(std::move(component));
  // Runs after the owner is set and the component is listed, so hooks can reach the object and
  // find the component on it.
  ref.RefreshLive();
}

void GameObject::RemoveComponent(Component& component) {
  const auto it = std::find_if(m_components.begin(), m_components.end(),
                               [&component](const auto& c) { return c.get() == &component; });
  if (it == m_components.end()) return;
  if (component.m_live) {
    // Cleared before the hook, so a contact delivered during OnHidden skips this component.
    component.m_live = false;
    component.OnHidden();
  }
  if (component.m_created) component.OnDestroy();
  // The hooks may have changed the list: find it again before freeing.
  std::erase_if(m_components, [&component](const auto& c) { return c.get() == &component; });
}

void GameObject::NotifyContact(const Contact& contact) {
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    // Liveness is checked at delivery, so a component hidden by an earlier one's OnContact misses
    // this contact.
    if (m_components[i]->m_live) m_components[i]->OnContact(contact);
  }
}

void GameObject::NotifyTriggerEnter(const Contact& contact) {
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    if (m_components[i]->m_live) m_components[i]->OnTriggerEnter(contact);
  }
}

void GameObject::NotifyDestroyRecursive() {
  for (auto& child : m_children) child->NotifyDestroyRecursive();
  for (auto& component : m_components) {
    if (component->m_created) {
      // Cleared before the hook, so a repeated pass cannot run OnDestroy twice. Children have been
      // notified by now, while their parent's components still exist.
      component->m_created = false;
      component->OnDestroy();
    }
  }
}

}  // namespace platform
