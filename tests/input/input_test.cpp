/*
 * Drives an Input object with events and checks the pointer, touches, keys, second button, wheel
 * and stick it reports frame by frame. Events take effect at BeginFrame, so a test queues them
 * first, begins the frame and then reads. They arrive by two routes: Push adds the game's own,
 * while a ScriptedInput given to AddSource plays events under frame numbers, the first BeginFrame
 * being frame 1. The later tests write scripts as text, check the error a bad line logs, and check
 * that Line and Parse undo each other.
 */
#include "platform/input/input.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <string>

#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"
#include "platform/input/scripted_input.hpp"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

// The events pushed before one BeginFrame and the pointer state expected after it. The position is
// compared in quiet frames too, so a row without events repeats the last one.
struct PointerFrame {
  std::vector<InputEvent> events;
  bool down, held, up;
  Vec2 position;
};

// Plays the rows through one Input, so a row's expected state builds on the rows before it. The
// "frame" in a failure message is the row's index, counted from 0.
void ExpectPointer(const std::vector<PointerFrame>& frames) {
  Input input;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (const InputEvent& e : frames[i].events) input.Push(e);
    input.BeginFrame();
    EXPECT_EQ(input.GetPointerDown(), frames[i].down) << "frame " << i;
    EXPECT_EQ(input.GetPointerHeld(), frames[i].held) << "frame " << i;
    EXPECT_EQ(input.GetPointerUp(), frames[i].up) << "frame " << i;
    EXPECT_EQ(input.GetPointerPosition(), frames[i].position) << "frame " << i;
  }
}

// The down and up edges last one frame, while held spans the frames between them. In the frame of
// the release held is already false and up is true. In the last row, where both happen at once,
// down and up are true and held is false.
TEST(InputTest, TheMouseDrivesThePrimaryPointer) {
  ExpectPointer({
      {{{Kind::kPointerMove, {5, 5}}}, false, false, false, {5, 5}},
      {{{Kind::kPointerDown, {10, 20}}}, true, true, false, {10, 20}},
      {{{Kind::kPointerMove, {30, 40}}}, false, true, false, {30, 40}},
      {{{Kind::kPointerUp, {35, 45}}}, false, false, true, {35, 45}},
      {{}, false, false, false, {35, 45}},
      // Down and up within one frame still show both edges.
      {{{Kind::kPointerDown, {1, 1}}, {Kind::kPointerUp, {1, 1}}}, true, false, true, {1, 1}},
  });
}

// Finger 3 presses first and owns the pointer until it lifts. Finger 4 then gives no second down
// edge at (90, 90), does not move the pointer though its move comes first in the third row, and
// gives no up edge when it lifts.
TEST(InputTest, TheFirstTouchDrivesThePrimaryPointerAndOthersDoNot) {
  // The key only fills the place between position and finger in the positional initialiser.
  const auto touch = [](Kind kind, Vec2 at, int finger) { return InputEvent{kind, at, Key::kSpace, finger}; };
  ExpectPointer({
      {{touch(Kind::kPointerDown, {10, 10}, 3)}, true, true, false, {10, 10}},
      {{touch(Kind::kPointerDown, {90, 90}, 4)}, false, true, false, {10, 10}},
      {{touch(Kind::kPointerMove, {80, 80}, 4), touch(Kind::kPointerMove, {12, 12}, 3)}, false, true, false, {12, 12}},
      {{touch(Kind::kPointerUp, {80, 80}, 4)}, false, true, false, {12, 12}},
      {{touch(Kind::kPointerUp, {12, 12}, 3)}, false, false, true, {12, 12}},
  });
}

