#pragma once
// The making of a map's buildings as the map controller sees it. The city's builder, in the room
// above, answers these calls and sets itself here on creation; with none set, every map's
// buildings are taken to exist already.

#include "base/link.hpp"

namespace city {

class MapBuilder : public base::Link<MapBuilder> {
 public:
  /// Map `id` is about to be set up: its buildings are in the map controller's list, hidden, on
  /// return. Asking again for a map already made does nothing.
  virtual void BuildMap(int id) = 0;
};

}  // namespace city
