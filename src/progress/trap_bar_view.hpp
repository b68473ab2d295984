#pragma once
// The trap bar as the shop sees it. The shop owns the records of owned traps and trial uses; the
// bar, in the room above, shows them, sets itself here on creation, and is told of every change.
// With no bar set the calls do nothing.

#include "base/link.hpp"

namespace progress {

class TrapBarView : public base::Link<TrapBarView> {
 public:
  /// Builds the bar's records from its tree again (the shop's set-up runs it).
  virtual void SetupALL() = 0;
  /// Refreshes lock marks and trial counts from the shop.
  virtual void UpdateTraps() = 0;
  /// Writes `uses` on the trap's trial label and shows it, or hides the label.
  virtual void ShowTrialCount(int type, int id, int uses, bool shown) = 0;
  /// The trap's last trial use is spent: its lock shows, its highlight and trial label hide.
  virtual void MarkSpent(int type, int id) = 0;
};

}  // namespace progress