TEST(InputTest, TouchesKeepTheirOrderAndPhases) {
  Input input;
  input.Push({Kind::kPointerDown, {1, 1}, Key::kSpace, 7});
  input.BeginFrame();
  // Finger 7 sends nothing in this second frame, which is what turns its phase from began to
  // stationary while finger 8 begins.
  input.Push({Kind::kPointerDown, {2, 2}, Key::kSpace, 8});
  input.BeginFrame();
  ASSERT_EQ(input.GetTouchCount(), 2u);
  EXPECT_EQ(input.GetTouch(0).finger, 7);
  EXPECT_EQ(input.GetTouch(0).phase, Touch::Phase::kStationary);
  EXPECT_EQ(input.GetTouch(1).phase, Touch::Phase::kBegan);
  input.Push({Kind::kPointerUp, {1, 1}, Key::kSpace, 7});
  input.BeginFrame();
  // A lifted touch stays in the list for the frame of its release, so a reader can see it end.
  EXPECT_EQ(input.GetTouch(0).phase, Touch::Phase::kEnded);
  // The next frame drops finger 7, and finger 8 slides from index 1 to index 0. An index therefore
  // does not identify a touch across frames; the finger number does.
  input.BeginFrame();
  ASSERT_EQ(input.GetTouchCount(), 1u);
  EXPECT_EQ(input.GetTouch(0).finger, 8);
}

// The second button drags the view: it moves the pointer but never presses it, so no tap lands.
TEST(InputTest, TheSecondButtonAndTheWheelSteerWithoutPressingThePointer) {
  // Like PointerFrame, but for the second button and the wheel. The primary pointer needs no
  // columns because it must stay unpressed in all the rows.
  struct Frame {
    std::vector<InputEvent> events;
    bool secondaryDown, secondaryHeld;
    float wheel;
    Vec2 position;
  };
  // Wheel steps add up within a frame and start again at the next: the second row's 1 and 2 read
  // as 3, the third row reads -1 alone, and the fourth reads 0. The second button's own press and
  // release also carry the pointer to where they happen.
  const std::vector<Frame> frames = {
      {{{Kind::kSecondaryDown, {10, 20}}}, true, true, 0.0f, {10, 20}},
      {{{Kind::kPointerMove, {30, 20}}, {Kind::kWheel, {0, 1}}, {Kind::kWheel, {0, 2}}}, false, true, 3.0f, {30, 20}},
      {{{Kind::kWheel, {0, -1}}}, false, true, -1.0f, {30, 20}},
      {{{Kind::kSecondaryUp, {40, 25}}}, false, false, 0.0f, {40, 25}},
      {{}, false, false, 0.0f, {40, 25}},
  };
  Input input;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (const InputEvent& e : frames[i].events) input.Push(e);
    input.BeginFrame();
    EXPECT_EQ(input.GetSecondaryDown(), frames[i].secondaryDown) << "frame " << i;
    EXPECT_EQ(input.GetSecondaryHeld(), frames[i].secondaryHeld) << "frame " << i;
    EXPECT_EQ(input.GetWheel(), frames[i].wheel) << "frame " << i;
    EXPECT_EQ(input.GetPointerPosition(), frames[i].position) << "frame " << i;
    EXPECT_FALSE(input.GetPointerDown() || input.GetPointerHeld() || input.GetPointerUp()) << "frame " << i;
  }
}

TEST(InputTest, KeysGoDownAreHeldAndGoUp) {
  ScriptedInput script;
  // Press covers both edges: D goes down in frame 1 and up in frame 2. The bare kKeyDown for F has
  // no release, so F is still held in frame 3, after its down edge has passed.
  script.Press(1, Key::kD);
  script.At(2, {Kind::kKeyDown, {}, Key::kF});
  Input input;
  input.AddSource(script);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(Key::kD));
  EXPECT_TRUE(input.GetKey(Key::kD));
  EXPECT_FALSE(input.GetKey(Key::kF));
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyUp(Key::kD));
  EXPECT_FALSE(input.GetKey(Key::kD));
  EXPECT_TRUE(input.GetKeyDown(Key::kF));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(Key::kF));
  EXPECT_TRUE(input.GetKey(Key::kF));
}

