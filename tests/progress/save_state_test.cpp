/*
 * Tests how progress records become JSON save files and come back. The first tests turn records
 * into text and back in memory with JsonHelper, fixing field order, float precision and the
 * numbers the reader accepts. The rest put a JsonSaveFile on a Storage in a temporary folder: a
 * load fills the caller's live records and a saved copy, and writes the starting records when
 * there is no file. Damaged files are copied aside, logged and rewritten with what could be kept.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/pref_keys.hpp"
#include "platform/core/world.hpp"
#include "progress/json_save_file.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace progress {
namespace {

using platform::Preferences;
using platform::Storage;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// temp is declared before storage because the storage's initializer takes its path, and members
// are destroyed in reverse, so the folder outlives the storage that uses it.
class SaveStateTest : public ::testing::Test {
 protected:
  TempFolder temp;
  std::unique_ptr<Storage> storage =
      std::make_unique<Storage>(Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));

  std::vector<TrapFamilyRecord> DesignTraps() const {
    return {{{true, false}, {3, 2}, {0, 0}}, {{false, false}, {1, 1}, {0, 0}}};
  }
};

// The expected strings fix key names, key order and the absence of spaces. Whole amounts keep a
// decimal point: 3.0f is written as 3.0.
TEST_F(SaveStateTest, FilesHoldOneCompactItemsArrayInFieldOrder) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {JsonHelper::ToJson(std::vector<TrapFamilyRecord>{{{true, false}, {3, 2}, {1, 0}}}),
       R"({"Items":[{"owned":[true,false],"trialNumber":[3,2],"remaining":[1,0]}]})"},
      {JsonHelper::ToJson(std::vector<MapRecord>{{true, false}, {false, true}}),
       R"({"Items":[{"owned":true,"trial":false},{"owned":false,"trial":true}]})"},
      {JsonHelper::ToJson(std::vector<MissionRecord>{{2.5f, true}}), R"({"Items":[{"amount":2.5,"claimed":true}]})"},
      {JsonHelper::ToJson(std::vector<AchievementRecord>{{3.0f, {false, false, false, false, true}}}),
       R"({"Items":[{"amount":3.0,"claimed":[false,false,false,false,true]}]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
  EXPECT_NE(JsonHelper::ToJson(std::vector<MapRecord>{{true, false}}, true).find('\n'), std::string::npos);
}

// The comparison is exact, not near: 0.1f and 1234.567f are themselves rounded, so the text must
// carry enough digits to parse back to the same float.
TEST_F(SaveStateTest, FloatsReadBackToTheSameValue) {
  const std::vector<MissionRecord> records{{0.1f, false}, {1234.567f, false}, {1e-7f, true}};
  const auto back = JsonHelper::FromJson<MissionRecord>(JsonHelper::ToJson(records));
  ASSERT_EQ(back.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(back[i].amount, records[i].amount);
}

// JSON has no token for infinity or NaN, so the writer must turn them into plain numbers: the
// infinities become the largest and lowest float, NaN becomes 0, and the largest float itself
// survives unchanged.
TEST_F(SaveStateTest, CountsBeyondTheFloatsAreWrittenAsNumbersTheReaderTakes) {
  constexpr float kMax = std::numeric_limits<float>::max();
  const struct {
    float amount;
    float readBack;
  } cases[] = {
      {std::numeric_limits<float>::infinity(), kMax},
      {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::lowest()},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
      {kMax, kMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    const std::vector<AchievementRecord> achievements{{c.amount, std::vector<bool>(5, false)}};
    const std::vector<MissionRecord> missions{{c.amount, false}};
    std::vector<AchievementRecord> achievementsBack;
    std::vector<MissionRecord> missionsBack;
    ASSERT_NO_THROW(achievementsBack = JsonHelper::FromJson<AchievementRecord>(JsonHelper::ToJson(achievements)));
    ASSERT_NO_THROW(missionsBack = JsonHelper::FromJson<MissionRecord>(JsonHelper::ToJson(missions)));
    EXPECT_EQ(achievementsBack[0].amount, c.readBack);
    EXPECT_EQ(missionsBack[0].amount, c.readBack);
  }
}

// 1e39 fits a double but exceeds the largest float, about 3.4e38, so the narrowing has to be
// refused. The reader throws where the writer clamps.
TEST_F(SaveStateTest, AnAmountPastEveryFloatIsRefused) {
  for (const char* text : {R"({"Items":[{"amount":1e39,"claimed":false}]})", R"({"Items":[{"amount":-1e39,"claimed":false}]})"}) {
    EXPECT_THROW((void)JsonHelper::FromJson<MissionRecord>(text), std::invalid_argument) << text;
  }
}

TEST_F(SaveStateTest, FirstLoadWritesTheStartingRecordsAndReadsThemBack) {
  JsonSaveFile<AchievementRecord> file(*storage, "Achievement.json");
  std::vector<AchievementRecord> live(20, AchievementRecord{0.0f, std::vector<bool>(5, false)});
  std::vector<AchievementRecord> saved;
  int seedings = 0;
  file.Load(live, saved, [&seedings](std::vector<AchievementRecord>& records) {
    ++seedings;
    records[0].amount = 3;
    records[17].amount = 1;
  });
  EXPECT_EQ(seedings, 1);
  ASSERT_EQ(saved.size(), 20u);
  EXPECT_EQ(saved[0].amount, 3.0f);
  EXPECT_EQ(saved[17].amount, 1.0f);
  storage->Flush();
  const auto text = ReadBytes(temp / "Achievement.json");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->rfind(R"({"Items":[{"amount":3.0,)", 0), 0u);

  // A second load finds the file and seeds nothing.
  live.assign(20, AchievementRecord{0.0f, std::vector<bool>(5, false)});
  // live was just reset to zeros and this callback changes only the counter, so an amount of 3 can
  // come only from the file.
  file.Load(live, saved, [&seedings](std::vector<AchievementRecord>&) { ++seedings; });
  EXPECT_EQ(seedings, 1);
  EXPECT_EQ(live[0].amount, 3.0f);
}

// Records are matched by position: the file's single record overwrites live[0], live[1] stays as
// designed, and saved keeps the file's length of 1.
TEST_F(SaveStateTest, AnOlderFileWithFewerRecordsFillsOnlyTheFirst) {
  WriteBytes(temp / "Shop.json", R"({"Items":[{"owned":[true,true],"trialNumber":[5,5],"remaining":[2,0]}]})");
  JsonSaveFile<TrapFamilyRecord> file(*storage, "Shop.json");
  std::vector<TrapFamilyRecord> live = DesignTraps();
  std::vector<TrapFamilyRecord> saved;
  file.Load(live, saved);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(live[0].owned, (std::vector<bool>{true, true}));
  EXPECT_EQ(live[0].remaining, (std::vector<int>{2, 0}));
  EXPECT_EQ(live[1].trialNumber, (std::vector<int>{1, 1}));  // designer's value kept
}

// None of these files keeps a value that differs from the starting records, so the rewritten file
// equals DesignTraps(). The one-trap record, for example, has its missing second entries filled
// from the design and becomes {true, false}, {3, 2}, {0, 0} again.
TEST_F(SaveStateTest, AFileThatCannotBeUsedIsKeptAsideAndPlayGoesOn) {
  // 4294967299 is 2^32 + 3, so cut to 32 bits it would read as 3, the designed value; the logged
  // error and the .bad-1 copy are what show it was refused. 1e400 lies beyond a double's range of
  // about 1.8e308.
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"not json", "{\"Items\":[{\"owned\":[tr"},
      {"no Items", R"({"Things":[]})"},
      {"a number for a bool", R"({"Items":[{"owned":[1,0],"trialNumber":[3,2],"remaining":[0,0]}]})"},
      {"a missing field", R"({"Items":[{"owned":[true,false],"trialNumber":[3,2]}]})"},
      {"too many records", R"({"Items":[{"owned":[],"trialNumber":[],"remaining":[]},{"owned":[],"trialNumber":[],"remaining":[]},{"owned":[],"trialNumber":[],"remaining":[]}]})"},
      {"shorter arrays than the game's", R"({"Items":[{"owned":[true],"trialNumber":[3],"remaining":[0]}]})"},
      // Counts the game could not hold, read as they stand they would wrap or be undefined.
      {"a count past an int", R"({"Items":[{"owned":[true,false],"trialNumber":[4294967299,2],"remaining":[0,0]}]})"},
      {"a count past any integer", R"({"Items":[{"owned":[true,false],"trialNumber":[18446744073709551615,2],"remaining":[0,0]}]})"},
      {"a count below nothing", R"({"Items":[{"owned":[true,false],"trialNumber":[3,2],"remaining":[-1,0]}]})"},
      {"a number past every double", R"({"Items":[{"owned":[true,false],"trialNumber":[3,2],"remaining":[1e400,0]}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder and storage per case keep an earlier Shop.json or .bad-1 file from deciding
    // this one's result.
    TempFolder folder;
    Storage s(Preferences::Open(folder / "prefs.db"), platform::DataFolder(folder.Path()));
    WriteBytes(folder / "Shop.json", c.text);
    JsonSaveFile<TrapFamilyRecord> file(s, "Shop.json");
    std::vector<TrapFamilyRecord> live = DesignTraps();
    std::vector<TrapFamilyRecord> saved;
    test_support::LogCapture log;
    file.Load(live, saved);
    s.Flush();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Shop.json"), std::string::npos);
    EXPECT_EQ(live[0].owned, DesignTraps()[0].owned);
    // A damaged file leaves saved at the game's full count, even where the file held one record or
    // none.
    EXPECT_EQ(saved.size(), live.size());
    EXPECT_EQ(ReadBytes(folder / "Shop.json.bad-1"), c.text);  // the player's file, byte for byte
    EXPECT_EQ(ReadBytes(folder / "Shop.json"), JsonHelper::ToJson(DesignTraps()));
  }
}

// Repair works record by record. A short array keeps its own entries and takes the rest from the
// starting record: {7} over {3, 2} gives {7, 2}. A record with a wrong type or a missing field is
// replaced whole, and records beyond the game's count are cut from the end.
TEST_F(SaveStateTest, ADamagedOrOlderFileKeepsEveryRecordThatReadsWell) {
  // good and goodRecord are the same record as text and as a value. It differs from both starting
  // records in owned[1] and remaining[1], so finding it in live proves it was read from the file.
  const std::string good = R"({"owned":[false,true],"trialNumber":[1,1],"remaining":[0,4]})";
  const TrapFamilyRecord goodRecord{{false, true}, {1, 1}, {0, 4}};
  const struct {
    const char* what;
    std::string text;
    std::vector<TrapFamilyRecord> expected;
    const char* logged;
  } cases[] = {
      {"a family saved with fewer traps",
       R"({"Items":[{"owned":[true],"trialNumber":[7],"remaining":[5]},)" + good + "]}",
       {{{true, false}, {7, 2}, {5, 0}}, goodRecord},
       "record 0 filled in at owned[1..1] trialNumber[1..1] remaining[1..1]"},
      {"one record of a wrong type",
       R"({"Items":[{"owned":[1,0],"trialNumber":[3,2],"remaining":[0,0]},)" + good + "]}",
       {DesignTraps()[0], goodRecord},
       "record 0 replaced by the starting one"},
      {"one record missing a field", R"({"Items":[)" + good + R"(,{"owned":[true,true]}]})",
       {goodRecord, DesignTraps()[1]},
       "record 1 replaced by the starting one"},
      {"more records than the game has", R"({"Items":[)" + good + "," + good + "," + good + "]}",
       {goodRecord, goodRecord},
       "3 records where 2 belong: the last 1 dropped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    Storage s(Preferences::Open(folder / "prefs.db"), platform::DataFolder(folder.Path()));
    WriteBytes(folder / "Shop.json", c.text);
    JsonSaveFile<TrapFamilyRecord> file(s, "Shop.json");
    std::vector<TrapFamilyRecord> live = DesignTraps();
    std::vector<TrapFamilyRecord> saved;
    test_support::LogCapture log;
    file.Load(live, saved);
    s.Flush();
    for (std::size_t i = 0; i < live.size(); ++i) {
      EXPECT_EQ(live[i].owned, c.expected[i].owned) << "record " << i;
      EXPECT_EQ(live[i].trialNumber, c.expected[i].trialNumber) << "record " << i;
      EXPECT_EQ(live[i].remaining, c.expected[i].remaining) << "record " << i;
    }
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(c.logged), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("Shop.json.bad-1"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(ReadBytes(folder / "Shop.json.bad-1"), c.text);  // the player's file, byte for byte
    EXPECT_EQ(ReadBytes(folder / "Shop.json"), JsonHelper::ToJson(c.expected));
  }
}

TEST_F(SaveStateTest, DeleteMakesTheNextLoadStartFresh) {
  JsonSaveFile<MissionRecord> file(*storage, "Daily Mission.json");
  std::vector<MissionRecord> live(4);
  std::vector<MissionRecord> saved;
  live[2].amount = 7;
  file.Save(live);
  file.Delete();
  // A missing file is started from live, so the 7 has to be cleared here; left in place it would
  // come back as a starting value and hide whether Delete worked.
  live.assign(4, MissionRecord{});
  file.Load(live, saved);
  EXPECT_EQ(saved[2].amount, 0.0f);
}

// The preferences are newly opened in an empty folder, so the getters return the default passed
// in, and 0 for kGold where none is passed. The tutorial key has a space, not an underscore,
// between its two numbers.
TEST_F(SaveStateTest, PreferenceKeysAndTheDefaultsTheirReadersPass) {
  Preferences& prefs = storage->GetPreferences();
  EXPECT_EQ(prefs.GetInt(base::keys::kCanShowAd, base::keys::kCanShowAdDefault), 1);
  EXPECT_EQ(prefs.GetFloat(base::keys::kMediationTimeShowAds, base::keys::kMediationTimeShowAdsDefault), 45.0f);
  EXPECT_EQ(prefs.GetFloat(base::keys::kTimeShowAOA, base::keys::kTimeShowAOADefault), 10.0f);
  EXPECT_EQ(prefs.GetInt(base::keys::kGold), 0);
  EXPECT_EQ(base::keys::TutorialFirstUse(2, 4), "tutorial_first_use_2 4");
}

}  // namespace
}  // namespace progress
