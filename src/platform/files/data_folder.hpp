#pragma once
// The game's data folder: saves and other files by plain name. Names come from outside (save
// slots, content data), so anything that could reach outside the folder is refused. Writes are
// atomic: a process dying mid-write leaves either the old file or the new one, whole.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DataFolder {
 public:
  /// The largest file Read takes: saves are a few kilobytes, so anything past this is no save.
  static constexpr long kLargestFile = 16L * 1024 * 1024;
  /// Receives the stage an atomic write has reached: a save file's ("before-rename",
  /// "after-rename") or a preference's ("before-commit", "after-commit").
  using FaultHook = std::function<void(std::string_view stage)>;

  /// The folder to use: `option` (--data-dir) if set, else $DESTROY_DATA_DIR, else SDL's pref
  /// path. Creates it and its parents; empty (with an error line) when that fails.
  static std::string Resolve(const std::string& option);
  /// Whether `name` is a plain file name: not empty, not "." or "..", no separator, drive or NUL.
  [[nodiscard]] static bool IsSafeName(std::string_view name);
  /// Calls `hook` at each stage of every atomic write; tests kill the process there (null clears).
  static void SetFaultHookForTests(FaultHook hook);
  /// Tells the hook, if any, that a write has reached `stage`.
  static void ReachStage(std::string_view stage);

  /// A folder rooted at `root` (trailing separators are dropped).
  explicit DataFolder(std::string root);

  /// The folder itself.
  [[nodiscard]] const std::string& GetRoot() const { return m_root; }
  /// The full path of `name`; empty (with an error line) for an unsafe name.
  [[nodiscard]] std::string PathOf(std::string_view name) const;
  /// Whether something called `name` exists in the folder.
  [[nodiscard]] bool Exists(std::string_view name) const;
  /// The whole content of `name`; nullopt when missing, unreadable, unsafe, not a plain file or
  /// larger than kLargestFile (with an error line for all but a missing file).
  [[nodiscard]] std::optional<std::string> Read(std::string_view name) const;
  /// Replaces `name` with `data` through `<name>.tmp`, synced and renamed over it.
  bool WriteAtomic(std::string_view name, std::string_view data) const;
  /// Removes `name`; true when it is gone (also when it was never there).
  bool Delete(std::string_view name) const;
  /// Renames a bad `name` to the first free `<name>.bad-N` and returns that name, so that a file
  /// the game cannot parse is never lost; nullopt (with an error line) when it cannot.
  std::optional<std::string> KeepAside(std::string_view name) const;

 private:
  /// The path of `name`, or nullopt with an error line saying what `action` was refused.
  [[nodiscard]] std::optional<std::string> Checked(std::string_view name, std::string_view action) const;
  /// Flushes the folder's entries to disk, so a rename survives a power cut.
  bool SyncFolder() const;

  std::string m_root;
};

}  // namespace platform
