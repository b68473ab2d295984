#pragma once
// "Panels": the wallet, missions, achievements, settings and rate panels over a small skyline,
// with a bar of buttons that opens them and a timed tour that opens each in turn (for looking
// at them, and for screenshots): settings, missions, achievements, rate prompt, rewarded video.

namespace platform {
class World;
}

namespace content::ui {

/// Name the scene is registered under.
inline constexpr const char* kPanelsSceneName = "Panels";
/// Seconds each panel of the tour stays open.
inline constexpr float kTourStep = 1.0f;

/// Registers the scene.
void RegisterPanelsScene(platform::World& world);

}  // namespace content::ui
