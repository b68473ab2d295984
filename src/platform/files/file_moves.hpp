#pragma once
// Small file-system steps shared by the stores that keep bad files aside instead of losing them.

#include <string>

namespace platform::files {

/// Whether anything is at `path`; anything but "no such entry" counts as taken, so a name is
/// never guessed free.
[[nodiscard]] bool PathExists(const std::string& path);
/// Renames `from` to `to` unless `to` is taken: 0, EEXIST when taken, or another errno.
[[nodiscard]] int RenameNoReplace(const std::string& from, const std::string& to);

}  // namespace platform::files
