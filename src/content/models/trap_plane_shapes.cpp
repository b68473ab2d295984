#include "content/models/trap_plane_shapes.hpp"

#include <array>
#include <cmath>

namespace content {
namespace {

using platform::Vec3;

struct PlaneLook {
  Vec3 body;
  Vec3 trim;  // tail, stripes, wing tips
  Vec3 wings;
  Vec3 engines;
  Vec3 glass;
  // Where the engines hang along each wing, from its root (0) to its tip (1).
  std::array<float, 2> engineStations;
  int enginesPerWing;
  bool cabinWindows;
  bool bombBay;
};

constexpr PlaneLook kAirlinerLook{{0.94f, 0.95f, 0.97f}, {0.12f, 0.30f, 0.70f}, {0.75f, 0.77f, 0.80f},
                              {0.70f, 0.72f, 0.75f}, {0.12f, 0.16f, 0.25f}, {0.33f, 0.0f}, 1, true, false};
constexpr PlaneLook kBomberLook{{0.33f, 0.37f, 0.30f}, {0.20f, 0.22f, 0.18f}, {0.30f, 0.34f, 0.27f},
                            {0.22f, 0.23f, 0.22f}, {0.35f, 0.50f, 0.60f}, {0.28f, 0.6f}, 2, false, true};

constexpr float kRadius = 0.75f;      // of the fuselage
constexpr float kNoseStart = 3.2f;    // where the nose meets the front fuselage
constexpr float kCabinSplit = 0.4f;   // between the front and the rear fuselage
constexpr float kTailStart = -2.6f;   // where the tail cone begins
constexpr float kTailEnd = -5.4f;
constexpr float kWingY = -0.3f;
constexpr float kWingRootChord = 2.4f;
constexpr float kWingTipChord = 0.8f;
constexpr Vec3 kIntake{0.1f};

// One wing's root and tip: out along `side` (+1 right, -1 left), swept back, tip raised a little.
Vec3 WingRoot(float side) { return {side * 0.5f, kWingY, 0.9f}; }
Vec3 WingTip(float side) { return {side * 5.6f, kWingY + 0.2f, -1.3f}; }

// A strip along the fuselage's side at height `y` (windows, a cheat line), from z0 to z1.
void AddSideStrips(std::vector<Solid>& shapes, float y, float z0, float z1, Vec3 color) {
  const float x = std::sqrt(kRadius * kRadius - y * y) - 0.03f;
  for (const float side : {-1.0f, 1.0f}) {
    shapes.push_back(Box({side * x, y, 0.5f * (z0 + z1)}, {0.06f, 0.14f, z1 - z0}, color));
  }
}

PlanePiece FuselagePart(const char* name, float z0, float z1, const PlaneLook& look) {
  PlanePiece piece{name, {Tube({0.0f, 0.0f, z0}, {0.0f, 0.0f, z1}, kRadius, kRadius, look.body, 16)}};
  if (look.cabinWindows) {
    AddSideStrips(piece.solids, 0.22f, z0 + 0.2f, z1 - 0.2f, look.glass);
    AddSideStrips(piece.solids, -0.1f, z0, z1, look.trim);
  }
  return piece;
}

PlanePiece Nose(const PlaneLook& look) {
  const float tip = kNoseStart + 1.5f;
  PlanePiece piece{"Nose",
                   {Tube({0.0f, 0.0f, kNoseStart}, {0.0f, 0.0f, tip}, kRadius, 0.3f, look.body, 16),
                    // The windscreen, leaning forward down the nose.
                    Box({0.0f, 0.48f, kNoseStart + 0.45f}, {0.95f, 0.25f, 0.7f}, look.glass, {28.0f, 0.0f, 0.0f})}};
  // A bomb aimer's glazed tip, or a painted one.
  piece.solids.push_back(Ball({0.0f, 0.0f, tip}, {0.3f, 0.3f, 0.35f}, look.bombBay ? look.glass : look.body));
  return piece;
}

PlanePiece Wing(const char* name, float side, const PlaneLook& look, std::vector<Vec3>& exhausts) {
  const Vec3 root = WingRoot(side);
  const Vec3 tip = WingTip(side);
  PlanePiece piece{name,
                   {Panel(root, tip, kWingRootChord, kWingTipChord, 0.18f, look.wings),
                    Panel(tip, tip + Vec3(0.0f, 0.55f, -0.3f), kWingTipChord, 0.45f * kWingTipChord, 0.08f, look.trim)}};
  for (int e = 0; e < look.enginesPerWing; ++e) {
    // Hung under the wing and a little ahead of it.
    const float along = look.engineStations[static_cast<std::size_t>(e)];
    const Vec3 middle = glm::mix(root, tip, along) + Vec3(0.0f, -0.55f, 0.6f);
    const Vec3 front = middle + Vec3(0.0f, 0.0f, 0.9f);
    const Vec3 back = middle - Vec3(0.0f, 0.0f, 0.9f);
    piece.solids.push_back(Tube(back, front, 0.3f, 0.36f, look.engines));
    piece.solids.push_back(Tube(front, front + Vec3(0.0f, 0.0f, 0.02f), 0.3f, 0.3f, kIntake));
    piece.solids.push_back(Box(middle + Vec3(0.0f, 0.3f, -0.2f), {0.12f, 0.4f, 1.0f}, look.engines));
    exhausts.push_back(back);
  }
  return piece;
}

PlanePiece Tailplane(const char* name, float side, const PlaneLook& look) {
  return {name, {Panel({side * 0.2f, 0.35f, -4.5f}, {side * 2.4f, 0.45f, -5.3f}, 1.2f, 0.5f, 0.1f, look.trim)}};
}

}  // namespace

PlaneShapes TrapPlaneShapes(TrapPlaneKind kind) {
  const PlaneLook& look = kind == TrapPlaneKind::kBomber ? kBomberLook : kAirlinerLook;
  PlaneShapes plane;
  plane.pieces.push_back(Nose(look));
  plane.pieces.push_back(FuselagePart("Front Fuselage", kCabinSplit, kNoseStart, look));
  PlanePiece rear = FuselagePart("Rear Fuselage", kTailStart, kCabinSplit, look);
  if (look.bombBay) rear.solids.push_back(Box({0.0f, -0.7f, -0.3f}, {0.8f, 0.1f, 2.6f}, look.trim));
  plane.pieces.push_back(std::move(rear));
  // The tail cone rises to the fin.
  plane.pieces.push_back({"Tail Cone", {Tube({0.0f, 0.0f, kTailStart}, {0.0f, 0.4f, kTailEnd}, kRadius, 0.22f, look.body, 16)}});
  plane.pieces.push_back(Wing("Left Wing", -1.0f, look, plane.exhausts));
  plane.pieces.push_back(Wing("Right Wing", 1.0f, look, plane.exhausts));
  plane.pieces.push_back({"Fin", {Panel({0.0f, 0.4f, -4.1f}, {0.0f, 2.3f, -5.2f}, 2.0f, 0.8f, 0.14f, look.trim)}});
  plane.pieces.push_back(Tailplane("Left Tailplane", -1.0f, look));
  plane.pieces.push_back(Tailplane("Right Tailplane", 1.0f, look));
  return plane;
}

}  // namespace content
