#pragma once
// The game's skies (assets/skies.json), one table for the whole game: for each time of day the
// skies a map may be shown under and the sea that goes with them. The settings' sky choice shows
// the first sky of its time of day; a map load picks any of them.

#include <array>
#include <string>
#include <vector>

#include "content/data_file.hpp"

namespace content {

/// One sky: the gradient from the zenith to the horizon, the ground below it and the sun disc.
struct SkyLook {
  /// The sky material's name.
  std::string name;
  platform::Vec3 zenith{0.0f};
  platform::Vec3 horizon{0.0f};
  platform::Vec3 ground{0.0f};
  platform::Vec3 sun{1.0f};
};

/// One time of day.
struct TimeOfDay {
  /// Shown by the settings' sky choice.
  std::string name;
  /// Colour of the sea under these skies.
  platform::Vec3 sea{0.0f};
  /// At least one sky.
  std::vector<SkyLook> skies;
};

/// Morning, noon and afternoon, the order of the "sky" setting.
using SkyTable = std::array<TimeOfDay, 3>;

/// Reads a skies file whose root is `root`. Throws DataError.
SkyTable ReadSkyTable(const FieldReader& root);
/// Reads assets/skies.json. Throws DataError.
SkyTable LoadSkyTable();

}  // namespace content
