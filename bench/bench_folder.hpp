#pragma once
// The data folder a benchmark that runs the real game systems keeps its saves in.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace destroy::bench {

/// A fresh folder of the bench's own, so that the player's saves are never touched; empty when
/// none could be made.
inline std::string BenchDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "destroy-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace destroy::bench
