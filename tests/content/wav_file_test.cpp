/*
 * Writes clips into a temporary folder and checks the file by byte offset: a 44-byte header, then
 * the samples as 16-bit integers.
 */
#include "content/audio/wav_file.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/temp_folder.hpp"

namespace content {
namespace {

// WAV numbers are little-endian, so the bytes are taken from the last to the first: 0x22 0x56
// gives 0x5622, which is 22050. The cast to unsigned char keeps bytes from 0x80 up from being
// sign-extended.
std::uint32_t Read(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

TEST(WavFileTest, WritesSixteenBitPcmThatPlayersRead) {
  const test_support::TempFolder folder;
  const SoundClip clip{22050, 1, {0.0f, 0.5f, -1.0f, 2.0f}, false};
  ASSERT_TRUE(WriteWav(clip, folder / "clip.wav"));
  const std::string bytes = test_support::ReadBytes(folder / "clip.wav").value();
  ASSERT_EQ(bytes.size(), 44u + 8u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
  EXPECT_EQ(Read(bytes, 4, 4), 36u + 8u);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Read(bytes, 20, 2), 1u);  // integer PCM
  EXPECT_EQ(Read(bytes, 22, 2), 1u);  // mono
  EXPECT_EQ(Read(bytes, 24, 4), 22050u);
  EXPECT_EQ(Read(bytes, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(Read(bytes, 34, 2), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(Read(bytes, 40, 4), 8u);
  // Samples scale to full 16-bit range; what lies beyond ±1 is held at the limit.
  EXPECT_EQ(static_cast<std::int16_t>(Read(bytes, 44, 2)), 0);
  // 0.5 * 32767 is 16383.5, rounded to 16384.
  EXPECT_EQ(static_cast<std::int16_t>(Read(bytes, 46, 2)), 16384);
  EXPECT_EQ(static_cast<std::int16_t>(Read(bytes, 48, 2)), -32767);
  EXPECT_EQ(static_cast<std::int16_t>(Read(bytes, 50, 2)), 32767);
}

// A missing folder is not created; the write reports false.
TEST(WavFileTest, AFolderThatIsNotThereIsRefused) {
  const test_support::TempFolder folder;
  EXPECT_FALSE(WriteWav(SoundClip{}, folder / "missing/clip.wav"));
}

}  // namespace
}  // namespace content
