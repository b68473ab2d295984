/*
 * Checks when saved text reaches the disk. Storage holds saves in memory, where Exists and Read
 * already see them, and writes them at the end of a world step or, when it is used alone, on
 * destruction. Each test works in its own temporary folder, which is declared first so that it
 * outlives the storage.
 */
#include "platform/files/storage.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace platform {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;

TEST(StorageTest, SavesInOneFrameReachTheDiskOnceAtItsEnd) {
  TempFolder temp;
  World world;
  Storage& storage = world.AddSystem<Storage>(Preferences::Open(temp / "prefs.db"), DataFolder(temp.Path()));
  EXPECT_FALSE(storage.Exists("missions.json"));
  storage.Save("missions.json", "one");
  storage.Save("missions.json", "two");
  // Readers see the latest text at once; the disk gets it at the end of the frame.
  EXPECT_TRUE(storage.Exists("missions.json"));
  EXPECT_EQ(storage.Read("missions.json"), "two");
  EXPECT_EQ(ReadBytes(temp / "missions.json"), std::nullopt);
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(ReadBytes(temp / "missions.json"), "two");
  EXPECT_FALSE(std::filesystem::exists(temp / "missions.json.tmp"));
}

TEST(StorageTest, DeleteAndKeepAsideDropPendingSaves) {
  TempFolder temp;
  {
    Storage storage(Preferences::Open(temp / "prefs.db"), DataFolder(temp.Path()));
    storage.Save("a.json", "pending");
    storage.Delete("a.json");
    EXPECT_FALSE(storage.Exists("a.json"));

    test_support::WriteBytes(temp / "b.json", "{broken");
    storage.Save("b.json", "would overwrite");
    // Keeping aside moves the broken file on disk and returns its new name, relative to the data
    // folder; the pending text must go, or leaving this scope would write b.json again.
    const auto kept = storage.KeepAside("b.json");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(ReadBytes(temp / *kept), "{broken");
    storage.Save("c.json", "written on the way out");
  }
  EXPECT_FALSE(std::filesystem::exists(temp / "a.json"));
  EXPECT_FALSE(std::filesystem::exists(temp / "b.json"));
  EXPECT_EQ(ReadBytes(temp / "c.json"), "written on the way out");
}

TEST(StorageTest, UnsafeNamesAreRefused) {
  TempFolder temp;
  Storage storage(Preferences::Open(temp / "prefs.db"), DataFolder(temp.Path()));
  test_support::LogCapture log;
  EXPECT_FALSE(storage.Save("../escape.json", "x"));
  // The refused save left nothing pending, so the flush succeeds and adds no second error.
  EXPECT_TRUE(storage.Flush());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(temp.Path()).parent_path() / "escape.json"));
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace platform
