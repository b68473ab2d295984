#pragma once
// The covering animation of a screen switch: a shutter over the whole canvas that drops shut
// and rises again while the home screen and the level trade places under it. It is drawn as the
// game's dusk: the sky, the lit skyline, the title and a filling bar, so the frames under cover
// read as a moment of the game rather than a blank screen.

#include "platform/core/behaviour.hpp"
#include "platform/core/copy_map.hpp"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace content::ui {

/// Name of the resting state: the shutter rolled up out of sight.
inline constexpr const char* kCoverIdleState = "idle";
/// Name of the shutter's picture under the shutter's object.
inline constexpr const char* kCoverPicture = "Picture";

/// Keeps the shutter's picture as tall as the canvas and riding on the shutter's lower edge, so
/// that the rising shutter slides the picture up instead of squashing it; once the shutter has
/// rolled up it hides the shutter, which MainUI shows again for the next switch.
class ShutterPicture final : public platform::Copyable<ShutterPicture, platform::Behaviour> {
 public:
  /// Follows the shutter it is put on with `picture`.
  explicit ShutterPicture(platform::GameObject* picture = nullptr) : m_picture(picture) {}
  /// Points the picture at its copy.
  void RemapReferences(const platform::CopyMap& map) override { map.Remap(m_picture); }

 protected:
  /// Fits the picture to the window at once, in the frame the shutter is woken.
  void OnShown() override;
  /// Hides the rolled-up shutter, or fits the picture to the window.
  void OnUpdate() override;

 private:
  /// Makes the picture as tall as the canvas.
  void Fit();

  platform::GameObject* m_picture;
};

/// The shutter under `canvas`, its animator playing "idle"; MainUI plays its "loading" state.
/// Build it last on the topmost canvas so it covers every panel.
platform::Animator& BuildLoadingCover(platform::GameObject& canvas);

}  // namespace content::ui