// Events from a source are shifted into the picture and dropped when they start on a bar, while
// pushed events pass unchanged. The picture covers window heights 370 to 910, so a window point
// (360, 640) becomes (360, 640 - 370) = (360, 270).
TEST(InputTest, AWindowsPointerLandsInItsPictureAndAPressOnABarReachesNothing) {
  // A portrait window of 720 x 1280: the picture is 720 x 540 with its corner at (0, 370).
  const auto touch = [](Kind kind, Vec2 at, int finger) { return InputEvent{kind, at, Key::kSpace, finger}; };
  // The mouse rows expect no touches, since an event that names no finger is not counted as one.
  // While a press from the bar is down, the position stays at the last one accepted, (360, 270).
  // The row where finger 3 lifts still counts one touch, the one that has just ended.
  const struct {
    std::vector<InputEvent> window;  // from a source, in window pixels
    std::vector<InputEvent> game;    // the game's own, in picture pixels
    bool down, held, up;
    Vec2 position;
    std::size_t touches;
  } frames[] = {
      {{{Kind::kPointerDown, {360, 640}}}, {}, true, true, false, {360, 270}, 0},
      {{{Kind::kPointerUp, {360, 640}}}, {}, false, false, true, {360, 270}, 0},
      // Pressed on the bar below the picture: neither the press nor its drag inside nor its release counts.
      {{{Kind::kPointerDown, {360, 100}}}, {}, false, false, false, {360, 270}, 0},
      {{{Kind::kPointerMove, {360, 640}}}, {}, false, false, false, {360, 270}, 0},
      {{{Kind::kPointerUp, {360, 640}}}, {}, false, false, false, {360, 270}, 0},
      // Once lifted, the mouse points again.
      {{{Kind::kPointerMove, {100, 500}}}, {}, false, false, false, {100, 130}, 0},
      // A finger on the top bar is no touch; the one inside is the first.
      {{touch(Kind::kPointerDown, {50, 1200}, 2), touch(Kind::kPointerDown, {50, 500}, 3)}, {}, true, true, false, {50, 130}, 1},
      {{touch(Kind::kPointerUp, {50, 1200}, 2), touch(Kind::kPointerUp, {60, 500}, 3)}, {}, false, false, true, {60, 130}, 1},
      // The game's own presses are already in the picture.
      {{}, {{Kind::kPointerDown, {10, 10}}}, true, true, false, {10, 10}, 0},
  };
  ScriptedInput script;
  // Script frames count from 1 and rows from 0, so row 0 is scheduled for frame 1.
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    for (const InputEvent& e : frames[i].window) script.At(i + 1, e);
  }
  Input input;
  input.AddSource(script);
  input.SetGameRect([] { return GameRect::In({720, 1280}); });
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    // These are pushed just before their own frame, while the window events were all scheduled
    // ahead. The last row's (10, 10) would lie on the lower bar if it were taken for a window
    // point, so it shows that pushed events skip the mapping.
    for (const InputEvent& e : frames[i].game) input.Push(e);
    input.BeginFrame();
    EXPECT_EQ(input.GetPointerDown(), frames[i].down) << "frame " << i;
    EXPECT_EQ(input.GetPointerHeld(), frames[i].held) << "frame " << i;
    EXPECT_EQ(input.GetPointerUp(), frames[i].up) << "frame " << i;
    EXPECT_EQ(input.GetPointerPosition(), frames[i].position) << "frame " << i;
    EXPECT_EQ(input.GetTouchCount(), frames[i].touches) << "frame " << i;
  }
}

// The stick is a state and not an edge: a frame without a report keeps the last value, so the
// return to the centre needs an event of its own.
TEST(InputTest, TheControllersStickStaysWhereItWasLastReported) {
  Input input;
  input.BeginFrame();
  EXPECT_EQ(input.GetStick(), Vec2(0.0f));  // no controller
  input.Push({Kind::kStick, {0.5f, -1.0f}});
  input.BeginFrame();
  EXPECT_EQ(input.GetStick(), Vec2(0.5f, -1.0f));
  input.BeginFrame();
  EXPECT_EQ(input.GetStick(), Vec2(0.5f, -1.0f));
  input.Push({Kind::kStick, {0.0f, 0.0f}});
  input.BeginFrame();
  EXPECT_EQ(input.GetStick(), Vec2(0.0f));
}

