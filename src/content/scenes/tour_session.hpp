#pragma once
// A tour of the traps that runs by itself: every trap unlocked for the tour, then one trap after
// another, each on a freshly reset map, armed from its family tab and fired through the pointer
// as a player would (tapped, held and dragged across the city, placed and set off with its
// button, or launched and steered from the control panel, as the trap needs), until its
// effect is over or 30 s of game time have passed. Each trap's start is logged with its frame,
// for screenshots.

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/sequence.hpp"
#include "platform/input/input_event.hpp"

namespace city {
class FragmentControl;
}  // namespace city

namespace traps {
class TrapFrame;
}  // namespace traps

namespace content {

/// What one trap of the tour did.
struct TourResult {
  /// The trap's controller name.
  std::string name;
  /// Floors it destroyed.
  int floors = 0;
  /// Fragments it knocked out of their floors.
  int fragments = 0;
  /// Uses it counted.
  int uses = 0;
  /// The 99th percentile of the real frame times while it played, milliseconds.
  double p99FrameMs = 0.0;
};

/// What the tour saw, trap by trap.
struct TourFigures {
  /// One entry per trap played, in the order played.
  std::vector<TourResult> traps;
  /// Whether the tour got to its end.
  bool finished = false;
  /// Set when a trap asked for is not in the game; the tour then plays nothing.
  std::string error;
};

class TourSession final : public platform::Copyable<TourSession, platform::Behaviour> {
 public:
  /// Game seconds a trap may play at most.
  static constexpr double kMostSeconds = 30.0;

  /// A tour of the traps named in `names` (every built trap, in bar order, when empty) on map
  /// `map`, writing to `figures` (which must outlive it).
  TourSession(std::vector<std::string> names, int map, TourFigures* figures)
      : m_names(std::move(names)), m_map(map), m_figures(figures) {}

 protected:
  void OnStart() override;
  /// Notes the real length of every frame.
  void OnUpdate() override;

 private:
  platform::Sequence Play();
  /// Plays `trap` on the freshly reset map and notes what it did.
  platform::Sequence PlayTrap(traps::TrapFrame& trap);
  /// Fires `trap` through the pointer as its kind of trap wants.
  platform::Sequence Fire(const traps::TrapFrame& trap);
  /// Steers the steerable trap just launched through the control panel: the stick round a
  /// square, each skill's button, then the way back to the bar.
  platform::Sequence Steer();
  /// Waits until the city is still again (or the time is up).
  platform::Sequence WaitUntilOver(double startedAt);
  /// The traps to play, in order; empty with the error set when a name is no built trap's.
  [[nodiscard]] std::vector<traps::TrapFrame*> TrapsToPlay();
  /// Takes the fragment records of the map in play, once it is loaded.
  void GatherFragments();
  /// Fragments of the map in play that are out of their floors.
  [[nodiscard]] int LooseFragments() const;
  /// Hands the input one pointer event at `pixel`.
  void Push(platform::InputEvent::Kind kind, platform::Vec2 pixel) const;
  void Say(const std::string& step) const;

  std::vector<std::string> m_names;
  int m_map;
  TourFigures* m_figures;
  std::vector<double> m_frameMs;
  // The fragment records of the map in play: counting the loose ones every frame then looks up no
  // components, which would otherwise weigh on the very frames the tour times.
  std::vector<const city::FragmentControl*> m_fragments;
  double m_lastRealtime = -1.0;
};

}  // namespace content
