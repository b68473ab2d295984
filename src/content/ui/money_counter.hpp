#pragma once
// The gold counter in the top-right corner and the wallet's coin bursts over everything.

namespace platform {
class GameObject;
}

namespace progress {
class MoneyFX;
}

namespace content::ui {

struct PanelData;

/// The wallet under `canvas`: an element over the whole canvas (its coins fly there), the counter
/// and a coin template. Build it after the panels so the coins draw on top.
progress::MoneyFX& BuildMoneyCounter(platform::GameObject& canvas, const PanelData& data);

}  // namespace content::ui