TEST(KeyTest, NamesReadBackWhateverTheirCase) {
  // The first entry spells out std::pair so that the type of the list can be deduced; the others
  // are converted to it.
  for (const auto& [name, key] : {std::pair{"d", Key::kD}, {"F", Key::kF}, {"space", Key::kSpace}, {"F11", Key::kF11},
                                 {"7", Key::k7}, {"padsouth", Key::kPadSouth}, {"PadEast", Key::kPadEast}, {"home", Key::kHome}}) {
    ASSERT_EQ(KeyFromName(name), key) << name;
  }
  // A name from KeyName must be one that KeyFromName accepts, and a name it does not know gives an
  // empty optional.
  EXPECT_EQ(KeyFromName(KeyName(Key::kEscape)), Key::kEscape);
  EXPECT_FALSE(KeyFromName("Hyper").has_value());
}

TEST(ScriptedInputTest, AFilePlaysFrameByFrame) {
  test_support::TempFolder folder;
  const std::string path = folder / "session.txt";
  // The comment line and the blank line play nothing. A tap at frame 2 is a press there and a
  // release at frame 3, and "key f" shows that key names are read in either case.
  test_support::WriteBytes(path, "# a tap, a drag, the two skills, and a drag of the second button with the wheel\n"
                         "2 tap 100 50\n"
                         "\n"
                         "5 down 10 10\n"
                         "6 move 20 30\n"
                         "7 up 20 30\n"
                         "8 press D\n"
                         "9 key f\n"
                         "10 rdown 50 60\n"
                         "11 wheel -2\n"
                         "12 rup 70 60\n");
  ScriptedInput script;
  ASSERT_TRUE(script.LoadFile(path));
  EXPECT_EQ(script.GetLastFrame(), 12u);
  Input input;
  input.AddSource(script);
  std::vector<std::string> seen;
  // Starts at 1 so that the counter matches the frame numbers in the script.
  for (int frame = 1; frame <= 12; ++frame) {
    input.BeginFrame();
    if (input.GetPointerDown()) seen.push_back(std::to_string(frame) + " down");
    if (input.GetPointerUp()) seen.push_back(std::to_string(frame) + " up");
    if (input.GetKeyDown(Key::kD)) seen.push_back(std::to_string(frame) + " D");
    if (input.GetKeyDown(Key::kF)) seen.push_back(std::to_string(frame) + " F");
    if (input.GetSecondaryDown()) seen.push_back(std::to_string(frame) + " rdown");
    if (input.GetWheel() != 0.0f) seen.push_back(std::to_string(frame) + " wheel " + std::to_string(static_cast<int>(input.GetWheel())));
  }
  // The move at frame 6 and the second button's release at frame 12 leave no entry, as neither is
  // an edge the loop looks for. The release shows in the two checks below: it left the pointer at
  // (70, 60) and the button up.
  EXPECT_EQ(seen, (std::vector<std::string>{"2 down", "3 up", "5 down", "7 up", "8 D", "9 F", "10 rdown", "11 wheel -2"}));
  EXPECT_EQ(input.GetPointerPosition(), Vec2(70, 60));
  EXPECT_FALSE(input.GetSecondaryHeld());
}

