#pragma once
// The game's audio player, filled from the synthesized sound table: its voices per sound
// number and its two music objects (home, level). The clips are made in the background.

namespace platform {
class Scene;
}

namespace content {

/// Adds the audio player to `scene`, its clips synthesized beside the first frames. Throws
/// DataError on a bad table.
void BuildAudio(platform::Scene& scene);

}  // namespace content
