/*
 * Checks how command-line words become options, and how a recording hands its session's options to
 * a replay. The tests send words through Parse, which puts a program name in front, and then look
 * at the two halves of the result: an error text, empty on success, and the options read. Most
 * tests are tables of word lists with the values or error fragments they must give. The recording
 * tests chain two calls: SessionWords turns options back into words, and TakeSessionWords applies
 * such words to a replay's options in place, returning an error text that is empty when they fit.
 */
#include "destroy/options.hpp"

#include <gtest/gtest.h>

namespace destroy {
namespace {

// Takes the words by value, so the program name goes into a copy and the caller's table stays as
// written for the failure messages that print it afterwards.
ParsedOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "destroy");
  return ParseOptions(args);
}

TEST(OptionsTest, ReadsEveryOptionInBothSpellings) {
  // Mixes "--name value" and "--name=value" in one line, so an option that takes the next word as
  // its value must take just that one: 120 belongs to --frames, and --fixed-dt=0.02 after it is
  // still read.
  const ParsedOptions p = Parse({"--headless", "--data-dir", "/tmp/d", "--seed=42", "--frames", "120",
                                 "--fixed-dt=0.02", "--scene", "Game", "--bench", "physics", "--map=3"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.dataDir, "/tmp/d");
  EXPECT_EQ(p.options.seed, 42u);
  EXPECT_EQ(p.options.frames, 120);
  // Compared with a tolerance of a few float steps, since 0.02 has no exact binary form and the
  // rounding depends on how the text is converted.
  EXPECT_FLOAT_EQ(p.options.fixedDt, 0.02f);
  EXPECT_EQ(p.options.scene, "Game");
  EXPECT_EQ(p.options.bench, "physics");
  EXPECT_EQ(p.options.map, 3);
  EXPECT_FALSE(p.options.help);
  EXPECT_EQ(Parse({"--shrink-shots", "3"}).options.shotShrink, 3);
}

TEST(OptionsTest, TheTourTakesTrapNamesOrNone) {
  // The value of --tour is optional, unlike that of the other options. In the second case the next
  // word is another option, so it must not be taken for a trap name: the list stays empty and
  // headless is set.
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> traps;
    bool headless;
  } cases[] = {
      {{"--tour"}, {}, false},
      {{"--tour", "--headless"}, {}, true},
      {{"--tour", "NuclearBomb,PlaneCrash", "--headless"}, {"NuclearBomb", "PlaneCrash"}, true},
      {{"--tour=Monster05"}, {"Monster05"}, false},
  };
  for (const auto& c : cases) {
    const ParsedOptions p = Parse(c.args);
    ASSERT_EQ(p.error, "") << c.args[0];
    EXPECT_TRUE(p.options.tour);
    EXPECT_EQ(p.options.tourTraps, c.traps);
    EXPECT_EQ(p.options.headless, c.headless);
  }
  // One bad name refuses the whole list, and the error quotes that name rather than the good one
  // before it. A trailing comma counts as one more name, an empty one, and is refused too.
  EXPECT_NE(Parse({"--tour", "NuclearBomb,Nuke"}).error.find("got 'Nuke'"), std::string::npos);
  EXPECT_NE(Parse({"--tour", "NuclearBomb,"}).error.find("got ''"), std::string::npos) << "an empty name";
}

TEST(OptionsTest, DefaultsWhenNothingIsGiven) {
  const ParsedOptions p = Parse({});
  EXPECT_EQ(p.error, "");
  EXPECT_FALSE(p.options.headless);
  // The defaults of frames (-1), fixedDt (0) and map (below 0) are values the parser refuses when
  // they are typed, so "not given" cannot be confused with a given value. Keep this in mind when
  // changing a default or a range.
  EXPECT_EQ(p.options.frames, -1);
  EXPECT_EQ(p.options.fixedDt, 0.0f);
  EXPECT_EQ(p.options.seed, 1u);
  EXPECT_LT(p.options.map, 0) << "no map viewer unless asked for";
  EXPECT_TRUE(p.options.screenshots.empty());
  EXPECT_EQ(p.options.script, "");
  EXPECT_FALSE(p.options.overlay);
  EXPECT_FALSE(p.options.skipSplash) << "the game starts at its splash";
  EXPECT_FALSE(p.options.demo);
  EXPECT_EQ(p.options.shotShrink, 1) << "screenshots at full size";
}

