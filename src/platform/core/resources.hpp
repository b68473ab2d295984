#pragma once
// Resources by path: object templates ("Traps/Tornado", "FX/Smoke") built on first use and
// copied with World::Instantiate, and shared assets of any type (clips, meshes, materials).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/log/log.hpp"

namespace platform {

class GameObject;
class Scene;

class Resources {
 public:
  /// Builds a template's hierarchy into its (empty) root object.
  using TemplateBuilder = std::function<void(GameObject& root)>;

  explicit Resources(Scene& store) : m_store(&store) {}

  /// Registers a template; it is built the first time it is loaded. A second registration of
  /// the same path replaces the first.
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  /// The template at `path` (never active, never updated); null with one error line when no
  /// template is registered there.
  [[nodiscard]] GameObject* LoadTemplate(std::string_view path);
  /// Whether a template is registered at `path`.
  [[nodiscard]] bool HasTemplate(std::string_view path) const;

  /// Stores a shared asset under `path`.
  template <class T>
  void AddAsset(std::string path, std::shared_ptr<T> asset) {
    m_assets[std::move(path)] = Asset{std::type_index(typeid(T)), std::move(asset)};
  }
  /// The asset of type T at `path`; null with one error line when there is none of that type.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> LoadAsset(std::string_view path) const {
    const auto it = m_assets.find(std::string(path));
    if (it == m_assets.end() || it->second.type != std::type_index(typeid(T))) {
      Log::Error("missing resource '" + std::string(path) + "'");
      return nullptr;
    }
    return std::static_pointer_cast<T>(it->second.data);
  }

 private:
  struct Template {
    TemplateBuilder builder;
    GameObject* root = nullptr;
  };
  struct Asset {
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<void> data;
  };

  Scene* m_store;
  std::unordered_map<std::string, Template> m_templates;
  std::unordered_map<std::string, Asset> m_assets;
};

}  // namespace platform
