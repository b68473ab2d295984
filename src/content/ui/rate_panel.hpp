#pragma once
// The rate prompt: five stars, "Later" and "Rate".

namespace platform {
class GameObject;
}

namespace settings {
class RateGame;
}

namespace content::ui {

/// The rate prompt under `canvas`, the panel hidden.
settings::RateGame& BuildRatePanel(platform::GameObject& canvas);

}  // namespace content::ui
