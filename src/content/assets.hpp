#pragma once
// Where the game's data files live.

#include <string>
#include <string_view>

namespace content {

/// The full path of the data file `name` in the assets folder.
std::string AssetPath(std::string_view name);

}  // namespace content
