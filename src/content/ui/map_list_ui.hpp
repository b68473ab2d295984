#pragma once
// The map list: a dimmed screen with one card per map, a title and a close control.

#include <vector>

#include "content/ui/map_card_ui.hpp"

namespace progress {
class MapsUI;
}

namespace content::ui {

/// Builds the list under `canvas`, hidden.
progress::MapsUI& BuildMapList(platform::GameObject& canvas, const std::vector<MapCard>& cards);

}  // namespace content::ui
