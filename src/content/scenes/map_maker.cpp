/*
 * Turns a map's layout and its cut geometry into building objects the first time that map is asked
 * for. The cutter hands over the pieces, each building is made under the map's root, and its
 * control is added to the map controller's list, from which the game works.
 */
#include "content/scenes/map_maker.hpp"

#include <stdexcept>
#include <string>

#include "city/building_control.hpp"
#include "city/map_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"

namespace content {

void MapMaker::BuildMap(int id) {
  const auto map = static_cast<std::size_t>(id);
  // A negative id is caught here too, since the cast makes -1 a huge index.
  if (map >= _Cities.size() || map >= _Roots.size() || _Control == nullptr || _Cutter == nullptr) {
    throw std::logic_error("map " + std::to_string(id) + " has nothing to be made from");
  }
  m_built.resize(_Cities.size(), false);
  if (m_built[map]) return;
  // Marked before the cut is taken, because the pieces are moved out below and cannot be used
  // twice.
  m_built[map] = true;
  CityCut cut = _Cutter->Take(map);
  _CutMilliseconds.resize(_Cities.size(), 0.0);
  _CutMilliseconds[map] = cut.milliseconds;
  const std::vector<BuildingLayout>& layouts = _Cities[map].buildings;
  std::vector<city::BuildingControl*>& buildings = _Control->_Building.at(map).building;
  for (std::size_t b = 0; b < layouts.size(); ++b) {
    platform::GameObject& building = BuildBuilding(*_Roots[map], layouts[b], std::move(cut.buildings.at(b)), _Look);
    buildings.push_back(building.GetComponent<city::BuildingControl>());
  }
}

void MapMaker::RemapReferences(const platform::CopyMap& map) {
  for (platform::GameObject*& root : _Roots) map.Remap(root);
  map.Remap(_Control);
}

void MapMaker::OnCreate() { city::MapBuilder::Answer(); }

void MapMaker::OnDestroy() { city::MapBuilder::Leave(); }

}  // namespace content
