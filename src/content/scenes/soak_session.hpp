#pragma once
// A seeded random player for long runs of the sanitized game: every trap unlocked, as for the
// tour, then trap after trap armed from its family tab in turn, each followed by a handful of
// random acts: taps on the city's buildings, presses of any button on screen, taps anywhere,
// drags, and the skill keys. Each turn starts at full speed, as a player who paused or slowed the
// game would set it going again. It never ends by itself; the frame limit ends the run.

#include <cstdint>
#include <set>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/random.hpp"
#include "platform/core/sequence.hpp"

namespace content {

/// What the random player did.
struct SoakFigures {
  /// The traps it had armed at least once, by controller name.
  std::set<std::string> armed;
  /// The traps the game has.
  int traps = 0;
  /// Every press it made (taps, buttons, drags, keys).
  int presses = 0;
  /// Set when the traps could not be unlocked; the player then only taps.
  std::string error;
};

class SoakSession final : public platform::Copyable<SoakSession, platform::Behaviour> {
 public:
  /// A player whose choices follow `seed`, writing to `figures` (which must outlive it).
  SoakSession(std::uint32_t seed, SoakFigures* figures) : m_random(seed), m_figures(figures) {}

 protected:
  void OnStart() override;

 private:
  platform::Sequence Play();
  /// Brings the trap bar's family tabs back as a player would: the control panel's way back
  /// when a steered trap is out, the expand button when the tabs are folded away.
  platform::Sequence ShowTabs();
  /// Waits `seconds` of the player's time, which runs on while the game is paused or slowed.
  platform::Sequence Rest(double seconds);
  /// One random act of the player.
  platform::Sequence Act();
  /// Presses a button the screen shows, picked at random; false when none shows.
  bool PressAnyButton();

  platform::Random m_random;
  SoakFigures* m_figures;
};

}  // namespace content
