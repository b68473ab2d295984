#pragma once
// The services bridges keep one live copy, reached through the static `instance`, that survives
// scene loads (from before its first frame): a later copy destroys its own object instead of
// taking over. The services answer later (next frame, when an advertisement closes), so what a
// bridge hands them is guarded against the bridge being freed first.

#include <memory>
#include <utility>

#include "platform/core/behaviour.hpp"
#include "platform/core/world.hpp"

namespace services {

template <class T>
class Bridge : public platform::Copyable<T, platform::Behaviour> {
 public:
  /// The live bridge; null before the first one is created and after it is freed.
  static inline T* instance = nullptr;

 protected:
  /// The live bridge's own creation work (a copy that destroys itself does none).
  virtual void Awake() {}
  /// The live bridge's own work before its first frame.
  virtual void Start() {}
  /// Whether this is the live bridge rather than a copy on its way out.
  [[nodiscard]] bool IsLive() const { return instance == this; }
  /// `answer` wrapped so that it does nothing once this bridge is freed.
  template <class F>
  [[nodiscard]] auto WhileAlive(F answer) const {
    return [alive = std::weak_ptr<const void>(m_life.token), answer = std::move(answer)](auto&&... args) {
      if (!alive.expired()) answer(std::forward<decltype(args)>(args)...);
    };
  }

  void OnCreate() final {
    platform::GameObject& object = this->GetGameObject();
    if (instance != nullptr && instance != this) {
      this->GetWorld().Destroy(object);
      return;
    }
    instance = static_cast<T*>(this);
    Awake();
  }
  void OnStart() final {
    if (!IsLive()) return;
    // Kept here rather than on creation: creation runs while the scene is bringing its roots to
    // life, and moving a root to the persistent scene then would skip the roots after it.
    platform::GameObject* root = &this->GetGameObject();
    while (root->GetParent() != nullptr) root = root->GetParent();
    this->GetWorld().KeepAcrossLoads(*root);
    Start();
  }
  void OnDestroy() final {
    if (instance == this) instance = nullptr;
  }

 private:
  /// Lives exactly as long as its bridge: a copy of the bridge gets a token of its own.
  struct Life {
    Life() = default;
    Life(const Life& /*other*/) {}
    Life& operator=(const Life& /*other*/) { return *this; }
    std::shared_ptr<const void> token = std::make_shared<char>();
  };
  Life m_life;
};

}  // namespace services
