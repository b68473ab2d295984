#pragma once
// The map list: a dimmed screen with one card per map, a title and a close control.

#include <memory>
#include <vector>

#include "content/ui/map_card_ui.hpp"

namespace progress {
class MapsUI;
}

namespace content::ui {

/// Builds the list under `canvas`, hidden, every card showing its city's picture from
/// `pictures` (none when null).
progress::MapsUI& BuildMapList(platform::GameObject& canvas, const std::vector<MapCard>& cards,
                               const std::shared_ptr<CardPictures>& pictures);

}  // namespace content::ui
