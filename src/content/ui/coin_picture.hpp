#pragma once
// The gold offer's coin: a gold disc with a darker rim, a raised face and a star stamped in it,
// lit from the top left, see-through outside the disc; and the soft glow behind it.

#include <memory>

#include "platform/render/texture.hpp"

namespace content::ui {

/// The coin, `size` texels across.
std::shared_ptr<platform::Texture> CoinPicture(int size);
/// A soft round glow, white fading to nothing at its edge, `size` texels across (tinted by its image).
std::shared_ptr<platform::Texture> GlowPicture(int size);

}  // namespace content::ui
