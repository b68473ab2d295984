/*
 * Tells whether a name is taken and renames without replacing, leaving both to the kernel in one
 * step where it can.
 */
#include "platform/files/file_moves.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace platform::files {

// lstat does not follow links, so a dangling symbolic link still counts as taken.
bool PathExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two errors mean the flag is not supported here, so the plain rename below takes over.
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  if (PathExists(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace platform::files
