#include "content/assets.hpp"

namespace content {

std::string AssetPath(std::string_view name) { return std::string(DESTROY_ASSETS_DIR) + "/" + std::string(name); }

}  // namespace content
