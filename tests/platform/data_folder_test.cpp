/*
 * Checks a folder that holds saved files: how its location is chosen and created, how files are
 * written whole, read, deleted or set aside, and which names and kinds of file are refused. Each
 * test gets its own temporary folder with the data root one level below it, so anything written
 * outside the root can still be seen. Captured log errors are counted next to the return values,
 * because a refusal must be logged while an absent file is normal for a read or a delete. The
 * interrupted write is tested with a real child process that exits part way through.
 */
#include "platform/files/data_folder.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace platform {
namespace {

using test_support::LogCapture;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Sets or unsets an environment variable for one scope.
class EnvOverride {
 public:
  // Keeps the pointer to the name and not a copy, so the name must outlive the object; the callers
  // pass string literals.
  EnvOverride(const char* name, const char* value) : m_name(name) {
    // The old value is copied because the text that `getenv` points to may change once the
    // variable is set again.
    if (const char* old = getenv(name)) m_old = old;
    Set(value);
  }
  // A copy would restore the variable a second time when it is destroyed.
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;
  // A variable that was not set before is removed again, not left behind as an empty one.
  ~EnvOverride() { Set(m_old ? m_old->c_str() : nullptr); }

 private:
  // Null removes the variable and "" sets it to nothing; the tests need to tell these two apart.
  void Set(const char* value) const {
    if (value != nullptr) {
      setenv(m_name, value, 1);
    } else {
      unsetenv(m_name);
    }
  }

  const char* m_name;
  std::optional<std::string> m_old;
};

// Full paths of everything below the folder, as a set, so two listings can be compared whatever
// order the directory is walked in.
std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.insert(entry.path().string());
  return names;
}

class DataFolderTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so `m_folder` gets its path before the folder
  // exists there.
  DataFolderTest() { std::filesystem::create_directory(m_rootPath); }

  // Declaration order matters here: the root path is made from the temporary folder, and the data
  // folder from the root path.
  TempFolder m_temp;
  // The root sits one level down so that an escape to its parent would land where we can see it.
  std::string m_rootPath = m_temp / "data";
  DataFolder m_folder{m_rootPath};
  LogCapture m_log;
};

