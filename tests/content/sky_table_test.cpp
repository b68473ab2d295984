/*
 * Checks the sky table from both sides: the shipped one must hold the expected times of day in
 * order, with neighbours that look different, and malformed text must be refused with an exact
 * message. The first test goes through LoadSkyTable, the second hands its own text to
 * ReadSkyTable.
 */
#include "content/sky_table.hpp"

#include <gtest/gtest.h>

#include <string>

namespace content {
namespace {

TEST(SkyTableTest, TheGamesSkiesGiveEveryTimeOfDayItsSkiesAndSea) {
  const SkyTable table = LoadSkyTable();
  const char* names[] = {"Morning", "Noon", "Afternoon"};
  for (std::size_t t = 0; t < table.size(); ++t) {
    SCOPED_TRACE(names[t]);
    EXPECT_EQ(table[t].name, names[t]);
    ASSERT_FALSE(table[t].skies.empty());
    // The settings' choice shows the first sky: each time of day must look its own.
    const SkyLook& first = table[t].skies.front();
    // The index wraps, so the last time of day is compared with the first. With three entries, the
    // pairs 0-1, 1-2 and 2-0 cover every combination.
    const SkyLook& next = table[(t + 1) % table.size()].skies.front();
    EXPECT_NE(first.horizon, next.horizon);
    EXPECT_NE(table[t].sea, table[(t + 1) % table.size()].sea);
  }
}

TEST(SkyTableTest, ABadTableNamesTheFieldAndWhatWasExpected) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"times": []})", "skies.json: times: expected an array of 3 to 3 entries, got an array of 0"},
      {R"({"times": [
          {"name": "A", "sea": "#000000", "skies": [{"name": "a", "zenith": "#000000", "horizon": "#000000",
                                                    "ground": "#000000", "sun": "#ffffff"}]},
          {"name": "B", "sea": "#000000", "skies": []},
          {"name": "C", "sea": "#000000", "skies": []}]})",
       "skies.json: times[1].skies: expected an array of 1 to 8 entries, got an array of 0"},
      {R"({"times": [
          {"name": "A", "sea": "#000000", "skies": [{"name": "a", "zenith": "#000000", "horizon": "#000000",
                                                    "ground": "#000000"}]},
          {"name": "B", "sea": "#000000", "skies": []},
          {"name": "C", "sea": "#000000", "skies": []}]})",
       "skies.json: times[0].skies[0].sun: missing, expected a colour written \"#rrggbb\""},
  };
  for (const auto& c : cases) {
    // Stays in place when the text is accepted, so the comparison below fails with a readable
    // value.
    std::string message = "no error";
    try {
      (void)ReadSkyTable(ParseDataFile(c.text, "skies.json"));
    } catch (const DataError& error) {
      message = error.what();
    }
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace
}  // namespace content
