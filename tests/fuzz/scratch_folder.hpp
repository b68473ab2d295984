#pragma once
// A folder of the fuzz run's own under the system's temporary folder, emptied between inputs
// and removed at exit, for the loaders that read files from disk.

#include <string>
#include <string_view>

namespace fuzz {

/// The run's folder, made at the first call.
const std::string& ScratchFolder();
/// Empties the run's folder.
void ClearScratchFolder();
/// Writes `bytes` as the file `name` in the run's folder (no sync: nothing here must survive).
void WriteScratchFile(std::string_view name, std::string_view bytes);

}  // namespace fuzz