TEST_F(DataFolderTest, ResolvePrefersOptionThenEnvironmentThenPerUserFolder) {
  // SDL's per-user folder follows XDG_DATA_HOME, so the last resort stays inside the test folder.
  EnvOverride xdg("XDG_DATA_HOME", (m_temp / "xdg").c_str());
  // Several levels that do not exist yet, so `Resolve` has to create the parents as well.
  const std::string option = m_temp / "option/nested/deeper";
  const std::string env = m_temp / "env/nested";
  const std::string perUser = m_temp / "xdg/destroy-city/destroy";
  struct Case {
    const char* what;
    std::string option;
    std::optional<std::string> env;
    std::string expected;
  };
  const Case cases[] = {
      {"option wins over the environment", option, env, option},
      {"option alone", option, std::nullopt, option},
      {"environment without option", "", env, env},
      {"empty environment counts as unset", "", std::string(), perUser},
      {"neither", "", std::nullopt, perUser},
      {"trailing separators dropped", option + "//", std::nullopt, option},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing all three places first means the folder found below was made by this case's call
    // and not by an earlier one.
    std::filesystem::remove_all(m_temp / "option");
    std::filesystem::remove_all(m_temp / "env");
    std::filesystem::remove_all(m_temp / "xdg");
    // Lives for one pass of the loop, so no case sees the value set by another.
    EnvOverride dataDir("DESTROY_DATA_DIR", c.env ? c.env->c_str() : nullptr);
    EXPECT_EQ(DataFolder::Resolve(c.option), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(DataFolderTest, ResolveReportsAFolderThatCannotBeMade) {
  WriteBytes(m_temp / "file", "in the way");
  // Here a parent of the wanted folder is a plain file; in the next call the folder's own name is
  // taken by one. Both give an empty path and one error.
  EXPECT_EQ(DataFolder::Resolve(m_temp / "file/sub"), "");
  EXPECT_EQ(DataFolder::Resolve(m_temp / "file"), "");
  EXPECT_EQ(m_log.Errors().size(), 2u);
}

TEST_F(DataFolderTest, WritesReadsAndDeletesWholeFiles) {
  // The length is given because the text begins with a zero byte, at which a plain C string would
  // end.
  const std::string binary("\0\x01\xff{\"saved\":true}\n\0", 19);
  EXPECT_FALSE(m_folder.Exists("save.json"));
  EXPECT_EQ(m_folder.Read("save.json"), std::nullopt);
  ASSERT_TRUE(m_folder.WriteAtomic("save.json", binary));
  EXPECT_TRUE(m_folder.Exists("save.json"));
  EXPECT_EQ(m_folder.Read("save.json"), binary);
  EXPECT_EQ(ReadBytes(m_rootPath + "/save.json"), binary);
  ASSERT_TRUE(m_folder.WriteAtomic("save.json", "short"));  // no tail of the longer file survives
  EXPECT_EQ(m_folder.Read("save.json"), "short");
  ASSERT_TRUE(m_folder.WriteAtomic("empty", ""));
  // An empty file reads as an empty string, which is different from the `nullopt` of a file that
  // is not there.
  EXPECT_EQ(m_folder.Read("empty"), "");
  EXPECT_FALSE(m_folder.Exists("save.json.tmp"));

  EXPECT_TRUE(m_folder.Delete("save.json"));
  EXPECT_FALSE(m_folder.Exists("save.json"));
  EXPECT_TRUE(m_folder.Delete("save.json"));  // already gone is fine
  // A trailing separator on the root must not be doubled in the path.
  EXPECT_EQ(DataFolder(m_rootPath + "/").PathOf("x"), m_rootPath + "/x");
  EXPECT_TRUE(m_log.Errors().empty());  // a missing file is not an error either
}

TEST_F(DataFolderTest, ADeviceAPipeAFolderOrAHugeFileInASavesPlaceIsRefusedUnread) {
  const struct {
    const char* name;
    std::function<void(const std::string& path)> make;
    // Part of the error text that is expected.
    const char* reason;
  } cases[] = {
      {"Shop.json", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }, "not a plain file"},
      {"Shop Maps.json", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "not a plain file"},
      {"Daily Missions.json", [](const std::string& path) { std::filesystem::create_directory(path); }, "not a plain file"},
      {"Achievements.json",
       [](const std::string& path) {
         // One byte over the limit; the file of exactly the limit at the end of the test must
         // still be read.
         WriteBytes(path, "{}");
         std::filesystem::resize_file(path, DataFolder::kLargestFile + 1);  // sparse: no disk is used
       },
       "larger than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Errors add up over the cases, so each one checks for growth by exactly one.
    const std::size_t errorsBefore = m_log.Errors().size();
    c.make(m_rootPath + "/" + c.name);
    // The refusal has to come before any reading: `/dev/zero` never ends, and a pipe with no
    // writer could block the test for good.
    EXPECT_EQ(m_folder.Read(c.name), std::nullopt);
    ASSERT_EQ(m_log.Errors().size(), errorsBefore + 1);
    EXPECT_NE(m_log.Errors().back().find(c.reason), std::string::npos) << m_log.Errors().back();
  }
  WriteBytes(m_rootPath + "/big.json", "{}");
  std::filesystem::resize_file(m_rootPath + "/big.json", DataFolder::kLargestFile);
  const std::optional<std::string> largest = m_folder.Read("big.json");
  ASSERT_TRUE(largest.has_value()) << "a file of exactly the limit is read";
  EXPECT_EQ(largest->size(), static_cast<std::size_t>(DataFolder::kLargestFile));
}

TEST_F(DataFolderTest, WriteInterruptedByDeathLeavesAWholeFile) {
  // The two saves differ in length and in every byte, so a mixture or a cut-off copy cannot pass
  // for either.
  const std::string oldSave(200000, 'o');
  const std::string newSave = std::string(300000, 'n') + "end";
  struct Case {
    const char* stage;
    const std::string* expected;
    bool staleTemp;
  };
  // Before the rename the new bytes exist only in the temporary file, so the old save is still the
  // one read. After it, the new save is in place and no temporary file is left.
  const Case cases[] = {{"before-rename", &oldSave, true}, {"after-rename", &newSave, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    ASSERT_TRUE(m_folder.WriteAtomic("save.json", oldSave));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string stage = c.stage;
      // Set in the child only. The processes do not share memory after the fork, so the parent's
      // later writes are not interrupted.
      DataFolder::SetFaultHookForTests([stage](std::string_view reached) {
        // `_exit` ends the child on the spot and skips the destructors, which would otherwise
        // remove the temporary folder that the parent still uses.
        if (reached == stage) _exit(42);
      });
      m_folder.WriteAtomic("save.json", newSave);
      // Reached only if the hook did not fire; the parent tells this 0 from the 42 and fails the
      // case.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << "the write never reached " << c.stage;

    EXPECT_EQ(m_folder.Read("save.json"), *c.expected);
    EXPECT_EQ(m_folder.Exists("save.json.tmp"), c.staleTemp);
    // A temporary file left by the dead process must not get in the way of the next write, which
    // also clears it.
    ASSERT_TRUE(m_folder.WriteAtomic("save.json", "later"));
    EXPECT_EQ(m_folder.Read("save.json"), "later");
    EXPECT_FALSE(m_folder.Exists("save.json.tmp"));
  }
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(DataFolderTest, KeepAsideKeepsTheBytesUnderTheFirstFreeName) {
  // Length 20 keeps the zero byte in the middle and the text after it, so losing the tail would be
  // noticed.
  const std::string bad("{\"coins\": 12\0garbage", 20);
  struct Case {
    std::vector<std::string> taken;
    std::string expected;
  };
  // The last case has a gap: with only `bad-2` taken the answer is `bad-1`, the lowest free number
  // and not one past the highest.
  const Case cases[] = {
      {{}, "save.json.bad-1"},
      {{"save.json.bad-1"}, "save.json.bad-2"},
      {{"save.json.bad-1", "save.json.bad-2"}, "save.json.bad-3"},
      {{"save.json.bad-2"}, "save.json.bad-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Removes what the previous case left, since those files would change which names are free.
    for (const auto& entry : std::filesystem::directory_iterator(m_rootPath)) std::filesystem::remove(entry);
    for (const std::string& name : c.taken) WriteBytes(m_rootPath + "/" + name, "earlier " + name);
    WriteBytes(m_rootPath + "/save.json", bad);

    EXPECT_EQ(m_folder.KeepAside("save.json"), c.expected);
    EXPECT_EQ(m_folder.Read(c.expected), bad);
    EXPECT_FALSE(m_folder.Exists("save.json"));
    // Files set aside earlier must not be overwritten.
    for (const std::string& name : c.taken) EXPECT_EQ(m_folder.Read(name), "earlier " + name);
  }
  EXPECT_TRUE(m_log.Errors().empty());
  // Unlike a read or a delete, setting aside a file that does not exist is logged as an error.
  EXPECT_EQ(m_folder.KeepAside("missing.json"), std::nullopt);
  EXPECT_EQ(m_log.Errors().size(), 1u);
}

TEST_F(DataFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
  WriteBytes(m_temp / "victim", "outside");
  WriteBytes(m_rootPath + "/save", "inside");
  // Covers empty and dot names, absolute paths, separators of both kinds and a drive prefix. The
  // last one needs its length of 17 to keep the zero byte, at which a C file call would stop and
  // see just `save`.
  const std::string names[] = {"",
                               ".",
                               "..",
                               "../victim",
                               m_temp / "victim",
                               "/etc/passwd",
                               "sub/save",
                               "./save",
                               "data/../../victim",
                               "..\\victim",
                               "C:victim",
                               std::string("save\0../../victim", 17)};
  // Taken after both files are written, so the comparison at the end shows whether any refused
  // call created or removed something, inside the root or beside it.
  const std::set<std::string> before = Listing(m_temp.Path());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    m_log.Clear();
    EXPECT_FALSE(DataFolder::IsSafeName(name));
    EXPECT_EQ(m_folder.PathOf(name), "");
    EXPECT_FALSE(m_folder.Exists(name));
    EXPECT_EQ(m_folder.Read(name), std::nullopt);
    EXPECT_FALSE(m_folder.WriteAtomic(name, "overwritten"));
    EXPECT_FALSE(m_folder.Delete(name));
    EXPECT_EQ(m_folder.KeepAside(name), std::nullopt);
    // Seven calls are made, but `IsSafeName` only answers the question and logs nothing.
    EXPECT_EQ(m_log.Errors().size(), 6u);  // one per refused call
  }
  EXPECT_EQ(Listing(m_temp.Path()), before);
  EXPECT_EQ(ReadBytes(m_temp / "victim"), "outside");
  EXPECT_EQ(ReadBytes(m_rootPath + "/save"), "inside");
}

TEST_F(DataFolderTest, UnusualButPlainNamesWork) {
  // Dots are refused only when they are the whole name, as in "." and "..". Inside a longer name,
  // or three in a row, they are ordinary characters.
  for (const char* name : {"a..b", "..x", "x..", ".hidden", "save 1.json", "城市.json", "..."}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(DataFolder::IsSafeName(name));
    EXPECT_EQ(m_folder.PathOf(name), m_rootPath + "/" + name);
    // Each file holds its own name, so bytes that ended up under another name would be noticed.
    ASSERT_TRUE(m_folder.WriteAtomic(name, name));
    EXPECT_EQ(ReadBytes(m_rootPath + "/" + name), name);
    EXPECT_TRUE(m_folder.Delete(name));
    EXPECT_FALSE(m_folder.Exists(name));
  }
  EXPECT_TRUE(m_log.Errors().empty());
}

}  // namespace
}  // namespace platform
