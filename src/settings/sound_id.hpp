#pragma once
// The sound numbers and music loops the game plays by name; every other sound number is a trap's
// or a map's designer-set field. Each value is the sound's index in the sound table
// (assets/sounds.json), so the numbers are fixed by that table.

#include <cstdint>

namespace settings {

/// A sound effect the game plays by name, by its sound number.
enum class SoundId : std::uint8_t {
  kGoldSpent = 6,       ///< Gold leaves the wallet.
  kGoldCredited = 13,   ///< Gold lands in the wallet.
  kClickPrimary = 14,   ///< The first group of plain buttons and the purchase form.
  kClickSecondary = 15  ///< The second group of plain buttons.
};

/// A music loop, by its index in the music table.
enum class MusicId : std::uint8_t {
  kHome = 0,  ///< The home screen's.
  kLevel = 1  ///< A level's.
};

}  // namespace settings
