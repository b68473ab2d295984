// The named achievements and missions against the designer's panels: each name must sit on the
// card or row that counts what the name says, in its English text.

#include <gtest/gtest.h>

#include <string>

#include "content/string_tables.hpp"
#include "content/ui/panel_data.hpp"
#include "progress/achievement_id.hpp"
#include "progress/mission_id.hpp"

namespace progress {
namespace {

// The English text of a key of the panels file.
std::string English(const std::string& key) { return content::LoadStringTables().Lookup(settings::StringTable::kEnglish, key); }

// Each enumerator's value is used directly as an index into the panel's card list, so reordering
// either the enum or the designer's cards breaks the pairing. Neither check is enough alone:
// kFloorsByBombs and kBuildingsByBombs both look for "bombs" and differ only by icon, while the
// five "floor" cards share an icon and differ only by the word in their text.
TEST(CounterIdsTest, EveryNamedAchievementIsTheCardOfWhatItCounts) {
  const content::ui::PanelData panels = content::ui::LoadPanelData();
  const struct {
    AchievementId id;
    const char* icon;
    const char* request;  // a word of the card's request
  } cards[] = {
      {AchievementId::kTrapsAndMapsOwned, "shop", "Own"},
      {AchievementId::kBombUses, "bomb", "bombs"},
      {AchievementId::kAirStrikeUses, "plane", "air"},
      {AchievementId::kDisasterUses, "storm", "disasters"},
      {AchievementId::kMonsterUses, "monster", "monsters"},
      {AchievementId::kBlackHoleUses, "hole", "black holes"},
      {AchievementId::kPlanesShotDown, "crash", "planes"},
      {AchievementId::kFloorsByBombs, "floor", "bombs"},
      {AchievementId::kFloorsFromTheAir, "floor", "air"},
      {AchievementId::kFloorsByDisasters, "floor", "disasters"},
      {AchievementId::kFloorsByMonsters, "floor", "monsters"},
      {AchievementId::kFloorsByBlackHoles, "floor", "black holes"},
      {AchievementId::kBuildingsByBombs, "building", "bombs"},
      {AchievementId::kBuildingsFromTheAir, "building", "air"},
      {AchievementId::kBuildingsByDisasters, "building", "disasters"},
      {AchievementId::kBuildingsByMonsters, "building", "monsters"},
      {AchievementId::kBuildingsByBlackHoles, "building", "black holes"},
      {AchievementId::kMapsBought, "map", "Buy"},
      {AchievementId::kSeventyPercent, "percent", "70%"},
      {AchievementId::kWholeCity, "percent", "whole"},
  };
  // A card added to or removed from the panels without a matching row here stops the test.
  ASSERT_EQ(panels.achievements.size(), std::size(cards));
  for (const auto& c : cards) {
    const auto k = static_cast<std::size_t>(c.id);
    // Guards the indexing below. A negative enumerator would turn into a huge size_t and be
    // stopped here as well.
    ASSERT_LT(k, panels.achievements.size()) << c.request;
    SCOPED_TRACE(panels.achievements[k].request);
    EXPECT_EQ(panels.achievements[k].icon, c.icon);
    // The request is a string table key, so it is looked up before the search. The match is a
    // case-sensitive substring.
    EXPECT_NE(English(panels.achievements[k].request).find(c.request), std::string::npos);
  }
}

// The family number runs from 0 to 4 as bombs, air, disasters, monsters, black holes. Both
// functions must follow that one order, so family 2 gives kFloorsByDisasters and
// kBuildingsByDisasters.
TEST(CounterIdsTest, TheFamilyGroupsFollowTheFamiliesInOrder) {
  const AchievementId floors[] = {AchievementId::kFloorsByBombs, AchievementId::kFloorsFromTheAir,
                                  AchievementId::kFloorsByDisasters, AchievementId::kFloorsByMonsters,
                                  AchievementId::kFloorsByBlackHoles};
  const AchievementId buildings[] = {AchievementId::kBuildingsByBombs, AchievementId::kBuildingsFromTheAir,
                                     AchievementId::kBuildingsByDisasters, AchievementId::kBuildingsByMonsters,
                                     AchievementId::kBuildingsByBlackHoles};
  for (int family = 0; family < 5; ++family) {
    EXPECT_EQ(FloorsDestroyedBy(family), floors[family]) << family;
    EXPECT_EQ(BuildingsDestroyedBy(family), buildings[family]) << family;
  }
}

// Works as for the achievements, with the enumerator as the row's index, but the row's text is the
// only thing compared.
TEST(CounterIdsTest, EveryNamedMissionIsTheRowOfWhatItCounts) {
  const content::ui::PanelData panels = content::ui::LoadPanelData();
  const struct {
    MissionId id;
    const char* text;  // a word of the row's text
  } rows[] = {{MissionId::kFloorsDestroyed, "floors"},
              {MissionId::kDistinctTrapsUsed, "different traps"},
              {MissionId::kHalfCityDestroyed, "50%"},
              {MissionId::kVideosWatched, "videos"}};
  ASSERT_EQ(panels.missions.size(), std::size(rows));
  for (const auto& r : rows) {
    const auto k = static_cast<std::size_t>(r.id);
    // Fatal on purpose, because the next line indexes the list with k.
    ASSERT_LT(k, panels.missions.size()) << r.text;
    EXPECT_NE(English(panels.missions[k].text).find(r.text), std::string::npos) << panels.missions[k].text;
  }
}

}  // namespace
}  // namespace progress
