#pragma once
// The trap planes cut into their pieces: a jet with its nose along +Z, wings along X, in one of
// two liveries. The pieces are listed in the order a plane holds them.

#include <string>
#include <vector>

#include "content/models/shape_kit.hpp"

namespace content {

/// Which plane: the airliner the plane crash flies, or the bomber the bomb traps fly.
enum class TrapPlaneKind {
  /// White, blue-tailed, two engines, a row of cabin windows.
  kAirliner,
  /// Olive drab, four engines, a glazed nose and a bomb bay.
  kBomber,
};

/// One pre-cut piece: its name and its solids, in the plane's space.
struct PlanePiece {
  /// The piece's name.
  std::string name;
  /// Its solids.
  std::vector<Solid> solids;
};

/// A plane's pieces and where its engines blow out.
struct PlaneShapes {
  /// Nose, front and rear fuselage, tail cone, left and right wing (with their engines), fin, left
  /// and right tailplane.
  std::vector<PlanePiece> pieces;
  /// The back of every engine, in the plane's space.
  std::vector<platform::Vec3> exhausts;
};

/// The pieces of a plane of `kind`.
PlaneShapes TrapPlaneShapes(TrapPlaneKind kind);

}  // namespace content
