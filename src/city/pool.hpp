#pragma once
// A pool of copies of one template, made once and reused, so a trap that fires again and again
// creates nothing while it plays. A copy is free while it is hidden: it is out from when its
// taker shows it until it is hidden again, by Return or by its own reset.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace city {

/// Copies handed out as T: platform::GameObject itself, or a component every copy carries.
template <class T = platform::GameObject>
class Pool {
 public:
  /// Makes `count` hidden copies of `original` under `parent` and adds them to the pool; false,
  /// with nothing made, when the original does not carry a T.
  bool Fill(platform::World& world, const platform::GameObject& original, platform::GameObject* parent,
            std::size_t count) {
    if constexpr (!kObjects) {
      if (original.GetComponent<T>() == nullptr) return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
      platform::GameObject& copy = world.Instantiate(original, parent);
      copy.SetActive(false);
      if constexpr (kObjects) {
        m_copies.push_back(&copy);
      } else {
        m_copies.push_back(copy.GetComponent<T>());
      }
    }
    return true;
  }

  /// Takes `copy`, made elsewhere (a template placed in the scene, say), into the pool as it is.
  void Adopt(T& copy) { m_copies.push_back(&copy); }

  /// The first free copy, still hidden for the taker to place and show; null when all are out.
  [[nodiscard]] T* Take() const {
    for (T* copy : m_copies) {
      if (!ObjectOf(*copy).IsActiveSelf()) return copy;
    }
    return nullptr;
  }

  /// Hides `copy`, which frees it for the next Take.
  static void Return(T& copy) { ObjectOf(copy).SetActive(false); }

  /// Every copy, in the order they were made.
  [[nodiscard]] const std::vector<T*>& GetCopies() const { return m_copies; }

 private:
  static constexpr bool kObjects = std::is_same_v<T, platform::GameObject>;

  static platform::GameObject& ObjectOf(T& copy) {
    if constexpr (kObjects) {
      return copy;
    } else {
      return copy.GetGameObject();
    }
  }

  std::vector<T*> m_copies;
};

}  // namespace city
