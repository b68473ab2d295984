#pragma once
// The daily missions panel: four mission rows, the reached count and the big reward.

namespace platform {
class GameObject;
}

namespace progress {
class DailyMission;
}

namespace content::ui {

struct PanelData;

/// The object name that names the missions' save file.
inline constexpr const char* kDailyMissionName = "Daily Mission";

/// The missions under `canvas`, the panel hidden; `notice` is the badge outside the panel.
progress::DailyMission& BuildMissionsPanel(platform::GameObject& canvas, const PanelData& data,
                                           platform::GameObject* notice);

}  // namespace content::ui
