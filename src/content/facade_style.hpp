#pragma once
// How a building's floors look from the street: what stands on each slab and where the glass is.

namespace content {

enum class FacadeStyle {
  /// A slab per floor and glass all round between the slabs: towers.
  kCurtain,
  /// Low walls on the slab's edges with a band of glass above them: offices, sheds.
  kBanded,
  /// Full-height walls with windows set in rows on them: houses, old blocks.
  kPunched,
};

}  // namespace content
