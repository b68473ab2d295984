/*
 * Keeps template builders by path and builds each hierarchy once, on its first load, into the
 * store scene.
 */
#include "platform/core/resources.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace platform {

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  m_templates[std::move(path)] = Template{std::move(builder), nullptr};
}

bool Resources::HasTemplate(std::string_view path) const { return m_templates.contains(std::string(path)); }

GameObject* Resources::LoadTemplate(std::string_view path) {
  const auto it = m_templates.find(std::string(path));
  if (it == m_templates.end()) {
    Log::Error("missing template '" + std::string(path) + "'");
    return nullptr;
  }
  Template& entry = it->second;
  // The root is stored before the builder runs, so a builder that loads its own path gets the
  // unfinished root instead of recursing without end.
  if (entry.root == nullptr) {
    const std::size_t slash = path.rfind('/');
    entry.root = &m_store->CreateObject(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    entry.builder(*entry.root);
  }
  return entry.root;
}

}  // namespace platform
