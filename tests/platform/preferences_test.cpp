/*
 * Tests the preferences store against a real SQLite file in a temporary folder, from plain round
 * trips to damaged files, killed processes and refused writes. Values are usually written through
 * one store, which is closed by the end of its scope, and read through a second one, so that the
 * file and not memory is what gets tested. Raw SQL and raw bytes put the file into states the
 * store's own interface would not produce. A log capture counts error lines throughout, because
 * both silence and a single clear line are part of the expected behaviour.
 */
#include "platform/prefs/preferences.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "support/damaged_store.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace platform {
namespace {

using test_support::LogCapture;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Gives each test its own folder and log capture, so the file names and error counts of one test
// do not depend on another.
class PreferencesTest : public ::testing::Test {
 protected:
  [[nodiscard]] std::string StorePath() const { return m_folder / "prefs.db"; }
  std::unique_ptr<Preferences> OpenStore() const { return Preferences::Open(StorePath()); }

  // Runs raw SQL against the store file through a connection of the test's own.
  void RawSql(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
    // The message is allocated by SQLite and has to be released by it. Passing null, as after a
    // successful run, does nothing.
    sqlite3_free(error);
    sqlite3_close(db);
  }

  TempFolder m_folder;
  LogCapture m_log;
};

TEST_F(PreferencesTest, ValuesSurviveClosingAndReopening) {
  // The ends of the int range and a plain zero: zero must come back as a stored value and not be
  // taken for a missing key.
  const std::pair<const char*, int> ints[] = {{"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"flag", 1}};
  const std::pair<const char*, float> floats[] = {{"tenth", 0.1f},
                                                  {"negative", -2.5f},
                                                  {"huge", std::numeric_limits<float>::max()},
                                                  {"tiny", std::numeric_limits<float>::denorm_min()},
                                                  {"whole", 3.0f},
                                                  {"infinite", std::numeric_limits<float>::infinity()}};
  // The nul case gives its length explicitly, since building it from the bare literal would stop
  // at the first nul and leave one character.
  const std::pair<const char*, std::string> strings[] = {
      {"empty", ""}, {"name", "Lizard Jr."}, {"unicode", "城市 \xF0\x9F\x8F\x99"},
      {"nul", std::string("a\0b", 3)}, {"long", std::string(100000, 'x')}};
  {
    std::unique_ptr<Preferences> prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    for (const auto& [key, value] : ints) ASSERT_TRUE(prefs->SetInt(key, value)) << key;
    for (const auto& [key, value] : floats) ASSERT_TRUE(prefs->SetFloat(key, value)) << key;
    for (const auto& [key, value] : strings) ASSERT_TRUE(prefs->SetString(key, value)) << key;
    ASSERT_TRUE(prefs->SetInt("zero", 5));  // overwritten: the last write wins
    ASSERT_TRUE(prefs->SetInt("zero", 0));
  }
  std::unique_ptr<Preferences> prefs = OpenStore();
  ASSERT_NE(prefs, nullptr);
  // The fallbacks differ from the stored values, so a key that was lost cannot pass for one that
  // was read.
  for (const auto& [key, value] : ints) EXPECT_EQ(prefs->GetInt(key, -7), value) << key;
  // Exact comparison is right here: SQLite keeps reals as doubles, which hold any float without
  // loss.
  for (const auto& [key, value] : floats) EXPECT_EQ(prefs->GetFloat(key, -7.0f), value) << key;
  for (const auto& [key, value] : strings) EXPECT_EQ(prefs->GetString(key, "fallback"), value) << key;
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(PreferencesTest, NumbersReadAsEitherKindAndOtherTypesGiveTheFallbackWithALine) {
  std::unique_ptr<Preferences> prefs = OpenStore();
  ASSERT_NE(prefs, nullptr);
  // Values that SQLite would happily convert into one another if asked loosely.
  ASSERT_TRUE(prefs->SetInt("int", 7));
  ASSERT_TRUE(prefs->SetFloat("float", 7.0f));
  ASSERT_TRUE(prefs->SetString("string", "7"));
  ASSERT_TRUE(prefs->SetInt("retyped", 1));
  // The key changes type in place. Later reads must follow the new value, not the type it was
  // first given.
  ASSERT_TRUE(prefs->SetString("retyped", "now text"));

  // An empty optional means that reading the key as that type gives the fallback. A key counts as
  // present if at least one of the three is filled.
  struct Case {
    const char* key;
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<std::string> asString;
  };
  const Case cases[] = {{"int", 7, 7.0f, {}},       {"float", 7, 7.0f, {}},    {"string", {}, {}, "7"},
                        {"retyped", {}, {}, "now text"}, {"missing", {}, {}, {}}, {"", {}, {}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(prefs->GetInt(c.key, -1), c.asInt.value_or(-1));
    EXPECT_EQ(prefs->GetFloat(c.key, -1.0f), c.asFloat.value_or(-1.0f));
    EXPECT_EQ(prefs->GetString(c.key, "fallback"), c.asString.value_or("fallback"));
    // Presence does not depend on the type asked for: a key holding text exists even though both
    // numeric reads give the fallback.
    EXPECT_EQ(prefs->HasKey(c.key), c.asInt || c.asFloat || c.asString);
  }
  EXPECT_EQ(prefs->GetInt("missing"), 0);
  EXPECT_EQ(prefs->GetFloat("missing"), 0.0f);
  // Four keys are read as something they do not hold. The two texts are misread twice, as int and
  // as float, yet log once; the missing and the empty key log nothing.
  EXPECT_EQ(prefs->GetString("missing"), "");
  // One line for each key read as what it does not hold, however often it was read.
  ASSERT_EQ(m_log.Errors().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // The lines come in the order of the table, because that is the order in which the keys were
    // misread.
    const char* key = std::array{"'int'", "'float'", "'string'", "'retyped'"}[i];
    EXPECT_NE(m_log.Errors()[i].find(key), std::string::npos) << m_log.Errors()[i];
  }
}

TEST_F(PreferencesTest, AFloatReadAsAnIntIsRoundedWithinTheIntRange) {
  std::unique_ptr<Preferences> prefs = OpenStore();
  ASSERT_NE(prefs, nullptr);
  const struct {
    double stored;
    int read;
  } cases[] = {{730.0, 730}, {2.5, 2}, {3.5, 4}, {-0.4, 0}, {2147483647.0, INT_MAX}, {1e12, -1}, {-1e12, -1}};
  // Halves go to the even neighbour, so 2.5 reads as 2 and 3.5 as 4. The largest int is still
  // accepted, while values beyond the range give the fallback of -1 instead of a clamped number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The text always has a decimal point, such as 2.500000, so SQLite stores a real. The change
    // comes from another connection while the store is open, and the next read has to see it.
    RawSql("INSERT OR REPLACE INTO preferences (key, value) VALUES ('gold', " + std::to_string(c.stored) + ")");
    EXPECT_EQ(prefs->GetInt("gold", -1), c.read);
  }
  // Written without a decimal point, this is a 64-bit integer in SQLite: too large for an int, but
  // readable as a float.
  RawSql("INSERT OR REPLACE INTO preferences (key, value) VALUES ('big', 9000000000)");
  EXPECT_EQ(prefs->GetInt("big", -1), -1);
  EXPECT_EQ(prefs->GetFloat("big"), 9e9f);
}

TEST_F(PreferencesTest, DeletingKeysLastsAcrossReopening) {
  {
    std::unique_ptr<Preferences> prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    ASSERT_TRUE(prefs->SetInt("a", 1));
    ASSERT_TRUE(prefs->SetString("b", "two"));
    ASSERT_TRUE(prefs->SetFloat("c", 3.0f));
    EXPECT_TRUE(prefs->DeleteKey("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(prefs->DeleteKey("never-there"));
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_TRUE(prefs->HasKey("b"));
  }
  {
    std::unique_ptr<Preferences> prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("a", -1), -1);
    EXPECT_EQ(prefs->GetString("b"), "two");
    EXPECT_TRUE(prefs->DeleteAll());
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_FALSE(prefs->HasKey("c"));
    ASSERT_TRUE(prefs->SetInt("after", 4));  // the store still takes writes once emptied
  }
  std::unique_ptr<Preferences> prefs = OpenStore();
  ASSERT_NE(prefs, nullptr);
  EXPECT_FALSE(prefs->HasKey("b"));
  EXPECT_FALSE(prefs->HasKey("c"));
  EXPECT_EQ(prefs->GetInt("after"), 4);
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(PreferencesTest, KilledProcessLosesNoCommittedWrite) {
  {
    // This store is closed before the fork, since a SQLite connection must not be carried into a
    // child process.
    std::unique_ptr<Preferences> prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    ASSERT_TRUE(prefs->SetInt("level", 1));
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No gtest in here: write, then die without closing anything.
    std::unique_ptr<Preferences> prefs = OpenStore();
    // Stops at the first failure, so the kill below is reached only when all four changes reported
    // success.
    const bool written = prefs && prefs->SetInt("level", 12) && prefs->SetString("city", "Tokyo") &&
                         prefs->SetFloat("volume", 0.25f) && prefs->DeleteKey("unused");
    // The signal cannot be caught, so no destructor runs and SQLite gets no chance to close the
    // file in an orderly way.
    if (written) kill(getpid(), SIGKILL);
    // Reached when a write failed. Leaving this way skips the exit handlers inherited from the
    // test process, and the normal exit makes the parent's signal check fail.
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed to write";
  // The writes were never checkpointed into the main file: reopening has to recover them.
  EXPECT_TRUE(std::filesystem::exists(StorePath() + "-wal"));

  std::unique_ptr<Preferences> prefs = OpenStore();
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->GetInt("level"), 12);
  EXPECT_EQ(prefs->GetString("city"), "Tokyo");
  EXPECT_EQ(prefs->GetFloat("volume"), 0.25f);
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndAnEmptyStoreStarts) {
  const std::string path = StorePath();
  struct Case {
    const char* what;
    // Creates the bad file at the store's path. It runs after the folder has been emptied.
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"garbage bytes", [&] { WriteBytes(path, std::string(5000, '\x5a') + "not a database"); }},
      {"a few bytes", [&] { WriteBytes(path, "hello"); }},
      {"database header then garbage",
       [&] { WriteBytes(path, std::string("SQLite format 3\0", 16) + std::string(8192, '\x7f')); }},
      {"one of our stores with a page overwritten",
       [&] {
         {
           std::unique_ptr<Preferences> prefs = Preferences::Open(path);
           ASSERT_NE(prefs, nullptr);
           for (int i = 0; i < 50; ++i) ASSERT_TRUE(prefs->SetInt("key" + std::to_string(i), i));
         }
         std::string bytes = *ReadBytes(path);
         ASSERT_GE(bytes.size(), 8192u);
         // Overwrites bytes 4096 to 8191. The first 4096 stay intact, so the file still begins
         // with a valid SQLite header and the damage lies deeper inside.
         for (std::size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(i * 31);
         WriteBytes(path, bytes);
       }},
      {"a database of something else",
       [&] { RawSql("CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);"); }},
      {"a preferences table of other columns",
       [&] { RawSql("CREATE TABLE preferences (name TEXT, number INTEGER, note TEXT);"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ignored;
    // Also clears the file set aside by the previous row, so that the name ending in 1 is free
    // again for this one.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
      std::filesystem::remove(entry.path(), ignored);
    c.plant();
    // Taken before the store touches the file, as the reference for both comparisons with the kept
    // copy below.
    const std::optional<std::string> original = ReadBytes(path);
    ASSERT_TRUE(original.has_value());
    m_log.Clear();

    {
      std::unique_ptr<Preferences> prefs = Preferences::Open(path);
      ASSERT_NE(prefs, nullptr);
      // Starting over is reported in exactly one line, which must name the path.
      ASSERT_EQ(m_log.Errors().size(), 1u);
      EXPECT_NE(m_log.Errors()[0].find(path), std::string::npos) << m_log.Errors()[0];
      EXPECT_TRUE(ReadBytes(path + ".corrupt-1") == original) << "the kept file differs";
      EXPECT_FALSE(prefs->HasKey("key1"));
      ASSERT_TRUE(prefs->SetInt("fresh", 1));
      EXPECT_EQ(prefs->GetInt("fresh"), 1);
    }
    // The new store is healthy: reopening it keeps its value and complains about nothing.
    std::unique_ptr<Preferences> prefs = Preferences::Open(path);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("fresh"), 1);
    // Still the one line from the first opening: the second added none.
    EXPECT_EQ(m_log.Errors().size(), 1u);
    EXPECT_TRUE(ReadBytes(path + ".corrupt-1") == original) << "the kept file changed";
  }
}

TEST_F(PreferencesTest, ADamagedStoreKeepsEveryKeyThatCanStillBeRead) {
  const std::string path = StorePath();
  test_support::PlantDamagedStore(path, "gold", 730);
  const std::optional<std::string> original = ReadBytes(path);
  {
    std::unique_ptr<Preferences> prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("gold"), 730);
    EXPECT_EQ(prefs->GetFloat("volume"), 0.25f);
    // The key known to sit in the damaged part must be absent, rather than come back with a
    // made-up value.
    EXPECT_FALSE(prefs->HasKey(test_support::FillerKey(test_support::kLostFiller)));
    int kept = 0;
    for (int i = 0; i < test_support::kFillers; ++i) kept += prefs->HasKey(test_support::FillerKey(i)) ? 1 : 0;
    // Bounds the loss: more than three quarters of the filler keys must survive, so a rescue that
    // gives up at the first bad page would not be enough.
    EXPECT_GT(kept, test_support::kFillers * 3 / 4) << "one damaged page lost more than its own keys";
    EXPECT_EQ(prefs->GetString(test_support::FillerKey(0)), "value of 0:" + std::string(100, 'v'));
    // One line carries the whole account: where the old file went, what was kept and what was
    // lost.
    ASSERT_EQ(m_log.Errors().size(), 1u);
    const std::string& line = m_log.Errors()[0];
    EXPECT_NE(line.find(path + ".corrupt-1"), std::string::npos) << line;
    EXPECT_NE(line.find("gold"), std::string::npos) << "the line names what was kept: " << line;
    EXPECT_NE(line.find("lost"), std::string::npos) << line;
    EXPECT_NE(line.find(test_support::FillerKey(test_support::kLostFiller)), std::string::npos)
        << "the line names what was lost: " << line;
    EXPECT_TRUE(ReadBytes(path + ".corrupt-1") == original) << "the kept file differs";
  }
  // The new store is whole: it passes its check and reopens without a word.
  std::unique_ptr<Preferences> prefs = OpenStore();
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->GetInt("gold"), 730);
  EXPECT_EQ(m_log.Errors().size(), 1u);
}

TEST_F(PreferencesTest, DamagedFileGoesToAFreeNameWithItsLog) {
  const std::string path = StorePath();
  const std::string garbage(3000, '\x01');
  const std::string wal = "stale log of the bad file";
  const std::string shm = "stale index of the bad file";
  WriteBytes(path, garbage);
  WriteBytes(path + "-wal", wal);
  WriteBytes(path + "-shm", shm);
  // Earlier casualties: their names, and their log's names, are taken.
  WriteBytes(path + ".corrupt-1", "first");
  // Only the log's name is taken for number 2. That number must still be skipped, because moving
  // the new log there would overwrite the old one, so the next free number is 3.
  WriteBytes(path + ".corrupt-2-wal", "second's log");

  std::unique_ptr<Preferences> prefs = OpenStore();
  ASSERT_NE(prefs, nullptr);
  ASSERT_EQ(m_log.Errors().size(), 1u);
  EXPECT_NE(m_log.Errors()[0].find(path + ".corrupt-3"), std::string::npos) << m_log.Errors()[0];
  // The file and its log move under the same number, which keeps them together as a pair that
  // SQLite can open.
  EXPECT_TRUE(ReadBytes(path + ".corrupt-3") == garbage);
  EXPECT_EQ(ReadBytes(path + ".corrupt-3-wal"), wal);
  // The shared-memory index holds nothing of its own (SQLite rebuilds it from the log on sight),
  // but it still has to move with the log.
  EXPECT_TRUE(std::filesystem::exists(path + ".corrupt-3-shm"));
  EXPECT_EQ(ReadBytes(path + ".corrupt-1"), "first");
  EXPECT_EQ(ReadBytes(path + ".corrupt-2-wal"), "second's log");
  // Shows that number 2 was passed over entirely instead of being used for the main file alone.
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-2"));
  ASSERT_TRUE(prefs->SetString("works", "yes"));
  EXPECT_EQ(prefs->GetString("works"), "yes");
}

TEST_F(PreferencesTest, UnopenablePlaceGivesNullAndMovesNothing) {
  std::filesystem::create_directory(m_folder / "folder");
  // One path lies in a folder that does not exist, the other is itself a folder. Neither is a
  // damaged store, so nothing may be set aside.
  const std::string cases[] = {m_folder / "missing/prefs.db", m_folder / "folder"};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    m_log.Clear();
    EXPECT_EQ(Preferences::Open(path), nullptr);
    ASSERT_EQ(m_log.Errors().size(), 1u);
    EXPECT_NE(m_log.Errors()[0].find(path), std::string::npos) << m_log.Errors()[0];
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
  }
  EXPECT_TRUE(std::filesystem::is_directory(m_folder / "folder"));
  // Opening must not create the missing parent folder either.
  EXPECT_FALSE(std::filesystem::exists(m_folder / "missing"));
}

TEST_F(PreferencesTest, KeysAndValuesThatLookLikeSqlAreJustText) {
  // Quotes, wildcards, parameter names and comment marks must all be stored literally. The last
  // two keys match up to an embedded nul, so a store that cut keys at the nul would mix them up.
  const std::string keys[] = {"'",
                              "\"",
                              "'; DROP TABLE preferences; --",
                              "x' OR '1'='1",
                              "%",
                              "_",
                              "?1",
                              ":key",
                              "\\",
                              "",
                              std::string("nul\0inside", 10),
                              "nul"};
  {
    std::unique_ptr<Preferences> prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    // An unrelated key that would vanish if any of the texts below were run as SQL.
    ASSERT_TRUE(prefs->SetInt("sentinel", 99));
    for (const std::string& key : keys)
      ASSERT_TRUE(prefs->SetString(key, "value " + key + "'); DELETE FROM preferences; --")) << key;
  }
  std::unique_ptr<Preferences> prefs = OpenStore();
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->GetInt("sentinel"), 99);
  for (const std::string& key : keys) {
    // The value contains its own key, so two keys that were confused would show up as a wrong
    // value.
    EXPECT_EQ(prefs->GetString(key), "value " + key + "'); DELETE FROM preferences; --") << key;
  }
  // Wildcards and quotes delete only the key spelled exactly so.
  for (const char* key : {"%", "_", "x' OR '1'='1"}) ASSERT_TRUE(prefs->DeleteKey(key));
  EXPECT_FALSE(prefs->HasKey("%"));
  // The percent sign would match this key too if deletion treated it as a pattern.
  EXPECT_TRUE(prefs->HasKey("'"));
  EXPECT_TRUE(prefs->HasKey("sentinel"));
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(PreferencesTest, FailedWriteLogsOneLineNamingTheKeyAndKeepsTheOldValue) {
  std::unique_ptr<Preferences> prefs = OpenStore();
  ASSERT_NE(prefs, nullptr);
  // Stored before the triggers exist. It is the old value that has to outlast the failures below.
  ASSERT_TRUE(prefs->SetInt("blocked", 1));
  // Another connection makes every change fail, as a full or read-only disk would.
  RawSql(
      "CREATE TRIGGER no_insert BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'disk says no'); END;"
      "CREATE TRIGGER no_update BEFORE UPDATE ON preferences BEGIN SELECT RAISE(ABORT, 'disk says no'); END;"
      "CREATE TRIGGER no_delete BEFORE DELETE ON preferences BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");

  struct Case {
    const char* what;
    // Performs one change and passes on whether the store reported success.
    std::function<bool(Preferences&)> write;
  };
  const Case cases[] = {
      {"SetInt", [](Preferences& p) { return p.SetInt("blocked", 2); }},
      {"SetFloat", [](Preferences& p) { return p.SetFloat("blocked", 2.0f); }},
      {"SetFloat NaN", [](Preferences& p) { return p.SetFloat("blocked", std::nanf("")); }},
      {"SetString", [](Preferences& p) { return p.SetString("blocked", "two"); }},
      {"DeleteKey", [](Preferences& p) { return p.DeleteKey("blocked"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the capture for each row, so the count of one applies to this write alone.
    m_log.Clear();
    EXPECT_FALSE(c.write(*prefs));
    ASSERT_EQ(m_log.Errors().size(), 1u);
    EXPECT_NE(m_log.Errors()[0].find("'blocked'"), std::string::npos) << m_log.Errors()[0];
    // The failed change must leave the row as it was, also after the attempted delete.
    EXPECT_EQ(prefs->GetInt("blocked"), 1);
  }
  m_log.Clear();
  // Emptying the store is refused by the same delete trigger. It logs one line for the whole call,
  // and the row stays.
  EXPECT_FALSE(prefs->DeleteAll());
  EXPECT_EQ(m_log.Errors().size(), 1u);
  EXPECT_EQ(prefs->GetInt("blocked"), 1);
}

}  // namespace
}  // namespace platform
