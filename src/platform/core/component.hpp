#pragma once
// Components: the behaviour and data attached to scene objects, with their lifecycle hooks.

#include <cstdint>
#include <memory>

#include "platform/core/contact.hpp"

namespace platform {

class GameObject;
class World;
class CopyMap;

/// Base of everything attached to a scene object. The object owns its components.
/// Hooks, in the order a world calls them: OnCreate (the first time the object is active),
/// OnShown / OnHidden (whenever the component becomes active and enabled, or stops being so),
/// OnContact / OnTriggerEnter (from the physics step), OnFrameEnd (when asked for), OnPause,
/// OnQuit and OnDestroy.
class Component {
 public:
  /// A component still waiting for its OnFrameEnd is taken off the world's list.
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  /// The object this component is attached to.
  [[nodiscard]] GameObject& GetGameObject() const { return *m_object; }
  /// The world of that object.
  [[nodiscard]] World& GetWorld() const;
  /// Whether the component itself is switched on.
  [[nodiscard]] bool IsEnabled() const { return m_enabled; }
  /// Switches the component on or off; OnShown / OnHidden follow when its object is active.
  void SetEnabled(bool enabled);
  /// Enabled and on an object active in the hierarchy.
  [[nodiscard]] bool IsActiveAndEnabled() const { return m_live; }

  /// Deep copy of the component's settings, attached to nothing; used when a template is copied.
  [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;
  /// After a copy, points references into the original hierarchy at their copies.
  virtual void RemapReferences(const CopyMap& /*map*/) {}

 protected:
  Component() = default;
  /// Copies settings only: the copy belongs to no object and has seen no hooks.
  Component(const Component& other) : m_enabled(other.m_enabled) {}

  /// Once, the first time the object is active in the hierarchy.
  virtual void OnCreate() {}
  /// Each time the component becomes active and enabled.
  virtual void OnShown() {}
  /// Each time it stops being active and enabled.
  virtual void OnHidden() {}
  /// A physical contact with another object began.
  virtual void OnContact(const Contact& /*contact*/) {}
  /// Another collider entered one of this object's triggers, or this trigger entered it.
  virtual void OnTriggerEnter(const Contact& /*contact*/) {}
  /// Once at the end of a frame in which RequestFrameEnd was called: after the per-frame hooks
  /// and the sequences, before the systems draw. It runs whether or not the component is live.
  virtual void OnFrameEnd() {}
  /// Asks for one OnFrameEnd at the end of this frame; asking again before then adds nothing,
  /// so work asked for many times in a frame is done once.
  void RequestFrameEnd();
  /// The application lost (true) or regained (false) the focus.
  virtual void OnPause(bool /*paused*/) {}
  /// The application is quitting.
  virtual void OnQuit() {}
  /// The component is about to be freed (its object was destroyed or its scene unloaded).
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;

  /// Brings the hooks in line with the object's activity and the enabled flag.
  void RefreshLive();

  GameObject* m_object = nullptr;
  bool m_enabled = true;
  bool m_created = false;
  bool m_live = false;
  bool m_frameEndQueued = false;
};

/// Implements Clone() for a component that copies by its copy constructor.
template <class Derived, class Base = Component>
class Copyable : public Base {
 public:
  using Base::Base;
  [[nodiscard]] std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace platform
