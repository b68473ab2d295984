/*
 * Checks that a recorded session loads back unchanged and that a malformed one is refused with a
 * single error. SessionRecorder::Open takes the path and header, FrameTime and Record add to
 * frames numbered from 1, and Finish reports whether the writing succeeded. LoadSession then takes
 * the path and the running version and returns the header, the frame times and a playable input,
 * or null.
 */
#include "platform/input/session_record.hpp"

#include <gtest/gtest.h>

#include <bit>

#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

TEST(SessionRecordTest, ARecordingReadsBackWithItsHeaderFrameTimesAndEvents) {
  test_support::TempFolder folder;
  const std::string path = folder / "session.rec";
  // The seed is above the signed 32-bit range and the wall time above any 32-bit range, so a
  // narrower type on the way would change them.
  const SessionHeader header{"1.2.3", 4000000000u, 1766620800123, {"--demo", "--map", "2"}};
  const std::vector<float> times = {1.0f / 60.0f, 0.0333333f, 0.05f};
  {
    const std::unique_ptr<SessionRecorder> recorder = SessionRecorder::Open(path, header);
    ASSERT_NE(recorder, nullptr);
    for (std::size_t k = 0; k < times.size(); ++k) {
      recorder->FrameTime(k + 1, times[k]);
      // Index 1 is frame 2, the one polled below.
      if (k == 1) recorder->Record(k + 1, {Kind::kPointerDown, {10.25f, 20.5f}, Key::kSpace, 3});
    }
    EXPECT_TRUE(recorder->Finish());
  }
  const std::unique_ptr<RecordedSession> session = LoadSession(path, "1.2.3");
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->header.version, header.version);
  EXPECT_EQ(session->header.seed, header.seed);
  EXPECT_EQ(session->header.wallMilliseconds, header.wallMilliseconds);
  EXPECT_EQ(session->header.words, header.words);
  ASSERT_EQ(session->frameTimes.size(), times.size());
  for (std::size_t k = 0; k < times.size(); ++k) {
    // Compares bits, so the text in the file must hold enough digits to give back values such as
    // 1/60 exactly.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(session->frameTimes[k]), std::bit_cast<std::uint32_t>(times[k])) << "frame " << k + 1;
  }
  std::vector<InputEvent> second;
  session->input.Poll(2, second);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].finger, 3);
  EXPECT_EQ(second[0].position, Vec2(10.25f, 20.5f));
  // Three frame times were written, but the last frame is 2: the input counts events, not times.
  EXPECT_EQ(session->input.GetLastFrame(), 2u);
}

TEST(SessionRecordTest, ABadRecordingIsOneErrorNamingItsLine) {
  const std::string head = "# notes first\nversion 1.0\nseed 7\nwall 1000\nsession --demo\n";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"version 0.8\nseed 7\n", "rec:1: recorded by version '0.8' of the game; this is version '1.0', which cannot replay it"},
      {"seed 7\nversion 1.0\n", "rec:1: not a recorded session: expected its 'version' line first"},
      {"1 tap 5 5\n", "rec:1: not a recorded session"},
      {head + "1 dt 0.016\n3 dt 0.016\n", "rec:7: expected the time of frame 2, got '3'"},
      {head + "1 dt fast\n", "rec:6: 'dt' expects seconds from 0 to 1, got 'fast'"},
      {head + "1 dt -0.5\n", "rec:6: 'dt' expects seconds from 0 to 1, got '-0.5'"},
      {"version 1.0\nseed many\n", "rec:2: 'seed' expects a whole number"},
      {"version 1.0\nseed 7\n1 dt 0.1\n", "rec: not a recorded session: its 'version', 'seed' or 'wall' line is missing"},
      {head + "1 dt 0.016\n1 jump 1 1\n", "rec:7: unknown action 'jump'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    test_support::TempFolder folder;
    const std::string path = folder / "rec";
    test_support::WriteBytes(path, c.text);
    test_support::LogCapture log;
    EXPECT_EQ(LoadSession(path, "1.0"), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    const std::string error = log.Errors()[0];
    // The path is the folder's; the rest of the line is the case's.
    ASSERT_NE(error.find(c.error), std::string::npos) << error;
  }
  test_support::LogCapture log;
  EXPECT_EQ(LoadSession("/nowhere/session.rec", "1.0"), nullptr);
  EXPECT_EQ(SessionRecorder::Open("/nowhere/session.rec", {"1.0", 0, 0, {}}), nullptr);
  // One error from each failed call; the recorder's is the second.
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors()[1], "recording '/nowhere/session.rec' cannot be written");
}

}  // namespace
}  // namespace platform
