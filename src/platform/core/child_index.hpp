#pragma once
// Reaching into a built tree by child indices, as panels address their parts.

#include <cstddef>
#include <initializer_list>

#include "platform/core/game_object.hpp"

namespace platform {

/// The descendant reached by taking the child indices in turn ({1, 0}: child 0 of child 1);
/// `root` itself for no index, null when a step is missing.
inline GameObject* ChildAt(const GameObject& root, std::initializer_list<std::size_t> path) {
  const GameObject* at = &root;
  for (const std::size_t index : path) {
    at = at->GetChild(index);
    if (at == nullptr) return nullptr;
  }
  return const_cast<GameObject*>(at);
}

/// Component T of ChildAt(root, path), or null.
template <class T>
T* ChildComponent(const GameObject& root, std::initializer_list<std::size_t> path) {
  GameObject* at = ChildAt(root, path);
  return at != nullptr ? at->GetComponent<T>() : nullptr;
}

}  // namespace platform
