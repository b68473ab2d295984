/*
 * Keeps one folder string, which AssetPath puts before each file name.
 */
#include "content/assets.hpp"

#include <cstdlib>

namespace content {
namespace {

std::string& Folder() {
  // Runs on the first call only; an empty variable counts as unset.
  static std::string folder = [] {
    const char* named = std::getenv("DESTROY_ASSETS_DIR");
    return std::string(named != nullptr && *named != '\0' ? named : DESTROY_ASSETS_DIR);
  }();
  return folder;
}

}  // namespace

std::string AssetPath(std::string_view name) { return Folder() + "/" + std::string(name); }

const std::string& AssetsFolder() { return Folder(); }

void SetAssetsFolder(std::string folder) { Folder() = std::move(folder); }

}  // namespace content