TEST(ScriptedInputTest, AClickPressesTheElementWhereTheWindowShowsItThen) {
  // Where the window shows each element: the play button moves between frames 2 and 4.
  std::uint64_t frame = 0;
  // Captures the frame counter by reference, so its answer changes as the loop below advances. An
  // empty optional means that the window shows no such element.
  const ScriptedInput::Locator locate = [&frame](const std::string& path) -> std::optional<Vec2> {
    if (path != "Canvas/Home UI/Play") return std::nullopt;
    return frame < 4 ? Vec2(100, 50) : Vec2(300, 80);
  };
  ScriptedInput script;
  // The path runs to the end of the line, because it may hold spaces as in "Home UI", and the
  // spaces trailing the second click are not part of it. Parsing needs no locator: places are
  // looked up only when a click plays.
  ASSERT_TRUE(script.Parse("2 click Canvas/Home UI/Play\n4 click Canvas/Home UI/Play  \n6 click Canvas/Gone\n", "clicks.txt"));
  EXPECT_EQ(script.GetLastFrame(), 7u) << "the last click lifts a frame after it";
  script.SetLocator(locate);
  Input input;
  input.AddSource(script);
  test_support::LogCapture log;
  std::vector<std::string> seen;
  // Advances the outer counter that the locator reads. A new variable declared here would leave
  // the locator seeing frame 0, and the button would never move.
  for (frame = 1; frame <= 7; ++frame) {
    input.BeginFrame();
    const Vec2 at = input.GetPointerPosition();
    const std::string where = " " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
    if (input.GetPointerDown()) seen.push_back(std::to_string(frame) + " down" + where);
    if (input.GetPointerUp()) seen.push_back(std::to_string(frame) + " up" + where);
  }
  // The click at frame 4 lands at the new place, and its release at frame 5 follows it there.
  // Frame 6 leaves neither a press nor a release, though the script still reaches to frame 7.
  EXPECT_EQ(seen, (std::vector<std::string>{"2 down 100,50", "3 up 100,50", "4 down 300,80", "5 up 300,80"}));
  ASSERT_EQ(log.Errors().size(), 1u) << "the click on what is not there";
  EXPECT_NE(log.Errors()[0].find("frame 6 clicks 'Canvas/Gone'"), std::string::npos) << log.Errors()[0];
}

TEST(ScriptedInputTest, ABadLineIsOneErrorNamingItAndAddsNothing) {
  struct Case {
    std::string text;
    std::string error;
  };
  // The frame limit is 2^32 = 4294967296, so 4294967297 is the smallest number refused for being
  // too large.
  const Case cases[] = {
      {"1 tap 1 1\n2 key Hyper\n", "script.txt:2: unknown key name 'Hyper'"},
      {"x tap 1 1\n", "script.txt:1: expected a frame number, got 'x'"},
      {"3 jump 1 1\n", "script.txt:1: unknown action 'jump'"},
      {"3 down 1\n", "script.txt:1: 'down' expects X Y"},
      {"3 rdown 1\n", "script.txt:1: 'rdown' expects X Y"},
      {"3 wheel\n", "script.txt:1: 'wheel' expects STEPS"},
      {"3 wheel 1 2\n", "script.txt:1: 'wheel' expects STEPS"},
      {"-5 tap 1 1\n", "script.txt:1: expected a frame number from 1, got '-5'"},
      {"0 tap 1 1\n", "script.txt:1: expected a frame number from 1, got '0'"},
      {"+2 tap 1 1\n", "script.txt:1: expected a frame number from 1, got '+2'"},
      // A tap's release lands one frame on: at the end of the frame count it would wrap to 0.
      {"18446744073709551615 tap 1 1\n", "script.txt:1: expected a frame number up to 4294967296, got"},
      {"4294967297 key D\n", "script.txt:1: expected a frame number up to 4294967296, got"},
      {"3 down 1 1 -2\n", "script.txt:1: 'down' expects a finger number from 0, got '-2'"},
      {"3 up 1 1 x\n", "script.txt:1: 'up' expects a finger number from 0, got 'x'"},
      {"3 move 1 1 2 3\n", "script.txt:1: 'move' expects X Y [FINGER]"},
      {"3 rdown 1 1 2\n", "script.txt:1: 'rdown' expects X Y"},
      {"3 stick 0.5\n", "script.txt:1: 'stick' expects X Y"},
      {"3 quit now\n", "script.txt:1: 'quit' takes nothing more"},
      {"3 click\n", "script.txt:1: 'click' expects the path of a UI element"},
      {"3 click   \n", "script.txt:1: 'click' expects the path of a UI element"},
  };
  for (const Case& c : cases) {
    test_support::LogCapture log;
    ScriptedInput script;
    EXPECT_FALSE(script.Parse(c.text, "script.txt"));
    ASSERT_EQ(log.Errors().size(), 1u) << c.text;
    // Compares only as much of the message as the case gives, so an entry may stop early, as the
    // two ending in "got" do.
    EXPECT_EQ(log.Errors()[0].substr(0, c.error.size()), c.error);
    EXPECT_EQ(script.GetLastFrame(), 0u);
  }
  test_support::LogCapture log;
  ScriptedInput script;
  EXPECT_FALSE(script.LoadFile("/nowhere/script.txt"));
  EXPECT_EQ(log.Errors().size(), 1u);
  // A folder exists but cannot be read as a script, which is a different failure from the missing
  // path above. Both share one log, so its error is at index 1.
  const test_support::TempFolder folder;
  EXPECT_FALSE(script.LoadFile(folder.Path())) << "a folder is no script";
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[1].find("is not a file"), std::string::npos) << log.Errors()[1];
}

