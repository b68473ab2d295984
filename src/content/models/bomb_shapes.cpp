#include "content/models/bomb_shapes.hpp"

#include <cmath>

namespace content {

using platform::Vec3;

namespace {

Vec3 OnAxis(float z) { return {0.0f, 0.0f, z}; }

// Four swept, tapering fins round the axis at `firstAngle` + k x 90 degrees, their roots at
// `rootRadius` (inside the body) and their chords ending near `z`.
void AddFins(std::vector<Solid>& solids, float rootRadius, float span, float chord, float z, float firstAngle,
             Vec3 color) {
  for (int k = 0; k < 4; ++k) {
    const float a = glm::radians(firstAngle + 90.0f * static_cast<float>(k));
    const Vec3 out{std::cos(a), std::sin(a), 0.0f};
    const Vec3 root = out * rootRadius + OnAxis(z);
    const Vec3 tip = out * (rootRadius + span) + OnAxis(z - 0.25f * chord);
    solids.push_back(Panel(root, tip, chord, 0.55f * chord, 0.08f * span, color));
  }
}

}  // namespace

std::vector<Solid> FinnedBomb(const BombLook& look) {
  const float l = look.length;
  const float r = look.radius;
  std::vector<Solid> shapes = {
      Tube(OnAxis(-0.5f * l), OnAxis(-0.42f * l), 0.45f * r, 0.5f * r, look.fins),
      Tube(OnAxis(-0.42f * l), OnAxis(-0.22f * l), 0.5f * r, r, look.casing),
      Tube(OnAxis(-0.22f * l), OnAxis(0.18f * l), r, r, look.casing),
      // Half of the ball sits inside the body; the other half is the rounded nose.
      Ball(OnAxis(0.18f * l), {r, r, 0.32f * l}, look.nose),
  };
  for (int i = 0; i < look.bands; ++i) {
    const float z = glm::mix(-0.18f * l, 0.14f * l, static_cast<float>(i + 1) / static_cast<float>(look.bands + 1));
    shapes.push_back(Tube(OnAxis(z - 0.02f * l), OnAxis(z + 0.02f * l), 1.04f * r, 1.04f * r, look.band));
  }
  AddFins(shapes, 0.5f * r, 1.1f * r, 0.26f * l, -0.36f * l, 45.0f, look.fins);
  return shapes;
}

std::vector<Solid> Rocket(const RocketLook& look) {
  const float l = look.length;
  const float r = look.radius;
  std::vector<Solid> shapes = {
      Tube(OnAxis(-0.5f * l), OnAxis(-0.44f * l), 0.75f * r, 0.6f * r, look.nozzle),
      Tube(OnAxis(-0.44f * l), OnAxis(0.22f * l), r, r, look.body),
      Tube(OnAxis(0.22f * l), OnAxis(0.5f * l), r, 0.0f, look.trim),
  };
  for (const float z : {-0.05f * l, 0.12f * l}) {
    shapes.push_back(Tube(OnAxis(z), OnAxis(z + 0.03f * l), 1.03f * r, 1.03f * r, look.trim));
  }
  AddFins(shapes, 0.5f * r, 1.6f * r, 0.2f * l, -0.34f * l, 0.0f, look.trim);
  return shapes;
}

}  // namespace content
