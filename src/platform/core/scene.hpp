#pragma once
// A scene: the roots of a tree of objects. The scene owns its roots (and through them everything).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class World;

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  /// The name the scene was registered under.
  [[nodiscard]] const std::string& GetName() const { return m_name; }
  /// Creates an empty root object, shown, at the origin.
  GameObject& CreateObject(std::string name);
  /// Number of root objects.
  [[nodiscard]] std::size_t GetRootCount() const { return m_roots.size(); }
  /// Root `index` in order; null when out of range.
  [[nodiscard]] GameObject* GetRoot(std::size_t index) const;
  /// The first root with this name, or null.
  [[nodiscard]] GameObject* FindRoot(std::string_view name) const;
  /// The first object found by a slash-separated path from a root ("Canvas/Shop/Close").
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  /// Whether its objects take part in frames (a scene being built in the background, or the
  /// template store, does not).
  [[nodiscard]] bool IsRunning() const { return m_running; }
  /// The world the scene belongs to.
  [[nodiscard]] World& GetWorld() const { return *m_world; }

 private:
  friend class World;
  friend class GameObject;

  Scene(World& world, std::string name) : m_world(&world), m_name(std::move(name)) {}
  /// Starts or stops taking part in frames; starting runs the creation and shown hooks.
  void SetRunning(bool running);
  /// Runs OnDestroy everywhere, then frees every object.
  void Clear();

  World* m_world;
  std::string m_name;
  std::vector<std::unique_ptr<GameObject>> m_roots;
  bool m_running = false;
};

}  // namespace platform
