#pragma once
// The settings panel: graphics, sky, music, sound and vibration rows, the home button of a level,
// the privacy-options control of the home screen and a close button.

namespace platform {
class GameObject;
class MeshRenderer;
}  // namespace platform

namespace settings {
class Setting;
}

namespace content::ui {

struct PanelData;

/// The settings under `canvas`, the panel hidden; `sea` is the map's sea (null when none).
settings::Setting& BuildSettingsPanel(platform::GameObject& canvas, const PanelData& data, platform::MeshRenderer* sea);

}  // namespace content::ui
