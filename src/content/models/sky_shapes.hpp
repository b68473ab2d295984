#pragma once
// Meshes of the sky traps' models that the stock primitives do not give: flat shapes facing the
// game camera (it looks along +Z, so they face -Z), open surfaces of revolution, lumpy rocks and
// clouds of puffs. Each returns a finished, vertex-coloured mesh.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/geometry/mesh.hpp"

namespace content {

/// A flat ring between `inner` and `outer` (inner 0: a full disc) in the XY plane, facing -Z,
/// painted from `innerColor` to `outerColor`.
std::shared_ptr<platform::Mesh> MakeRingMesh(float inner, float outer, int segments, platform::Vec4 innerColor,
                                             platform::Vec4 outerColor);

/// `arms` flat spiral arms in the XY plane facing -Z, each winding `turns` times from `inner` to
/// `outer` and `width` wide at its widest, painted from `innerColor` to `outerColor` and fading
/// out toward the tip.
std::shared_ptr<platform::Mesh> MakeSpiralMesh(int arms, float inner, float outer, float turns, float width,
                                               platform::Vec4 innerColor, platform::Vec4 outerColor);

/// The colour of a lathe's vertex from its share of a turn about Y (0 to 1) and its height.
using LathePaint = std::function<platform::Vec4(float turn, float y)>;
/// An open surface of revolution about Y through `profile` (radius, height) points, lowest
/// first, facing out, with `segments` around.
std::shared_ptr<platform::Mesh> MakeLatheMesh(const std::vector<platform::Vec2>& profile, int segments,
                                              const LathePaint& paint);

/// A sphere of about `radius` with its surface pushed in and out by up to `lumpiness` of it.
std::shared_ptr<platform::Mesh> MakeLumpySphereMesh(float radius, float lumpiness, int segments);

/// A bank of overlapping puffs filling about the half-size `extents`, darker underneath, laid out
/// by `seed`.
std::shared_ptr<platform::Mesh> MakeCloudMesh(platform::Vec3 extents, std::uint32_t seed, platform::Vec3 color);

}  // namespace content
