#pragma once
// The game's version: a recorded session replays only in the version that recorded it.

#include <string_view>

namespace destroy {

/// The version of this build of the game.
inline constexpr std::string_view kGameVersion = "0.9.0";

}  // namespace destroy
