#pragma once
// While a template is copied: which copy stands for which original, so that copied components
// can point their references at the copies instead of the template.

#include <type_traits>
#include <unordered_map>

namespace platform {

class GameObject;
class Component;

class CopyMap {
 public:
  /// Records that `copy` stands for `original`.
  void Add(const GameObject& original, GameObject& copy) { m_objects[&original] = &copy; }
  /// Records that `copy` stands for `original`.
  void Add(const Component& original, Component& copy) { m_components[&original] = &copy; }
  /// The copy of an object, or null when it was not part of the copied hierarchy.
  [[nodiscard]] GameObject* Find(const GameObject* original) const {
    const auto it = m_objects.find(original);
    return it == m_objects.end() ? nullptr : it->second;
  }
  /// The copy of a component, or null when it was not part of the copied hierarchy.
  [[nodiscard]] Component* Find(const Component* original) const {
    const auto it = m_components.find(original);
    return it == m_components.end() ? nullptr : it->second;
  }
  /// Points `ref` at the copy of what it refers to; references outside the copy stay as they are.
  template <class T>
  void Remap(T*& ref) const {
    if (ref == nullptr) return;
    if constexpr (std::is_base_of_v<GameObject, T>) {
      if (GameObject* copy = Find(static_cast<const GameObject*>(ref))) ref = copy;
    } else {
      if (Component* copy = Find(static_cast<const Component*>(ref))) ref = dynamic_cast<T*>(copy);
    }
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> m_objects;
  std::unordered_map<const Component*, Component*> m_components;
};

}  // namespace platform
