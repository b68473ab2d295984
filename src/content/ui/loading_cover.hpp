#pragma once
// The covering animation of a screen switch: a veil over the whole canvas that dims the screen at
// once as the home screen and the level trade places and then fades away, so every frame of the
// switch shows the screen being left or the one coming, never a blank one.

#include "platform/core/behaviour.hpp"

namespace platform {
class Animator;
class GameObject;
class Image;
}  // namespace platform

namespace content::ui {

/// Name of the resting state: the veil faded out of sight.
inline constexpr const char* kCoverIdleState = "idle";
/// Name of the veil's child whose height the animator plays: the veil's opacity.
inline constexpr const char* kCoverAmountName = "Amount";

/// Shows the veil as opaque as its animated amount says, once the frame's animation has run.
class CoverFade final : public platform::Copyable<CoverFade, platform::Behaviour> {
 public:
  /// Points the veil and its amount at their copies.
  void RemapReferences(const platform::CopyMap& map) override;
  /// The veil and the object whose height is its opacity.
  void Set(platform::Image& veil, platform::GameObject& amount);

 protected:
  /// Asks for the end-of-frame update.
  void OnUpdate() override;
  /// Sets the veil's opacity.
  void OnFrameEnd() override;

 private:
  platform::Image* m_veil = nullptr;
  platform::GameObject* m_amount = nullptr;
};

/// The veil under `canvas`, its animator playing "idle"; MainUI plays its "loading" state.
/// Build it on the topmost canvas after its panels so it covers them.
platform::Animator& BuildLoadingCover(platform::GameObject& canvas);

}  // namespace content::ui
