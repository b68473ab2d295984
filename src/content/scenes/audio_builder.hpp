#pragma once
// The game's audio player, filled from the synthesized sound table: its voices per sound
// number and its two music objects (home, level).

namespace platform {
class Scene;
}

namespace content {

/// Synthesizes the clips and adds the audio player to `scene`. Throws DataError on a bad table.
void BuildAudio(platform::Scene& scene);

}  // namespace content
