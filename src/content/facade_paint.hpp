#pragma once
// The paint of a floor's solid pieces and of the fragments cut from them. The outside of the
// building carries the facade, a tile per window that repeats along each wall and spans the
// floor's height, so a fragment shows the windows that were on its part of the wall and they line
// up across the cuts; the faces a cut made show bare concrete instead.

#include <memory>

#include "content/floor_plan.hpp"
#include "platform/render/texture.hpp"

namespace content {

/// The vertex colour of a cut face (bare concrete, under the building's paint).
inline constexpr platform::Vec4 kCutColor{0.62f, 0.60f, 0.56f, 1.0f};
/// The texture coordinates of every face off the facade: a plain point of the tile's wall.
inline constexpr platform::Vec2 kPlainUv{0.05f, 0.05f};

/// Gives every vertex of `mesh` (cut from `piece` of `plan`, its positions `offset` from floor
/// space, its faces flat, each with its own corners) the facade's texture coordinates where it lies
/// on the building's outside, and the plain point elsewhere; faces that do not lie on `piece`'s box
/// are cuts and get kCutColor, the others white.
void PaintFacade(platform::Mesh& mesh, platform::Vec3 offset, const platform::Bounds& piece, const FloorPlan& plan);

/// The facade's tile: wall white, one window dark, repeating.
std::shared_ptr<platform::Texture> FacadeTile();

}  // namespace content