TEST(ScriptedInputTest, EveryEventWritesALineThatReadsBackAsTheSameEvent) {
  // Values that a short decimal would spoil, such as 0.1f and a third, and one small enough to
  // need an exponent. Finger 0 is given outright beside events that name no finger, and both must
  // come back as they were.
  const InputEvent events[] = {
      {Kind::kPointerDown, {0.1f, 1.0f / 3.0f}},
      {Kind::kPointerMove, {1279.999f, 0.0f}, Key::kSpace, 0},
      {Kind::kPointerUp, {-3.5e-7f, 719.25f}, Key::kSpace, 7},
      {Kind::kSecondaryDown, {12.5f, 8.0f}},
      {Kind::kSecondaryUp, {640.0f, 360.0f}},
      {Kind::kStick, {-0.3f, 0.70000005f}},
      {Kind::kWheel, {0.0f, -1.5f}},
      {Kind::kKeyDown, Vec2(0.0f), Key::kD},
      {Kind::kKeyUp, Vec2(0.0f), Key::kF11},
      {Kind::kQuit},
      {Kind::kPause},
      {Kind::kResume},
      {Kind::kFullscreen},
  };
  for (const InputEvent& event : events) {
    const std::string line = ScriptedInput::Line(7, event);
    SCOPED_TRACE(line);
    ScriptedInput script;
    ASSERT_TRUE(script.Parse(line, "recording"));
    std::vector<InputEvent> played;
    // Poll hands over the events of the frame it is asked for, so it must be given the 7 that Line
    // wrote.
    script.Poll(7, played);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].kind, event.kind);
    // The very same bits: a replay must see what the devices gave.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(played[0].position.x), std::bit_cast<std::uint32_t>(event.position.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(played[0].position.y), std::bit_cast<std::uint32_t>(event.position.y));
    EXPECT_EQ(played[0].finger, event.finger);
    // The key is compared for key events alone, as the lines of the other kinds do not carry it.
    if (event.kind == Kind::kKeyDown || event.kind == Kind::kKeyUp) {
      EXPECT_EQ(played[0].key, event.key);
    }
  }
}

TEST(InputTest, TheRecorderHearsTheSourcesButNotTheGamesOwnEvents) {
  ScriptedInput script;
  script.Tap(2, {5.0f, 6.0f});
  script.At(3, {Kind::kPause});
  Input input;
  input.AddSource(script);
  std::vector<std::string> heard;
  input.SetRecorder([&heard](std::uint64_t frame, const InputEvent& event) { heard.push_back(ScriptedInput::Line(frame, event)); });
  std::vector<InputEvent::Kind> window;
  input.onWindow.AddListener([&window](InputEvent::Kind kind) { window.push_back(kind); });
  // Pushed before frame 1, so if the recorder heard it the list would begin with a "1 down 1 1".
  input.Push({Kind::kPointerDown, {1.0f, 1.0f}});  // the game's own tap (the tour's): not the player's
  for (int frame = 1; frame <= 3; ++frame) input.BeginFrame();
  // Within frame 3 the tap's release comes before the pause, in the order they were scripted. The
  // window listener hears the pause and none of the pointer events.
  EXPECT_EQ(heard, (std::vector<std::string>{"2 down 5 6", "3 up 5 6", "3 pause"}));
  EXPECT_EQ(window, std::vector<InputEvent::Kind>{Kind::kPause});
}

}  // namespace
}  // namespace platform
