#pragma once
// The world runs the game: it owns the scenes, the clock, the random generator, the sequence
// scheduler, the resources and the engine systems, and steps frames in a fixed order:
//   scene switch -> systems' BeginFrame (input) -> fixed physics steps -> OnStart of new
//   behaviours -> OnUpdate of every live behaviour in creation order -> due timed sequences ->
//   one step of a background scene load -> OnFrameEnd of the components that asked for it ->
//   systems' EndFrame (render, saves) -> destroyed objects freed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/core/system.hpp"

namespace platform {

class Behaviour;

/// How a registered scene is built: steps run in order, all at once for an immediate load, one
/// per frame for a background load (so its progress can be shown).
struct SceneRecipe {
  std::vector<std::function<void(Scene&)>> steps;
};

/// A background scene load in progress.
class SceneLoad {
 public:
  /// Fraction of the build done, 0 to 1.
  [[nodiscard]] float GetProgress() const { return m_progress; }
  /// True once the new scene has replaced the old one.
  [[nodiscard]] bool IsDone() const { return m_done; }
  /// The name of the scene being loaded.
  [[nodiscard]] const std::string& GetSceneName() const { return m_name; }

 private:
  friend class World;
  std::string m_name;
  float m_progress = 0.0f;
  bool m_done = false;
};

class World {
 public:
  /// Frames longer than this are stepped as this long, so a stall does not explode physics.
  static constexpr float kMaxFrameStep = 1.0f / 3.0f;

  explicit World(std::uint32_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- Frames ---------------------------------------------------------------------------------
  /// Runs one frame of `dt` seconds.
  void Step(float dt);
  /// Game time, frame time and the wall clock.
  [[nodiscard]] Clock& GetClock() { return m_clock; }
  /// The world's one random generator.
  [[nodiscard]] Random& GetRandom() { return m_random; }
  /// The timed sequences of every behaviour.
  [[nodiscard]] Scheduler& GetScheduler() { return m_scheduler; }
  /// Templates and shared assets by path.
  [[nodiscard]] Resources& GetResources() { return m_resources; }

  // --- Application --------------------------------------------------------------------------
  /// The application lost (true) or regained (false) the focus: OnPause on every live component.
  void SetPaused(bool paused);
  /// Whether the application is paused.
  [[nodiscard]] bool IsPaused() const { return m_paused; }
  /// Asks the run loop to stop after this frame; OnQuit runs on every live component once. A
  /// status other than 0 is what the program ends with (the first such status stays).
  void Quit(int status = 0);
  /// The status the program should end with: 0 unless a Quit gave another.
  [[nodiscard]] int GetExitStatus() const { return m_exitStatus; }
  /// Whether Quit has been called.
  [[nodiscard]] bool IsQuitting() const { return m_quitting; }

  // --- Scenes ---------------------------------------------------------------------------------
  /// Registers a scene under `name`; a second registration replaces the first.
  void RegisterScene(std::string name, SceneRecipe recipe);
  /// Whether a scene of that name is registered.
  [[nodiscard]] bool HasScene(std::string_view name) const;
  /// Replaces the active scene with a fresh build of `name` at the start of the next frame.
  /// An unknown name gives one error line and false, and changes nothing.
  bool LoadScene(std::string_view name);
  /// Builds `name` in the background, one step per frame, then replaces the active scene.
  /// Null, with one error line, for an unknown name.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
  /// The scene the game is playing.
  [[nodiscard]] Scene& GetActiveScene() { return *m_active; }
  /// Objects kept across scene loads live here.
  [[nodiscard]] Scene& GetPersistentScene() { return *m_persistent; }
  /// Keeps a root object (with everything below it) alive across scene loads.
  void KeepAcrossLoads(GameObject& root);

  // --- Objects --------------------------------------------------------------------------------
  /// Deep copy of `original` (its hierarchy and components) under `parent`, or as a root of the
  /// active scene, with the original's local pose. Hooks run at once when the copy is active.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  /// As Instantiate, placed at a world position and rotation.
  GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  /// The template at `path` copied under `parent`; null (one error line) when there is none.
  GameObject* InstantiateTemplate(std::string_view path, GameObject* parent = nullptr);
  /// Frees an object and everything below it at the end of the frame (OnHidden, OnDestroy first).
  void Destroy(GameObject& object);

  /// Hands over the watched objects whose world pose or layer changed since the last call (each once).
  void TakeMovedObjects(std::vector<GameObject*>& out);

  // --- Systems --------------------------------------------------------------------------------
  /// Adds an engine system; it is called every frame after the systems added before it.
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    return AddSystem(std::make_unique<T>(std::forward<Args>(args)...));
  }
  /// Adds an engine system made elsewhere.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    m_systemsByType[std::type_index(typeid(T))] = &ref;
    m_systems.push_back(std::move(system));
    return ref;
  }
  /// The system of type T, or null.
  template <class T>
  [[nodiscard]] T* GetSystem() const {
    const auto it = m_systemsByType.find(std::type_index(typeid(T)));
    return it == m_systemsByType.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Component;
  friend class Scene;

  struct PendingLoad {
    std::string name;
    std::shared_ptr<SceneLoad> progress;  // null for an immediate load
    std::unique_ptr<Scene> staged;
    std::size_t nextStep = 0;
  };

  /// A component became live for the first time: behaviours join the frame.
  void OnComponentCreated(Component& component);
  void OnBehaviourFreed(Behaviour& behaviour);
  void QueueMoved(GameObject& object);
  void ForgetMoved(GameObject& object);
  void ForgetDestroyed(GameObject& object);
  void ForgetFrameEnd(Component& component);
  /// OnFrameEnd of every component that asked for it, in the order they asked.
  void RunFrameEnds();
  void SwitchToStagedScene();
  void AdvanceBackgroundLoad();
  void RunStarts();
  void RunUpdates();
  void FreeDestroyed();
  /// Calls `visit` on every live component of every running scene.
  void ForEachLiveComponent(const std::function<void(Component&)>& visit);
  std::unique_ptr<GameObject> CopyTree(const GameObject& original, Scene& scene, CopyMap& map);

  Clock m_clock;
  Random m_random;
  Scheduler m_scheduler;
  std::vector<std::unique_ptr<System>> m_systems;
  std::unordered_map<std::type_index, System*> m_systemsByType;

  std::unordered_map<std::string, SceneRecipe> m_recipes;
  std::unique_ptr<Scene> m_templates;
  std::unique_ptr<Scene> m_persistent;
  std::unique_ptr<Scene> m_active;
  Resources m_resources;
  std::unique_ptr<PendingLoad> m_pending;

  std::vector<Behaviour*> m_updateList;
  std::size_t m_freedSlots = 0;
  std::vector<Behaviour*> m_pendingStarts;
  std::vector<GameObject*> m_moved;
  std::vector<GameObject*> m_toDestroy;
  std::vector<Component*> m_frameEnds;  // null where a component was freed while waiting
  float m_fixedAccumulator = 0.0f;
  bool m_paused = false;
  bool m_quitting = false;
  int m_exitStatus = 0;
};

}  // namespace platform
