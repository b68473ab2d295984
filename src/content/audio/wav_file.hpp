#pragma once
// Clips written out as WAV files, to listen to them outside the game.

#include <string>

#include "content/audio/sound_clip.hpp"

namespace content {

/// Writes `clip` to `path` as 16-bit PCM WAV; false when the file cannot be written.
bool WriteWav(const SoundClip& clip, const std::string& path);

}  // namespace content
