#pragma once
// The game's controllers: components of which a scene holds exactly one, reached through the
// static `ins`. The last one created wins; a freed controller clears `ins` so nothing points at it.

#include "platform/core/behaviour.hpp"

namespace base {

template <class T, class Base = platform::Behaviour>
class Controller : public platform::Copyable<T, Base> {
 public:
  using platform::Copyable<T, Base>::Copyable;

  /// The one instance, set on creation; null before and after.
  static inline T* ins = nullptr;

 protected:
  /// The controller's own creation work, run right after `ins` is set.
  virtual void Awake() {}
  /// The controller's own clean-up, run before `ins` is cleared.
  virtual void Destroyed() {}

  // A base below the controller (a trap frame, say) keeps its own creation and clean-up hooks.
  void OnCreate() final {
    ins = static_cast<T*>(this);
    Base::OnCreate();
    Awake();
  }
  void OnDestroy() final {
    Destroyed();
    Base::OnDestroy();
    if (ins == this) ins = nullptr;
  }
};

}  // namespace base
