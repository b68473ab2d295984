#pragma once
// The holes of the black-hole traps: the pooled hole (copies of the template at kBlackHolePath),
// the finger-led hole and the entry and exit of a hole pair (placed in the scene). Every hole has
// child 0, the swirl: the pivot at its centre that its trap spins and hangs captured debris on,
// so it has no children of its own; and child 1, the disc: the visible body, turned to the game
// camera every frame, its dark core one unit across at scale 1 (a disc scale of 2r shows a hole
// of radius r), ringed by a bright swirling disc and a glow that reach well beyond the core. The
// disc turns its own spiral arms, whatever scale its trap gives it. The holes have no colliders,
// so taps and sweeps pass through them.

namespace platform {
class GameObject;
}

namespace content {

/// Resource path of a pooled black hole.
inline constexpr const char* kBlackHolePath = "Traps/Black Hole";

/// Builds a black hole into `root`: child 0 "Swirl", 1 "Disc", 2 "Opening" (a burst as it opens).
void BuildBlackHoleInto(platform::GameObject& root);
/// A black hole under `parent`, hidden, with the children of a pooled one.
platform::GameObject& BuildBlackHole(platform::GameObject& parent);
/// The entry of a hole pair under `parent`, hidden, showing a hole of `radius`: the children of
/// a black hole.
platform::GameObject& BuildBlackHoleEntry(platform::GameObject& parent, float radius);
/// The exit of a hole pair under `parent`, hidden: a bright hole of `radius` that throws light
/// out; the children of a black hole and 3 "Spray".
platform::GameObject& BuildBlackHoleExit(platform::GameObject& parent, float radius);

}  // namespace content
