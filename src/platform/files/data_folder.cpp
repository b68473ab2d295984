/*
 * Maps plain names to paths under one root folder and reads, replaces, deletes or sets aside the
 * files there with POSIX calls. The member functions that take a name pass it through Checked
 * first, so an unsafe one ends in a log line before a path is built from it. WriteAtomic goes
 * through a temporary file, fsync, rename and a sync of the folder, and its guarantee rests on
 * that order. An instance holds just the root, while the fault hook is shared by the whole
 * process.
 */
#include "platform/files/data_folder.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/files/file_moves.hpp"
#include "platform/log/log.hpp"

namespace platform {
namespace {

using files::PathExists;
using files::RenameNoReplace;

// A function-local static is built on first use, so the hook can be set or asked whatever the
// order in which other globals are initialised.
DataFolder::FaultHook& Hook() {
  static DataFolder::FaultHook hook;
  return hook;
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'').append(text).append(1, '\'');
  return quoted;
}

// Reads errno as it stands, so it has to be called before another system call can overwrite the
// cause.
std::string LastError() { return std::strerror(errno); }

// write may take fewer bytes than offered, so the view shrinks by what was taken until nothing is
// left: of 10000 bytes, a write of 4096 leaves 5904 for the next round. A signal (EINTR) just
// repeats the call. Empty data writes nothing and succeeds.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string DataFolder::Resolve(const std::string& option) {
  std::string folder = option;
  if (folder.empty()) {
    const char* env = std::getenv("DESTROY_DATA_DIR");
    if (env != nullptr) folder = env;
  }
  // Tested again rather than in an else, so a variable that is set but empty also falls through to
  // SDL's path.
  if (folder.empty()) {
    char* pref = SDL_GetPrefPath("destroy-city", "destroy");
    if (pref == nullptr) {
      Log::Error(std::string("data folder: no per-user folder available: ") + SDL_GetError());
      return {};
    }
    // SDL hands over ownership of the string: it is copied first, then released with SDL_free.
    folder = pref;
    SDL_free(pref);
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The second test catches a path that exists as something other than a folder; `error` is then
  // clear and the message says "not a folder".
  if (error || !std::filesystem::is_directory(folder, error)) {
    Log::Error("data folder: cannot create " + Quoted(folder) + ": " +
               (error ? error.message() : std::string("not a folder")));
    return {};
  }
  return folder;
}

// The explicit length 4 keeps the NUL in the set of refused characters; built from the bare
// literal, the view would end before it. A name such as "a/b" is refused, while "a..b" passes,
// since dots matter only when they are the whole name.
bool DataFolder::IsSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // ':' keeps drive-relative names ("C:save") out on platforms that have drives.
  return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

void DataFolder::SetFaultHookForTests(FaultHook hook) { Hook() = std::move(hook); }

void DataFolder::ReachStage(std::string_view stage) {
  if (Hook()) Hook()(stage);
}

DataFolder::DataFolder(std::string root) : m_root(std::move(root)) {
  while (m_root.size() > 1 && m_root.back() == '/') m_root.pop_back();
}

// With an empty root the bare name is returned, which is relative to the working directory;
// joining it with "/" would point at the file system's root instead.
std::optional<std::string> DataFolder::Checked(std::string_view name, std::string_view action) const {
  if (!IsSafeName(name)) {
    Log::Error("data folder: refused to " + std::string(action) + " " + Quoted(name) +
               ": not a plain file name");
    return std::nullopt;
  }
  return m_root.empty() ? std::string(name) : m_root + "/" + std::string(name);
}

bool DataFolder::SyncFolder() const {
  const int fd = ::open(m_root.empty() ? "." : m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot sync a folder at all (EINVAL); their renames are as safe as it gets.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

std::string DataFolder::PathOf(std::string_view name) const { return Checked(name, "use").value_or(""); }

bool DataFolder::Exists(std::string_view name) const {
  const std::optional<std::string> path = Checked(name, "look for");
  return path && PathExists(*path);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  const std::optional<std::string> path = Checked(name, "read");
  if (!path) return std::nullopt;
  // Non-blocking, so that a pipe put in a save's place cannot hold the game at its open.
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is the ordinary first run, not an error.
    if (errno != ENOENT) Log::Error("data folder: cannot read " + Quoted(*path) + ": " + LastError());
    return std::nullopt;
  }
  // A device or a huge file in the folder would never end or fill the memory: neither is a save.
  struct stat status {};
  // fstat asks the opened descriptor, not the path, so the answer holds for the very file that is
  // read below.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kLargestFile) {
    Log::Error("data folder: refused to read " + Quoted(*path) + ": " +
               (S_ISREG(status.st_mode) ? "larger than " + std::to_string(kLargestFile) + " bytes" : std::string("not a plain file")));
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Log::Error("data folder: cannot read " + Quoted(*path) + ": " + LastError());
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    // The size was checked before reading, but the file can grow meanwhile, so the limit is
    // applied again after each block. At most one buffer (16384 bytes) beyond the limit is ever
    // held.
    if (content.size() > static_cast<std::size_t>(kLargestFile)) {
      Log::Error("data folder: refused to read " + Quoted(*path) + ": it grew past " + std::to_string(kLargestFile) + " bytes");
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return content;
}

bool DataFolder::WriteAtomic(std::string_view name, std::string_view data) const {
  const std::optional<std::string> path = Checked(name, "write");
  if (!path) return false;
  // The temporary sits beside its target, since rename can replace a file in one step only within
  // a single file system.
  const std::string temp = *path + ".tmp";
  // A stale temporary from a write that died is dropped first, whatever its permissions.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
    Log::Error("data folder: cannot clear " + Quoted(temp) + ": " + LastError());
    return false;
  }
  // O_EXCL makes the open fail if something has taken the temporary's name since the unlink,
  // instead of writing into it.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("data folder: cannot create " + Quoted(temp) + ": " + LastError());
    return false;
  }
  // The data must be on disk before the rename makes it the file; otherwise a power cut could
  // leave the new name pointing at an empty file.
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  // Saved now, because the close below may change errno.
  std::string error = ok ? std::string() : LastError();
  // close can still report a failed write. It is called whatever happened before, but its error
  // counts only when there is no earlier one.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = LastError();
  }
  if (ok) {
    ReachStage("before-rename");
    ok = std::rename(temp.c_str(), path->c_str()) == 0;
    if (!ok) error = LastError();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    Log::Error("data folder: cannot write " + Quoted(*path) + ": " + error + "; the old file is kept");
    return false;
  }
  ReachStage("after-rename");
  // By now the new content is already in place under its name; false here means only that the
  // rename may not outlast a power cut.
  if (!SyncFolder()) {
    Log::Error("data folder: wrote " + Quoted(*path) + " but cannot sync its folder: " + LastError());
    return false;
  }
  return true;
}

