#pragma once
// Flat-shaded boxes: the intact pieces of floors, window panes and the street are drawn with them.

#include "platform/geometry/mesh.hpp"

namespace content {

/// Adds `box` to `mesh` as six flat faces with outward normals; mark the mesh changed after.
void AppendBox(platform::Mesh& mesh, const platform::Bounds& box);

}  // namespace content
