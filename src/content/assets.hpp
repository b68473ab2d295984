#pragma once
// Where the game's data files live: the folder built into the game, unless the environment
// ($DESTROY_ASSETS_DIR) or the command line (--assets) names another, so a designer can try a
// changed map, shop or trap tuning by starting the game again, without a rebuild.

#include <string>
#include <string_view>

namespace content {

/// The full path of the data file `name` in the assets folder.
std::string AssetPath(std::string_view name);
/// The assets folder in use.
const std::string& AssetsFolder();
/// Reads the data files from `folder` from now on.
void SetAssetsFolder(std::string folder);

}  // namespace content
