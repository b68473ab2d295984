#pragma once
// The looks of the traps' blasts, one per kind: every one has a flash, a core, smoke that rises
// and fades, sparks and the dust it throws off what it hits; a crash adds a smoke column and dark
// debris, fire embers and the glow it casts around, electricity arcs, ice shards and mist.

#include <cstdint>
#include <vector>

#include "content/models/blast_layers.hpp"

namespace content {

/// The kinds of blast a trap goes off with.
enum class BlastKind : std::uint8_t {
  kSmall,     ///< A bomb or a rocket.
  kBig,       ///< A meteor or a crashing plane: larger, with more smoke and debris.
  kFire,      ///< A fire bomb: orange, with embers that float up.
  kElectric,  ///< A bolt: blue-white, with arcs thrown out.
  kIce        ///< An ice ball: white-blue, with shards and a mist.
};

/// The layers of a blast of `kind`, the longest lived first (the effect pools ask the first
/// whether the copy is still busy).
std::vector<BlastLayer> BlastLook(BlastKind kind);

/// The quick flash where a floor is hit: a white core and a warm halo.
std::vector<BlastLayer> HitFlashLook();

}  // namespace content
