#pragma once
// The cross-promotion panel's two flags: where it sits and whether it may show.

namespace platform {

struct CrossPromotion {
  /// Screen position slot of the panel.
  int position = 0;
  /// Whether the panel may show.
  bool canShow = false;
};

}  // namespace platform
