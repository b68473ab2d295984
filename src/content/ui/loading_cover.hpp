#pragma once
// The covering animation of a screen switch: a shutter over the whole canvas that drops shut
// and rises again while the home screen and the level trade places under it.

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace content::ui {

/// Name of the resting state: the shutter rolled up out of sight.
inline constexpr const char* kCoverIdleState = "idle";

/// The shutter under `canvas`, its animator playing "idle"; MainUI plays its "loading" state.
/// Build it last on the topmost canvas so it covers every panel.
platform::Animator& BuildLoadingCover(platform::GameObject& canvas);

}  // namespace content::ui
