#pragma once
// Making the clip of one sound or one music loop from its settings. Every clip peaks just under
// full scale (the voice volume sets how loud it plays); a one-shot fades to silence at its end, and
// a loop's end runs into its start.

#include <cstdint>
#include <string_view>

#include "content/audio/sound_clip.hpp"
#include "content/audio/sound_table.hpp"

namespace content {

/// The seed of the sound named `name`: fixed by the name, so reordering the table changes no clip.
std::uint32_t SoundSeed(std::string_view name);
/// The clip of `sound` at `sampleRate`, its random choices drawn from `seed`.
SoundClip SynthesizeSound(const SoundSettings& sound, int sampleRate, std::uint32_t seed);
/// The clip of `music` at `sampleRate`, a seamless loop, peak as for sounds.
SoundClip SynthesizeMusic(const MusicSettings& music, int sampleRate, std::uint32_t seed);

}  // namespace content
