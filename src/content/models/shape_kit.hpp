#pragma once
// Models from primitives: a model part is a list of solids (boxes, round tubes, balls), each placed
// in the part's space and painted one colour; the solids of one part merge into one mesh whose
// vertex colours carry the paint, so a many-coloured part is still a single draw.

#include <memory>
#include <span>
#include <string>

#include "platform/core/math.hpp"
#include "platform/geometry/mesh.hpp"

namespace platform {
class GameObject;
}

namespace content {

/// One primitive of a model, placed and painted.
struct Solid {
  /// The primitive in its own space.
  std::shared_ptr<const platform::Mesh> mesh;
  /// From the primitive's space into the model's.
  platform::Mat4 place{1.0f};
  /// Its paint.
  platform::Vec3 color{1.0f};
};

/// A box of `size` centred on `center`, turned by the Euler degrees `euler`.
Solid Box(platform::Vec3 center, platform::Vec3 size, platform::Vec3 color, platform::Vec3 euler = platform::Vec3(0.0f));
/// A round tube from `from` to `to`, of `fromRadius` at its start and `toRadius` at its end
/// (a radius of 0 ends it in a point: a cone), capped at both ends.
Solid Tube(platform::Vec3 from, platform::Vec3 to, float fromRadius, float toRadius, platform::Vec3 color,
           int segments = 12);
/// A flat tapering panel (a wing, a fin) from its root at `root` to its tip at `tip`, its chord
/// lying along Z: `rootChord` long at the root, `tipChord` at the tip, `thickness` across.
Solid Panel(platform::Vec3 root, platform::Vec3 tip, float rootChord, float tipChord, float thickness, platform::Vec3 color);
/// A ball centred on `center` with the half-sizes `radii` along X, Y and Z.
Solid Ball(platform::Vec3 center, platform::Vec3 radii, platform::Vec3 color, int segments = 12);

/// The solids as one vertex-coloured mesh, every point moved by `offset`.
std::shared_ptr<platform::Mesh> MergeSolids(std::span<const Solid> solids, platform::Vec3 offset = platform::Vec3(0.0f));

/// A child of `parent` standing at `at` that draws `solids`, which keep their places in the
/// parent's space; its paint shows the vertex colours as they are.
platform::GameObject& AddSolids(platform::GameObject& parent, std::string name, std::span<const Solid> solids,
                                platform::Vec3 at = platform::Vec3(0.0f));

}  // namespace content