bool DataFolder::Delete(std::string_view name) const {
  const std::optional<std::string> path = Checked(name, "delete");
  if (!path) return false;
  // ENOENT counts as success: the caller wants the file gone, and it is.
  if (::unlink(path->c_str()) != 0 && errno != ENOENT) {
    Log::Error("data folder: cannot delete " + Quoted(*path) + ": " + LastError());
    return false;
  }
  return true;
}

std::optional<std::string> DataFolder::KeepAside(std::string_view name) const {
  const std::optional<std::string> path = Checked(name, "keep aside");
  if (!path) return std::nullopt;
  // Tries .bad-1, .bad-2 and so on up to .bad-9999. The rename itself tells whether a name is
  // taken, so an earlier kept file is not overwritten: with .bad-1 present, EEXIST moves on to
  // .bad-2. Any other error ends the search, as another number would not help.
  for (int n = 1; n < 10000; ++n) {
    const std::string aside = std::string(name) + ".bad-" + std::to_string(n);
    // Dereferenced without a test: the name has already passed the check, and the suffix adds no
    // refused character.
    const int rc = RenameNoReplace(*path, *Checked(aside, "keep aside"));
    if (rc == EEXIST) continue;
    if (rc != 0) {
      Log::Error("data folder: cannot keep " + Quoted(*path) + " aside: " + std::strerror(rc));
      return std::nullopt;
    }
    SyncFolder();
    Log::Info("data folder: kept " + Quoted(*path) + " aside as " + Quoted(aside));
    return aside;
  }
  Log::Error("data folder: cannot keep " + Quoted(*path) + " aside: no free name");
  return std::nullopt;
}

}  // namespace platform