TEST(OptionsTest, ReadsTheLaunchFlags) {
  // The last row gives the flags in the opposite order and beside another option, to show that
  // they neither depend on their position nor switch each other on.
  const struct {
    std::vector<std::string> args;
    bool skipSplash;
    bool demo;
  } cases[] = {
      {{"--skip-splash"}, true, false},
      {{"--demo"}, false, true},
      {{"--headless", "--demo", "--skip-splash"}, true, true},
  };
  for (const auto& c : cases) {
    const ParsedOptions p = Parse(c.args);
    ASSERT_EQ(p.error, "") << c.args.front();
    EXPECT_EQ(p.options.skipSplash, c.skipSplash) << c.args.front();
    EXPECT_EQ(p.options.demo, c.demo) << c.args.front();
  }
}

TEST(OptionsTest, KeepsEveryScreenshotInOrderWithTheScriptAndOverlay) {
  using Shot = Options::Screenshot;
  // Screenshots add up and keep the order given, not the order of their frames: 90 stays before 1.
  // The frame ends at the first colon, so "2:/tmp/with:colon.png" gives frame 2 and a path that
  // still holds a colon. A repeated --script replaces the earlier one.
  const struct {
    std::vector<std::string> args;
    std::vector<Shot> screenshots;
    std::string script;
    bool overlay;
  } cases[] = {
      {{"--screenshot", "30:/tmp/a.png"}, {{30, "/tmp/a.png"}}, "", false},
      {{"--screenshot=90:late.png", "--screenshot", "1:first.png"}, {{90, "late.png"}, {1, "first.png"}}, "", false},
      {{"--screenshot", "2:/tmp/with:colon.png"}, {{2, "/tmp/with:colon.png"}}, "", false},
      {{"--script", "taps.txt", "--overlay"}, {}, "taps.txt", true},
      {{"--script=a.txt", "--script", "b.txt"}, {}, "b.txt", false},
  };
  for (const auto& c : cases) {
    const ParsedOptions p = Parse(c.args);
    ASSERT_EQ(p.error, "") << c.args.front();
    // Must stop the test on a mismatch, because the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(p.options.screenshots.size(), c.screenshots.size()) << c.args.front();
    for (std::size_t i = 0; i < c.screenshots.size(); ++i) {
      EXPECT_EQ(p.options.screenshots[i].frame, c.screenshots[i].frame) << c.args.front();
      EXPECT_EQ(p.options.screenshots[i].path, c.screenshots[i].path) << c.args.front();
    }
    EXPECT_EQ(p.options.script, c.script) << c.args.front();
    EXPECT_EQ(p.options.overlay, c.overlay) << c.args.front();
  }
}

