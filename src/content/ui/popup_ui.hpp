#pragma once
// The purchase prompt: a dimmed screen with a box holding the buy (or get-gold) button, the
// trial button, the title, price and trial labels, and a close control.

#include "platform/core/game_object.hpp"

namespace progress {
class Popup;
}

namespace content::ui {

/// Builds the prompt under `canvas`, hidden.
progress::Popup& BuildPopup(platform::GameObject& canvas);

}  // namespace content::ui
