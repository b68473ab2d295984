/*
 * Owns the root objects, finds them by name or path, and switches the whole tree in or out of the
 * running state.
 */
#include "platform/core/scene.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace platform {

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateObject(std::string name) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *object;
  m_roots.push_back(std::move(object));
  // Refreshed only once it is in the root list, so anything this sets off can already find the
  // object.
  ref.RefreshActivity();
  return ref;
}

GameObject* Scene::GetRoot(std::size_t index) const {
  return index < m_roots.size() ? m_roots[index].get() : nullptr;
}

GameObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : m_roots) {
    if (root->GetName() == name) return root.get();
  }
  return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  GameObject* root = FindRoot(path.substr(0, slash));
  // Without a slash the substr above took the whole path, so the root itself is the answer.
  if (root == nullptr || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

void Scene::SetRunning(bool running) {
  if (m_running == running) return;
  m_running = running;
  // A hook may move a root elsewhere (kept across loads) or add one: walk a snapshot, and only
  // the roots still here.
  std::vector<GameObject*> roots;
  for (const auto& root : m_roots) roots.push_back(root.get());
  for (GameObject* root : roots) {
    if (&root->GetScene() == this && root->GetParent() == nullptr) root->RefreshActivity();
  }
}

void Scene::Clear() {
  // Every root is notified before one is freed, so a destroy hook can still reach objects under
  // other roots.
  for (auto& root : m_roots) root->NotifyDestroyRecursive();
  m_roots.clear();
}

}  // namespace platform
