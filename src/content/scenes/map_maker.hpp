#pragma once
// Makes each map's buildings from its cut when the map controller first needs them: map 0 with
// the scene, every other map on its first load. The cutting runs on worker threads from the
// scene's build on, so a first load mostly finds its cut done and only makes the objects.

#include <memory>
#include <vector>

#include "city/map_builder.hpp"
#include "content/city_cut.hpp"
#include "content/city_layout.hpp"
#include "content/scenes/building_builder.hpp"
#include "platform/core/behaviour.hpp"

namespace city {
class MapControl;
}  // namespace city

namespace content {

class MapMaker final : public platform::Copyable<MapMaker, platform::Behaviour>, public city::MapBuilder {
 public:
  /// Per map, its layout.
  std::vector<CityLayout> _Cities;
  /// What every building's floors share.
  BuildingLook _Look;
  /// Per map, the object its buildings go under.
  std::vector<platform::GameObject*> _Roots;
  /// The map controller whose lists receive the buildings.
  city::MapControl* _Control = nullptr;
  /// The cuts of the maps, shared with any copy.
  std::shared_ptr<CityCutter> _Cutter;
  /// Per map, the milliseconds its cut took, 0 until it is made (for the benchmarks).
  std::vector<double> _CutMilliseconds;

  /// Makes map `id`'s buildings, hidden, into the map controller's list, once.
  void BuildMap(int id) override;
  /// Points the root and controller links at the copy's.
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<bool> m_built;
};

}  // namespace content
