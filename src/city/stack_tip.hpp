#pragma once
// A stack of floors set falling by a blast that took the fragments of one side of its lowest
// floor starts to tip over toward that side: what is left of that floor holds the stack up off
// its centre, so the stack turns about it as it comes down. While what is left still reaches
// under the middle of the floor the stack only rocks; once it does not, the stack goes over as
// one column about the edge of what is left (TippingStacks). A floor left whole or emptied
// holds it up evenly, or not at all, and the stack comes straight down; the top floor holds
// nothing up and just drops.

namespace city {

class FloorControl;

/// How hard a stack tips, for the share of its support that moved off-centre.
struct StackTip {
  /// Spin of a stack whose support is all on one side, radians per second.
  float spin = 0.8f;
  /// Fastest sideways start of the stack's top, world units per second: a tall tower leans
  /// slower than a short one.
  float topSpeed = 6.0f;
  /// Smallest off-centre share of the support (0 centred, 1 at its edge) that tips a stack.
  float least = 0.15f;
};

/// Tips the floors from `lowest` up that are falling but still, as one column (TippingStacks),
/// toward the side where `lowest` lost its fragments; `lowest` was standing until they left it.
void TipStack(const FloorControl& lowest, const StackTip& tip);

}  // namespace city
