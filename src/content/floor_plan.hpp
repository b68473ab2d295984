#pragma once
// One floor of a building as the boxes it is made of: each box is drawn whole while the floor is
// intact and is cut into fragments that fill exactly the same space. Plain data; the scene
// builder turns it into the floor's objects.

#include <cstdint>
#include <vector>

#include "content/city_layout.hpp"
#include "content/fracture.hpp"

namespace content {

/// Sizes of the parts of a floor, and how finely floors break.
struct FloorSettings {
  /// Thickness of the slab under each floor, and of the roof on the top one.
  float slabThickness = 0.3f;
  /// Thickness of the walls.
  float wallThickness = 0.25f;
  /// Height of the low walls of banded facades.
  float parapetHeight = 1.0f;
  /// How far curtain glass stands back from the slab's edge.
  float glassInset = 0.15f;
  /// Width of one window pane of a punched facade.
  float paneWidth = 1.2f;
  /// Height of one window pane of a punched facade.
  float paneHeight = 1.4f;
  /// Distance from one pane to the next along a wall.
  float paneSpacing = 2.5f;
  /// How far panes stand out of the wall.
  float paneDepth = 0.05f;
  /// Face area of a piece that makes one fragment.
  float areaPerFragment = 6.0f;
  /// Fewest fragments in a floor.
  int minFragments = 8;
  /// Most fragments in a floor.
  int maxFragments = 40;
  /// Fewest fragments in one piece, so that no piece falls whole.
  int minFragmentsPerPiece = 2;
};

/// A box of the floor: drawn whole while intact, cut into fragments when it breaks.
struct FloorPiece {
  /// The box, in floor space (origin at the middle of the floor's base).
  platform::Bounds box;
  /// How many fragments the box is cut into.
  int fragmentCount = 0;
  /// The intact box, with positions relative to `box.center`.
  platform::Mesh mesh;
};

/// The parts of one floor.
struct FloorPlan {
  /// The solid pieces: slab first, then the roof (top floor only), then the walls.
  std::vector<FloorPiece> pieces;
  /// The glass, in floor space.
  platform::Mesh window;
  /// Half the floor's size: half its outline's width (x) and depth (z), half its height (y).
  platform::Vec3 half{0.0f};
  /// Distance from one window to the next along the walls that face Z (x) and X (y).
  platform::Vec2 windowPitch{1.0f};

  /// Fragments of all pieces together.
  [[nodiscard]] int GetFragmentCount() const;
};

/// A fragment of a floor: the piece it was cut from and its cell, centred in floor space.
struct FloorFragment {
  /// Index of the piece in FloorPlan::pieces.
  int piece = 0;
  /// The cell.
  Fragment cell;
};

/// Distance from one window to the next along a wall `length` long: whole windows, about
/// `settings.paneSpacing` apart.
float WindowPitch(float length, const FloorSettings& settings);
/// The plan of floor `floor` (0 = lowest) of `building`, its pieces painted with the facade.
FloorPlan PlanFloor(const BuildingLayout& building, int floor, const FloorSettings& settings = {});
/// The seed a floor's fragments are cut with: every floor of a city breaks its own way.
std::uint32_t FloorSeed(const BuildingLayout& building, int floor);
/// Every piece of `plan` cut into its fragments with `fracturer`, piece by piece in order, painted
/// like the piece on the faces it kept and bare on its cuts.
std::vector<FloorFragment> FractureFloor(const FloorPlan& plan, std::uint32_t seed, BoxFracturer& fracturer);
/// FractureFloor with a fracturer of the floor's own.
std::vector<FloorFragment> FractureFloor(const FloorPlan& plan, std::uint32_t seed);

}  // namespace content
