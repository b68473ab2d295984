#pragma once
// The achievements panel: a scrolling list whose first card the achievements copy for the rest.

namespace platform {
class GameObject;
}

namespace progress {
class Achievement;
}

namespace content::ui {

struct PanelData;

/// The object name that names the achievements' save file.
inline constexpr const char* kAchievementName = "Achievement";

/// The achievements under `canvas`, the panel hidden; `notice` is the badge outside the panel.
/// The icons must be registered (AddAchievementIcons) before the first frame.
progress::Achievement& BuildAchievementsPanel(platform::GameObject& canvas, const PanelData& data,
                                              platform::GameObject* notice);

}  // namespace content::ui
