// What a player with no sound card reads on the console when the game looks for one.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/audio_backend.hpp"
#include "support/temp_folder.hpp"

namespace platform {
namespace {

constexpr int kFoundADevice = 2;

// Opens the default device in a child whose standard error goes to `path`, with the sound
// library's log level `level` (unset when null); the child's exit status.
int OpenInChild(const std::string& path, const char* level) {
  const pid_t child = fork();
  if (child == 0) {
    // No test macros in here.
    if (std::freopen(path.c_str(), "w", stderr) == nullptr) _exit(3);
    if (level != nullptr) setenv("ALSOFT_LOGLEVEL", level, 1);
    if (level == nullptr) unsetenv("ALSOFT_LOGLEVEL");
    const bool found = OpenOpenAlBackend("") != nullptr;
    std::fflush(stderr);
    _exit(found ? kFoundADevice : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(NoSoundDeviceTest, TheGameSaysItOnceUnlessTheSoundLibrarysLogIsAskedFor) {
  const struct {
    const char* level;
    bool libraryLines;
  } cases[] = {{nullptr, false}, {"3", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level != nullptr ? c.level : "unset");
    test_support::TempFolder folder;
    const int status = OpenInChild(folder / "stderr.txt", c.level);
    if (status == kFoundADevice) GTEST_SKIP() << "this machine has a sound device";
    ASSERT_EQ(status, 0);
    const std::string text = test_support::ReadBytes(folder / "stderr.txt").value_or("");
    const auto lines = std::count(text.begin(), text.end(), '\n');
    EXPECT_NE(text.find("no sound device"), std::string::npos) << text;
    if (c.libraryLines) {
      EXPECT_GT(lines, 1) << "the library's own log was asked for:\n" << text;
    } else {
      EXPECT_EQ(lines, 1) << text;
    }
  }
}

}  // namespace
}  // namespace platform
