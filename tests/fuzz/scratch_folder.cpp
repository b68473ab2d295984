/*
 * Keeps one temporary folder per process, created on first use, for loaders that read from disk.
 */
#include "scratch_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

const std::string& ScratchFolder() {
  // Never destroyed: the removal at exit still needs the name.
  static const std::string* const folder = [] {
    // mkdtemp overwrites the X's in place, so the string must be writable and afterwards holds the
    // real name.
    auto* pattern = new std::string((std::filesystem::temp_directory_path() / "destroy-fuzz-XXXXXX").string());
    if (::mkdtemp(pattern->data()) == nullptr) std::abort();
    std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
    return pattern;
  }();
  return *folder;
}

void ClearScratchFolder() {
  // Removes the entries but keeps the folder, whose name stays in use.
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder())) std::filesystem::remove_all(entry.path());
}

void WriteScratchFile(std::string_view name, std::string_view bytes) {
  std::ofstream file(ScratchFolder() + "/" + std::string(name), std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Stops at once, so that no input is judged on a file that could not be written.
  if (!file) std::abort();
}

}  // namespace fuzz
