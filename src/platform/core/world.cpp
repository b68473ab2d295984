/*
 * Drives the frame loop, the switching of scenes, and the copying and freeing of objects. Step
 * fixes the order of a frame: a ready scene switch, systems, fixed steps, starts, updates,
 * sequences, one piece of background loading, frame-end hooks, the systems' end, and last the
 * freeing of destroyed objects. Requests to load a scene or destroy an object are only recorded,
 * then carried out at their place in that order. The start, update and frame-end lists are walked
 * by index while hooks run, so entries that leave them are set to null and erased after the pass.
 */
#include "platform/core/world.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/behaviour.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/log/log.hpp"

namespace platform {
World::World(std::uint32_t seed)
    : m_random(seed),
      m_templates(new Scene(*this, "Templates")),
      m_persistent(new Scene(*this, "Persistent")),
      m_active(new Scene(*this, "Empty")),
      m_resources(*m_templates) {
  // The template scene is left out on purpose: it stays stopped, so its objects serve only as
  // originals to copy.
  m_persistent->SetRunning(true);
  m_active->SetRunning(true);
}

World::~World() {
  // Scenes go while the scheduler and the systems they lean on still exist.
  m_pending.reset();
  m_active->Clear();
  m_persistent->Clear();
  m_templates->Clear();
}

// --- Frames -----------------------------------------------------------------------------------

void World::Step(float dt) {
  // A load without a progress object is an immediate one and switches now; a background load must
  // first have run all its steps.
  if (m_pending != nullptr && (m_pending->progress == nullptr || m_pending->progress->GetProgress() >= 1.0f)) {
    SwitchToStagedScene();
  }
  m_clock.BeginFrame(std::min(dt, kMaxFrameStep));
  for (auto& system : m_systems) system->BeginFrame();

  const float fixedDt = m_clock.GetFixedDeltaTime();
  // Time left over carries into the next frame. With a fixed step of 0.02, an empty accumulator
  // and a clock step of 0.05, two steps run and 0.01 remains.
  m_fixedAccumulator += m_clock.GetDeltaTime();
  // The frame step is capped, so this runs a bounded number of steps. A sliver of slack keeps
  // a 1/60 frame from missing its 1/60 step to rounding.
  while (m_fixedAccumulator >= fixedDt * 0.9999f) {
    for (auto& system : m_systems) system->FixedStep(fixedDt);
    // The slack can admit a step slightly before its time is full, which would leave a negative
    // remainder.
    m_fixedAccumulator = std::max(m_fixedAccumulator - fixedDt, 0.0f);
  }

  // Starts come before updates, so a behaviour that is ready now gets OnStart and its first
  // OnUpdate in the same frame.
  RunStarts();
  RunUpdates();
  m_scheduler.Tick(m_clock.GetTime(), m_clock.GetFrameCount());
  AdvanceBackgroundLoad();
  RunFrameEnds();
  for (auto& system : m_systems) system->EndFrame();
  // Freed last, so objects destroyed during the frame stay valid for the hooks and systems above.
  FreeDestroyed();
}

void World::RunStarts() {
  // Behaviours that come alive inside an OnStart get theirs in the same pass.
  for (std::size_t i = 0; i < m_pendingStarts.size(); ++i) {
    Behaviour* behaviour = m_pendingStarts[i];
    // An inactive behaviour keeps its place in the list and is tried again each frame until it is
    // active.
    if (behaviour == nullptr || behaviour->m_started || !behaviour->IsActiveAndEnabled()) continue;
    behaviour->m_started = true;
    // Cleared before the hook, because OnStart may append to the list and move its storage.
    m_pendingStarts[i] = nullptr;
    behaviour->OnStart();
  }
  std::erase(m_pendingStarts, nullptr);
}

void World::RunUpdates() {
  // Behaviours created during this pass are appended; they have not started, so they wait.
  const std::size_t count = m_updateList.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = m_updateList[i];
    if (behaviour != nullptr && behaviour->m_started && behaviour->IsActiveAndEnabled()) behaviour->OnUpdate();
  }
  // Compacts only when enough slots are empty to repay the pass: a list of 100 waits until more
  // than 66 are free.
  if (m_freedSlots > m_updateList.size() / 2 + 16) {
    std::erase(m_updateList, nullptr);
    // OnBehaviourFreed indexes the list by this slot, so each one must match its new position.
    for (std::size_t i = 0; i < m_updateList.size(); ++i) m_updateList[i]->m_updateSlot = static_cast<std::int64_t>(i);
    m_freedSlots = 0;
  }
}

void World::OnComponentCreated(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour == nullptr) return;
  behaviour->m_updateSlot = static_cast<std::int64_t>(m_updateList.size());
  m_updateList.push_back(behaviour);
  m_pendingStarts.push_back(behaviour);
}