TEST(OptionsTest, RefusesWhatItDoesNotUnderstand) {
  const struct {
    std::vector<std::string> args;
    // A fragment the error must contain. Values are given with their quotes, so '0' has to be the
    // quoted word itself and not a digit elsewhere in the message.
    const char* mentions;
  } cases[] = {
      {{"--fly"}, "--fly"},
      {{"-h"}, "-h"},
      {{"headless"}, "headless"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-3"}, "'-3'"},
      {{"--seed", "12x"}, "'12x'"},
      {{"--frames", "-1"}, "'-1'"},
      {{"--fixed-dt", "0"}, "'0'"},
      {{"--fixed-dt", "nan"}, "'nan'"},
      {{"--fixed-dt", "2"}, "'2'"},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--assets"}, "--assets needs a value"},
      {{"--assets="}, "--assets needs a folder"},
      {{"--headless=yes"}, "takes no value"},
      {{"--map", "-1"}, "'-1'"},
      {{"--map", "two"}, "'two'"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--screenshot", "30"}, "'30'"},
      {{"--screenshot", "0:a.png"}, "'0:a.png'"},
      {{"--screenshot", "-5:a.png"}, "'-5:a.png'"},
      {{"--screenshot", "x:a.png"}, "'x:a.png'"},
      {{"--screenshot", ":a.png"}, "':a.png'"},
      {{"--screenshot", "30:"}, "'30:'"},
      {{"--screenshot", "1:ok.png", "--screenshot", "3x:b.png"}, "'3x:b.png'"},
      {{"--script"}, "--script needs a value"},
      {{"--script="}, "--script needs a file"},
      {{"--overlay=on"}, "takes no value"},
      {{"--skip-splash=1"}, "takes no value"},
      {{"--demo", "now"}, "unknown option 'now'"},
      {{"--record="}, "--record needs a file"},
      {{"--replay"}, "--replay needs a value"},
      {{"--record", "a.rec", "--replay", "b.rec"}, "--record and --replay cannot be used together"},
      {{"--script", "s.txt", "--replay", "b.rec"}, "--script and --replay cannot be used together"},
      // A word with a line break in it is still shown on the one line of the error.
      {{"--shrink-shots", "0"}, "'0'"},
      {{"--shrink-shots", "9"}, "'9'"},
      {{"--shrink-shots", "half"}, "'half'"},
      {{"--window"}, "--window needs a value"},
      {{"--window", "720"}, "'720'"},
      {{"--window", "720x"}, "'720x'"},
      {{"--window", "x1280"}, "'x1280'"},
      {{"--window", "720x1280x2"}, "'720x1280x2'"},
      {{"--window", "-720x1280"}, "'-720x1280'"},
      {{"--window", "199x720"}, "'199x720'"},
      {{"--window", "1280x8193"}, "'1280x8193'"},
      {{"--window", "1280 x 720"}, "'1280 x 720'"},
      {{"--fly\nnow"}, "unknown option '--fly\\x0anow'"},
      {{"--seed", "4\r\n"}, "'4\\x0d\\x0a'"},
  };
  for (const auto& c : cases) {
    const ParsedOptions p = Parse(c.args);
    EXPECT_NE(p.error.find(c.mentions), std::string::npos) << "error was: " << p.error;
    // Holds for the whole table, not just for the words with line breaks. Those must come out
    // escaped, so the four characters \x0a stand in the error where the word had a newline.
    EXPECT_EQ(p.error.find_first_of("\r\n"), std::string::npos) << "error was: " << p.error;
  }
}

TEST(OptionsTest, ReadsTheWindowSize) {
  using Size = Options::WindowSize;
  // 200 and 8192 are the outermost sizes accepted; the refusal table above holds their neighbours
  // 199 and 8193. When the option is repeated, the last size counts.
  const struct {
    std::vector<std::string> args;
    Size size;
  } cases[] = {
      {{}, {1280, 720}},
      {{"--window", "720x1280"}, {720, 1280}},
      {{"--window=2560x1080"}, {2560, 1080}},
      {{"--window", "200x8192"}, {200, 8192}},
      {{"--window", "640x480", "--window", "1024x768"}, {1024, 768}},
  };
  for (const auto& c : cases) {
    const ParsedOptions p = Parse(c.args);
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.WindowOrDefault(), c.size) << c.size.width << "x" << c.size.height;
    // The optional stays empty when no size is asked for, and WindowOrDefault fills in 1280x720
    // without storing it. That keeps "no wish" apart from "asked for the default", which a replay
    // needs to know.
    EXPECT_EQ(p.options.window.has_value(), !c.args.empty());
  }
}

TEST(OptionsTest, AReplayOpensTheWindowItWasRecordedInAndRefusesAnother) {
  const std::vector<std::string> portrait = SessionWords(Parse({"--demo", "--window", "720x1280"}).options);
  // A replay that names no window takes over the recorded one, and one that names the same size is
  // accepted. Another size is refused even when headless.
  const struct {
    std::vector<std::string> replayArgs;
    bool refused;
  } cases[] = {
      {{"--headless"}, false},
      {{"--window", "720x1280"}, false},
      {{"--window", "1280x720"}, true},
      {{"--window", "1280x720", "--headless"}, true},
  };
  for (const auto& c : cases) {
    Options replay = Parse(c.replayArgs).options;
    // Changes `replay` itself, so each case parses a fresh one; the recorded window shows up in it
    // after the call.
    const std::string error = TakeSessionWords(portrait, replay);
    EXPECT_EQ(!error.empty(), c.refused) << c.replayArgs.back() << ": " << error;
    if (c.refused) {
      EXPECT_NE(error.find("recorded in a 720x1280 window"), std::string::npos) << error;
    } else {
      EXPECT_EQ(replay.WindowOrDefault(), (Options::WindowSize{720, 1280}));
    }
  }
  // A recording from before windows had a size was made at the default one.
  Options replay = Parse({"--window", "720x1280"}).options;
  EXPECT_NE(TakeSessionWords({"--demo"}, replay).find("recorded in a 1280x720 window"), std::string::npos);
}

TEST(OptionsTest, TheSessionsOwnOptionsReadBackFromTheWordsARecordingKeeps) {
  const std::vector<std::vector<std::string>> sessions = {
      {},
      {"--skip-splash"},
      {"--demo", "--map", "3"},
      {"--tour"},
      {"--tour", "NuclearBomb,PlaneCrash", "--map", "1"},
      {"--scene", "Empty"},
      {"--window", "720x1280", "--skip-splash"},
  };
  for (const std::vector<std::string>& args : sessions) {
    const ParsedOptions given = Parse(args);
    ASSERT_EQ(given.error, "");
    // What is not the session's own (the folder, the window) is the replay's, not the recording's.
    Options replay = Parse({"--headless", "--data-dir", "/tmp/replay"}).options;
    // The round trip under test: options to words, then words into the replay's options. An option
    // that belongs to the session but is left out of SessionWords would show up below as a default
    // value.
    ASSERT_EQ(TakeSessionWords(SessionWords(given.options), replay), "");
    EXPECT_EQ(replay.scene, given.options.scene);
    EXPECT_EQ(replay.skipSplash, given.options.skipSplash);
    EXPECT_EQ(replay.demo, given.options.demo);
    EXPECT_EQ(replay.tour, given.options.tour);
    EXPECT_EQ(replay.tourTraps, given.options.tourTraps);
    EXPECT_EQ(replay.map, given.options.map);
    // Compared through WindowOrDefault, so a session that named no window also agrees: both sides
    // then give 1280x720.
    EXPECT_EQ(replay.WindowOrDefault(), given.options.WindowOrDefault());
    EXPECT_TRUE(replay.headless);
    EXPECT_EQ(replay.dataDir, "/tmp/replay");
  }
  Options replay;
  // Recorded words are checked like typed ones, and an unknown one is named in the error.
  EXPECT_NE(TakeSessionWords({"--fly"}, replay).find("--fly"), std::string::npos);
}

TEST(OptionsTest, UsageListsEveryOption) {
  const std::string usage = UsageText();
  // This list is kept by hand, so a new option needs its name added here to be covered.
  for (const char* name : {"--headless", "--data-dir", "--assets", "--tour", "--seed", "--frames", "--fixed-dt", "--scene", "--bench",
                           "--map", "--screenshot", "--script", "--overlay", "--skip-splash", "--demo", "--record", "--replay", "--window", "--shrink-shots", "--help"}) {
    EXPECT_NE(usage.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace destroy
