#include "content/floor_plan.hpp"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "content/box_mesh.hpp"
#include "content/facade_paint.hpp"
#include "platform/core/math.hpp"

namespace content {
namespace {

using platform::Bounds;
using platform::Vec3;

// A face of the floor's outline, for walls and the panes set on them.
struct Side {
  int outward;  // the axis the side faces along: 0 = X, 2 = Z
  float sign;   // which way along it
};
constexpr Side kSides[] = {{2, -1.0f}, {2, 1.0f}, {0, -1.0f}, {0, 1.0f}};  // front (camera side) first

FloorPiece MakePiece(const Bounds& box) {
  FloorPiece piece;
  piece.box = box;
  AppendBox(piece.mesh, {Vec3(0.0f), box.extents});
  piece.mesh.MarkChanged();
  return piece;
}

// Walls from `bottom` to `top` round the outline. The front and back walls run the full width;
// the side walls fit between them, so no two pieces share any volume.
void AddWalls(FloorPlan& plan, Vec3 half, float thickness, float bottom, float top) {
  for (const Side& side : kSides) {
    Vec3 lo{-half.x, bottom, -half.z};
    Vec3 hi{half.x, top, half.z};
    const int o = side.outward;
    if (side.sign < 0.0f) {
      hi[o] = lo[o] + thickness;
    } else {
      lo[o] = hi[o] - thickness;
    }
    if (o == 0) {
      lo.z += thickness;
      hi.z -= thickness;
    }
    plan.pieces.push_back(MakePiece(Bounds::FromMinMax(lo, hi)));
  }
}

// Window panes in a row on each wall's outer face, between `bottom` and `top`.
void AddPanes(platform::Mesh& window, Vec3 half, float bottom, float top, const FloorSettings& settings) {
  // Panes leave wall showing round them, and sit a little above the middle, as windows do.
  const float height = std::min(settings.paneHeight, 0.7f * (top - bottom));
  const float middleY = bottom + 0.55f * (top - bottom);
  for (const Side& side : kSides) {
    const int o = side.outward;
    const int along = 2 - o;
    const float length = 2.0f * half[along];
    const float pitch = WindowPitch(length, settings);
    const int count = platform::RoundToInt(length / pitch);
    const float width = std::min(settings.paneWidth, 0.7f * pitch);
    for (int i = 0; i < count; ++i) {
      Vec3 center{0.0f, middleY, 0.0f};
      center[along] = -half[along] + (static_cast<float>(i) + 0.5f) * pitch;
      center[o] = side.sign * (half[o] + 0.5f * settings.paneDepth);
      Vec3 extents{0.0f, 0.5f * height, 0.0f};
      extents[along] = 0.5f * width;
      extents[o] = 0.5f * settings.paneDepth;
      AppendBox(window, {center, extents});
    }
  }
}

// One sheet of glass all round, `inset` in from the outline, between `bottom` and `top`.
void AddGlass(platform::Mesh& window, Vec3 half, float inset, float bottom, float top) {
  AppendBox(window,
            Bounds::FromMinMax({inset - half.x, bottom, inset - half.z}, {half.x - inset, top, half.z - inset}));
}

float LargestFaceArea(const Bounds& box) {
  const Vec3 size = box.Size();
  float sides[] = {size.x, size.y, size.z};
  std::sort(std::begin(sides), std::end(sides));
  return sides[1] * sides[2];
}

// Shares the floor's fragments out by the pieces' visible size: every piece gets its minimum,
// the rest go by face area, largest remainders first, so the total is exact.
void CountFragments(FloorPlan& plan, const FloorSettings& settings) {
  const int pieces = static_cast<int>(plan.pieces.size());
  std::vector<float> areas;
  for (const FloorPiece& piece : plan.pieces) areas.push_back(LargestFaceArea(piece.box));
  const float area = std::accumulate(areas.begin(), areas.end(), 0.0f);
  const int least = std::max(settings.minFragments, settings.minFragmentsPerPiece * pieces);
  const int total =
      std::clamp(platform::RoundToInt(area / settings.areaPerFragment), least, std::max(least, settings.maxFragments));
  const int spare = total - settings.minFragmentsPerPiece * pieces;

  std::vector<float> remainders(areas.size());
  int given = 0;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const float share = static_cast<float>(spare) * areas[i] / area;
    const int whole = static_cast<int>(share);
    plan.pieces[i].fragmentCount = settings.minFragmentsPerPiece + whole;
    remainders[i] = share - static_cast<float>(whole);
    given += whole;
  }
  std::vector<std::size_t> order(areas.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  // Each remainder is below one, so fewer fragments are left than there are pieces.
  const auto left = std::min(order.size(), static_cast<std::size_t>(spare - given));
  for (std::size_t i = 0; i < left; ++i) ++plan.pieces[order[i]].fragmentCount;
}

}  // namespace

float WindowPitch(float length, const FloorSettings& settings) {
  return length / static_cast<float>(std::max(1, static_cast<int>(length / settings.paneSpacing)));
}

int FloorPlan::GetFragmentCount() const {
  int count = 0;
  for (const FloorPiece& piece : pieces) count += piece.fragmentCount;
  return count;
}

FloorPlan PlanFloor(const BuildingLayout& building, int floor, const FloorSettings& settings) {
  FloorPlan plan;
  const Vec3 half{0.5f * building.footprint.x, 0.5f * building.floorHeight, 0.5f * building.footprint.y};
  const float slab = settings.slabThickness;
  // The top floor carries the roof, so nothing looks into the building from above.
  const bool top = floor == building.floors - 1;
  const float ceiling = top ? building.floorHeight - slab : building.floorHeight;

  plan.pieces.push_back(MakePiece(Bounds::FromMinMax({-half.x, 0.0f, -half.z}, {half.x, slab, half.z})));
  if (top) {
    plan.pieces.push_back(
        MakePiece(Bounds::FromMinMax({-half.x, ceiling, -half.z}, {half.x, building.floorHeight, half.z})));
  }

  switch (building.facade) {
    case FacadeStyle::kCurtain:
      AddGlass(plan.window, half, settings.glassInset, slab, ceiling);
      break;
    case FacadeStyle::kBanded: {
      const float sill = slab + settings.parapetHeight;
      AddWalls(plan, half, settings.wallThickness, slab, sill);
      // The glass stands in the middle of the walls' thickness, above them.
      AddGlass(plan.window, half, 0.5f * settings.wallThickness, sill, ceiling);
      break;
    }
    case FacadeStyle::kPunched:
      AddWalls(plan, half, settings.wallThickness, slab, ceiling);
      AddPanes(plan.window, half, slab, ceiling, settings);
      break;
  }
  plan.window.MarkChanged();
  plan.half = half;
  plan.windowPitch = {WindowPitch(building.footprint.x, settings), WindowPitch(building.footprint.y, settings)};
  for (FloorPiece& piece : plan.pieces) PaintFacade(piece.mesh, piece.box.center, piece.box, plan);
  CountFragments(plan, settings);
  return plan;
}

std::uint32_t FloorSeed(const BuildingLayout& building, int floor) {
  // A multiplicative hash of the floor number keeps nearby floors' seeds far apart.
  return building.seed ^ (static_cast<std::uint32_t>(floor + 1) * 0x9E3779B9u);
}

std::vector<FloorFragment> FractureFloor(const FloorPlan& plan, std::uint32_t seed, BoxFracturer& fracturer) {
  std::vector<FloorFragment> fragments;
  fragments.reserve(static_cast<std::size_t>(plan.GetFragmentCount()));
  for (std::size_t k = 0; k < plan.pieces.size(); ++k) {
    const FloorPiece& piece = plan.pieces[k];
    const std::uint32_t pieceSeed = seed ^ (static_cast<std::uint32_t>(k + 1) * 0x85EBCA6Bu);
    for (Fragment& cell : fracturer.Cut(piece.box, piece.fragmentCount, pieceSeed)) {
      PaintFacade(cell.mesh, cell.center, piece.box, plan);
      fragments.push_back({static_cast<int>(k), std::move(cell)});
    }
  }
  return fragments;
}

std::vector<FloorFragment> FractureFloor(const FloorPlan& plan, std::uint32_t seed) {
  BoxFracturer fracturer;
  return FractureFloor(plan, seed, fracturer);
}

}  // namespace content