void World::OnBehaviourFreed(Behaviour& behaviour) {
  if (behaviour.m_updateSlot >= 0) {
    // Nulled rather than erased, so the slots of the others stay right and a running pass skips
    // nobody.
    m_updateList[static_cast<std::size_t>(behaviour.m_updateSlot)] = nullptr;
    ++m_freedSlots;
    behaviour.m_updateSlot = -1;
  }
  std::replace(m_pendingStarts.begin(), m_pendingStarts.end(), &behaviour, static_cast<Behaviour*>(nullptr));
}

// --- Application ------------------------------------------------------------------------------

void World::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
  // Components are gathered first and visited afterwards, since a hook may add or move objects and
  // so change the lists being walked.
  std::vector<Component*> live;
  const std::function<void(GameObject&)> collect = [&](GameObject& object) {
    for (const auto& c : object.GetComponentList()) {
      if (c->IsActiveAndEnabled()) live.push_back(c.get());
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) collect(*object.GetChild(i));
  };
  for (Scene* scene : {m_persistent.get(), m_active.get()}) {
    for (std::size_t i = 0; i < scene->GetRootCount(); ++i) collect(*scene->GetRoot(i));
  }
  for (Component* c : live) visit(*c);
}

void World::SetPaused(bool paused) {
  if (m_paused == paused) return;
  m_paused = paused;
  ForEachLiveComponent([paused](Component& c) { c.OnPause(paused); });
}

void World::Quit(int status) {
  // The first nonzero status stays: Quit(0), Quit(3), Quit(5) ends with 3. The OnQuit hooks still
  // run only for the first call.
  if (m_exitStatus == 0) m_exitStatus = status;
  if (m_quitting) return;
  m_quitting = true;
  ForEachLiveComponent([](Component& c) { c.OnQuit(); });
}

// --- Scenes -----------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneRecipe recipe) { m_recipes[std::move(name)] = std::move(recipe); }

bool World::HasScene(std::string_view name) const { return m_recipes.contains(std::string(name)); }

bool World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("unknown scene '" + std::string(name) + "'");
    return false;
  }
  // A new request replaces one still waiting, together with the scene it had staged; the replaced
  // load's progress object is never marked done.
  m_pending = std::make_unique<PendingLoad>();
  m_pending->name = std::string(name);
  return true;
}

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(std::string_view name) {
  if (!LoadScene(name)) return nullptr;
  // Having a progress object is what marks the load as a background one for Step and
  // AdvanceBackgroundLoad.
  m_pending->progress = std::make_shared<SceneLoad>();
  m_pending->progress->m_name = m_pending->name;
  return m_pending->progress;
}

void World::AdvanceBackgroundLoad() {
  if (m_pending == nullptr || m_pending->progress == nullptr) return;
  PendingLoad& load = *m_pending;
  if (load.staged == nullptr) load.staged.reset(new Scene(*this, load.name));
  const SceneRecipe& recipe = m_recipes.at(load.name);
  // One recipe step per frame spreads the cost of the build. After the first of four steps the
  // progress reads 0.25.
  if (load.nextStep < recipe.steps.size()) recipe.steps[load.nextStep++](*load.staged);
  const std::size_t total = recipe.steps.size();
  load.progress->m_progress = total == 0 ? 1.0f : static_cast<float>(load.nextStep) / static_cast<float>(total);
  // The switch itself waits for the start of the next frame, like an immediate load.
  if (load.nextStep >= total) load.progress->m_progress = 1.0f;
}

void World::SwitchToStagedScene() {
  // Moved out first, so a load requested by a recipe step or hook during the switch lands in an
  // empty m_pending and is kept for a later frame.
  std::unique_ptr<PendingLoad> load = std::move(m_pending);
  // Nothing is staged for an immediate load, so the whole recipe runs here in one go.
  if (load->staged == nullptr) {
    load->staged.reset(new Scene(*this, load->name));
    for (const auto& step : m_recipes.at(load->name).steps) step(*load->staged);
  }
  // A build that stopped the start-up (a bad data file) leaves its scene half made: never shown.
  if (m_quitting) return;
  // The old scene's destroy hooks finish before the new scene starts running, so the two are never
  // active together.
  m_active->Clear();
  m_active = std::move(load->staged);
  m_active->SetRunning(true);
  if (load->progress != nullptr) load->progress->m_done = true;
}

void World::KeepAcrossLoads(GameObject& root) {
  if (root.GetParent() != nullptr) {
    Log::Error("only a root object can be kept across loads: '" + root.GetName() + "' has a parent");
    return;
  }
  if (&root.GetScene() == m_persistent.get()) return;
  auto& roots = root.GetScene().m_roots;
  const auto it = std::find_if(roots.begin(), roots.end(), [&root](const auto& o) { return o.get() == &root; });
  // Ownership is taken before the erase, which would otherwise free the object along with its list
  // entry.
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(it);
  root.SetSceneRecursive(*m_persistent);
  m_persistent->m_roots.push_back(std::move(owned));
}

// --- Objects ----------------------------------------------------------------------------------

