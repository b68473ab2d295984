#pragma once
// The gold offer's coin: a gold disc with a darker rim, a raised face and a star stamped in it,
// lit from the top left; see-through outside the disc.

#include <memory>

#include "platform/render/texture.hpp"

namespace content::ui {

/// The coin, `size` texels across.
std::shared_ptr<platform::Texture> CoinPicture(int size);

}  // namespace content::ui
