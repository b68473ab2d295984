/*
 * Turns the parsed data file into a GameData record, checking each number against a range as it is
 * read. LoadGameData opens the files, ReadGameData walks the root's fields, and the helpers above
 * it each read one kind of section. Some bounds come from a value read just before, so the order
 * of those reads matters.
 */
#include "content/scenes/game_data.hpp"

#include <string>

#include "content/assets.hpp"
#include "platform/core/game_object.hpp"

namespace content {
namespace {

// The bounds given to Int are inclusive, hence the minus one. The 32-bit masks can hold every
// layer only while kLayerCount is at most 32.
constexpr int kLastLayer = platform::GameObject::kLayerCount - 1;

}  // namespace

// Sets one bit per listed layer: the list 0, 3 gives 1 | 8 = 9. An empty list gives 0, and a
// repeated layer changes nothing.
std::uint32_t ReadMask(const FieldReader& field) {
  std::uint32_t mask = 0;
  for (const FieldReader& layer : field.Items(0, platform::GameObject::kLayerCount)) {
    mask |= 1u << static_cast<unsigned>(layer.Int(0, kLastLayer));
  }
  return mask;
}

namespace {

// `min` is read first because it becomes the lower bound of `max`: within 0 to 600, a min of 5
// leaves 5 to 600 for max. Equal ends are accepted, so a span may hold a single value.
std::array<float, 2> ReadSpan(const FieldReader& field, float lo, float hi) {
  const float min = field.Field("min").Float(lo, hi);
  return {min, field.Field("max").Float(min, hi)};
}

FloorSettings ReadFloorSettings(const FieldReader& field) {
  FloorSettings floors;
  floors.areaPerFragment = field.Field("areaPerFragment").Float(0.5f, 100.0f);
  floors.minFragments = field.Field("min").Int(1, 200);
  // Bounded below by the minimum just read, so the pair can never be the wrong way round.
  floors.maxFragments = field.Field("max").Int(floors.minFragments, 200);
  return floors;
}

// Each listed layer collides with exactly the layers given; two listed layers must agree.
platform::LayerCollisionMatrix ReadLayerCollisions(const FieldReader& field) {
  platform::LayerCollisionMatrix matrix;
  // One bit for each layer with an entry of its own. It tells a layer listed with an empty row
  // from one not listed at all, as both have a row of 0.
  std::uint32_t listed = 0;
  std::array<std::uint32_t, platform::GameObject::kLayerCount> rows{};
  const std::vector<FieldReader> entries = field.Items(0, platform::GameObject::kLayerCount);
  for (const FieldReader& entry : entries) {
    const int layer = entry.Field("layer").Int(0, kLastLayer);
    const std::uint32_t bit = 1u << static_cast<unsigned>(layer);
    // A second entry would silently replace the first one's row.
    if ((listed & bit) != 0) entry.Field("layer").Fail("a layer not listed before");
    listed |= bit;
    rows[static_cast<std::size_t>(layer)] = ReadMask(entry.Field("with"));
  }
  // A second pass, because two rows can be compared only once all of them are read.
  for (const FieldReader& entry : entries) {
    const int layer = entry.Field("layer").Int(0, kLastLayer);
    const std::uint32_t row = rows[static_cast<std::size_t>(layer)];
    for (int other = 0; other <= kLastLayer; ++other) {
      const bool collide = ((row >> static_cast<unsigned>(other)) & 1u) != 0;
      const bool otherListed = ((listed >> static_cast<unsigned>(other)) & 1u) != 0;
      const bool otherSays = ((rows[static_cast<std::size_t>(other)] >> static_cast<unsigned>(layer)) & 1u) != 0;
      // If layer 2 lists 3 but layer 3 has an entry without 2, the answers differ and the file is
      // refused. If 3 has no entry, layer 2 decides alone.
      if (otherListed && collide != otherSays) {
        entry.Field("with").Fail("the same answer as layer " + std::to_string(other) + " gives about layer " +
                                 std::to_string(layer));
      }
      // A pair with both layers listed is set twice, with the same answer; a pair with neither
      // listed keeps the matrix's default.
      matrix.SetCollide(layer, other, collide);
    }
  }
  return matrix;
}

CarSettings ReadCars(const FieldReader& field) {
  CarSettings cars;
  cars.count = field.Field("count").Int(0, 20);
  cars.moveSpeed = field.Field("moveSpeed").Float(0.0f, 2.0f);
  cars.rotateSpeed = field.Field("rotateSpeed").Float(0.0f, 90.0f);
  cars.explodeRadius = field.Field("explodeRadius").Float(0.1f, 50.0f);
  cars.explodeForce = field.Field("explodeForce").Float(0.0f, 1.0e5f);
  return cars;
}

PlaneSettings ReadPlanes(const FieldReader& field) {
  PlaneSettings planes;
  // At least one plane is required, whereas a street may have no cars.
  planes.count = field.Field("count").Int(1, 20);
  planes.speed = field.Field("speed").Float(0.1f, 200.0f);
  planes.explodeRadius = field.Field("explodeRadius").Float(0.1f, 50.0f);
  planes.explodeForce = field.Field("explodeForce").Float(0.0f, 1.0e5f);
  planes.leanLimit = field.Field("leanLimit").Float(0.0f, 80.0f);
  planes.leanSpeed = field.Field("leanSpeed").Float(0.0f, 360.0f);
  planes.leanRate = field.Field("leanRate").Float(0.05f, 60.0f);
  return planes;
}

}  // namespace

GameData ReadGameData(const FieldReader& root) {
  GameData values;
  base::Data& data = values.data;
  const FieldReader layers = root.Field("layers");
  data.LayerCanHit = ReadMask(layers.Field("LayerCanHit"));
  data.FloorsLayer = ReadMask(layers.Field("FloorsLayer"));
  data.FragmentsInLayer = ReadMask(layers.Field("FragmentsInLayer"));
  data.FragmentsOutLayer = ReadMask(layers.Field("FragmentsOutLayer"));
  data.FloorsAndFragmentsLayer = ReadMask(layers.Field("FloorsAndFragmentsLayer"));
  data.GroundLayer = ReadMask(layers.Field("GroundLayer"));
  data.Plane = ReadMask(layers.Field("Plane"));
  data.FloorMass = root.Field("FloorMass").Float(0.01f, 1.0e5f);
  data.FragmentMass = root.Field("FragmentMass").Float(0.01f, 1.0e4f);
  data.LimitXFrom = root.Field("LimitXFrom").Float(-500.0f, 500.0f);
  // Starts at LimitXFrom, which must therefore be read before it.
  data.LimitXTo = root.Field("LimitXTo").Float(data.LimitXFrom, 500.0f);
  data.FragmentsProcessingRate = root.Field("FragmentsProcessingRate").Float(0.05f, 60.0f);
  data.DistanceTrapOFF = root.Field("DistanceTrapOFF").Float(1.0f, 5000.0f);
  data.FireFxTime = ReadSpan(root.Field("FireFxTime"), 0.0f, 600.0f);
  data.FireFxScale = ReadSpan(root.Field("FireFxScale"), 0.01f, 100.0f);
  // Zero is the upper bound, so this height is never positive.
  data.FloorOffHeigh = root.Field("FloorOffHeigh").Float(-1000.0f, 0.0f);
  data.FragmentInactiveRatio = root.Field("FragmentInactiveRatio").Float(0.0f, 100.0f);
  data.MagnitudeLevel = root.Field("MagnitudeLevel").Float(0.0f, 100.0f);
  data.CountTimeToCombineFragment = root.Field("CountTimeToCombineFragment").Float(0.0f, 600.0f);
  data.HeighCheckToCombineFragment = root.Field("HeighCheckToCombineFragment").Float(0.0f, 100.0f);
  // From here on the values go beside the tuning record, not into it, as they are no part of
  // base::Data.
  values.floors = ReadFloorSettings(root.Field("fragments"));
  values.layerCollisions = ReadLayerCollisions(root.Field("layerCollisions"));
  values.cars = ReadCars(root.Field("cars"));
  values.planes = ReadPlanes(root.Field("planes"));
  values.comboBarSpeed = root.Field("ComboBarSpeed").Float(0.0f, 100.0f);
  return values;
}

GameData LoadGameData() {
  GameData data = ReadGameData(LoadDataFile(AssetPath("data.json")));
  data.skies = LoadSkyTable();
  return data;
}

}  // namespace content