std::unique_ptr<GameObject> World::CopyTree(const GameObject& original, Scene& scene, CopyMap& map) {
  // Copies the data of one object and, by recursion, of its children. The result is not yet in the
  // scene's lists and no activity is refreshed; Instantiate does both once the tree is complete.
  auto copy = std::unique_ptr<GameObject>(new GameObject(scene, original.m_name));
  copy->m_tag = original.m_tag;
  copy->m_layer = original.m_layer;
  copy->m_static = original.m_static;
  copy->m_activeSelf = original.m_activeSelf;
  copy->m_localPosition = original.m_localPosition;
  copy->m_localRotation = original.m_localRotation;
  copy->m_localScale = original.m_localScale;
  // Records which copy stands for which original, for objects here and for components below, so
  // that references can be translated later.
  map.Add(original, *copy);
  for (const auto& component : original.m_components) {
    std::unique_ptr<Component> clone = component->Clone();
    clone->m_object = copy.get();
    map.Add(*component, *clone);
    copy->m_components.push_back(std::move(clone));
  }
  for (const auto& child : original.m_children) {
    std::unique_ptr<GameObject> childCopy = CopyTree(*child, scene, map);
    childCopy->m_parent = copy.get();
    copy->m_children.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
  // Without a parent the copy becomes a root of the active scene, whatever scene the original
  // lives in.
  Scene& scene = parent != nullptr ? parent->GetScene() : *m_active;
  CopyMap map;
  std::unique_ptr<GameObject> copy = CopyTree(original, scene, map);
  // Every reference inside the copy is pointed at the copy before any hook runs.
  const std::function<void(GameObject&)> remap = [&](GameObject& object) {
    for (const auto& c : object.m_components) c->RemapReferences(map);
    for (const auto& child : object.m_children) remap(*child);
  };
  // Needs the finished map: a component may refer to an object that was copied after it.
  remap(*copy);
  GameObject& ref = *copy;
  ref.m_parent = parent;
  (parent != nullptr ? parent->m_children : scene.m_roots).push_back(std::move(copy));
  // Comes after the copy is linked to its parent or the root list, so hooks find it in its final
  // place.
  ref.RefreshActivity();
  return ref;
}

GameObject& World::Instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
  GameObject& copy = Instantiate(original, parent);
  copy.SetPositionAndRotation(position, rotation);
  return copy;
}

GameObject* World::InstantiateTemplate(std::string_view path, GameObject* parent) {
  const GameObject* original = m_resources.LoadTemplate(path);
  return original != nullptr ? &Instantiate(*original, parent) : nullptr;
}

void World::Destroy(GameObject& object) {
  // Repeated calls queue the object once. It stays alive until FreeDestroyed runs.
  if (object.m_destroyQueued) return;
  object.m_destroyQueued = true;
  m_toDestroy.push_back(&object);
}

void World::FreeDestroyed() {
  // Freeing an object takes its queued descendants off the list (see ~GameObject), and hooks
  // may queue more: pop one at a time until nothing is left.
  while (!m_toDestroy.empty()) {
    GameObject* object = m_toDestroy.back();
    m_toDestroy.pop_back();
    object->m_destroyQueued = false;
    // Deactivation comes first, then the destroy notices, and only then is the memory released, so
    // both kinds of hook still see a whole object.
    object->SetActive(false);
    object->NotifyDestroyRecursive();
    // Dropping the owning pointer from its list is what frees the object and its subtree.
    std::erase_if(object->OwnerList(), [object](const auto& o) { return o.get() == object; });
  }
}

void World::ForgetDestroyed(GameObject& object) { std::erase(m_toDestroy, &object); }

void World::ForgetFrameEnd(Component& component) {
  // RunFrameEnds may be walking this list, so the entry is blanked and the indices stay put.
  std::replace(m_frameEnds.begin(), m_frameEnds.end(), &component, static_cast<Component*>(nullptr));
}

void World::RunFrameEnds() {
  // Indexed, not iterated: a hook may ask for more end-of-frame work, which is done in this pass.
  for (std::size_t i = 0; i < m_frameEnds.size(); ++i) {
    Component* component = std::exchange(m_frameEnds[i], nullptr);
    if (component == nullptr) continue;
    // Reset before the hook, so the component can ask for another frame end from inside it.
    component->m_frameEndQueued = false;
    component->OnFrameEnd();
  }
  m_frameEnds.clear();
}

void World::QueueMoved(GameObject& object) {
  object.m_moveQueued = true;
  // Nothing here rejects a duplicate, so callers must test m_moveQueued before queueing.
  m_moved.push_back(&object);
}

void World::ForgetMoved(GameObject& object) { std::erase(m_moved, &object); }

void World::TakeMovedObjects(std::vector<GameObject*>& out) {
  out.clear();
  // The swap hands over the whole list and keeps the caller's emptied buffer for the next moves,
  // which saves allocations.
  out.swap(m_moved);
  for (GameObject* object : out) {
    object->m_moveQueued = false;
    // Computing the pose now keeps the promise that a stale watched object is a queued one.
    object->UpdateWorldPose();
  }
}

}  // namespace platform
