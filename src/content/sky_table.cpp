/*
 * Reads the sky data into the fixed table of three times of day, each with its sea colour and one
 * to eight skies.
 */
#include "content/sky_table.hpp"

#include "content/assets.hpp"

namespace content {

SkyTable ReadSkyTable(const FieldReader& root) {
  SkyTable table;
  // Exactly three entries, to match the array's size, so times[i] stays in range below.
  const std::vector<FieldReader> times = root.Field("times").Items(3, 3);
  for (std::size_t i = 0; i < table.size(); ++i) {
    TimeOfDay& time = table[i];
    time.name = times[i].Field("name").String();
    time.sea = times[i].Field("sea").Color();
    for (const FieldReader& sky : times[i].Field("skies").Items(1, 8)) {
      // The values follow the member order of SkyLook; four of them share a type, so a swap would
      // still compile.
      time.skies.push_back({sky.Field("name").String(), sky.Field("zenith").Color(), sky.Field("horizon").Color(),
                            sky.Field("ground").Color(), sky.Field("sun").Color()});
    }
  }
  return table;
}

SkyTable LoadSkyTable() { return ReadSkyTable(LoadDataFile(AssetPath("skies.json"))); }

}  // namespace content
