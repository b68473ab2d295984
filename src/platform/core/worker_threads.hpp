#pragma once
// Work done beside the frames (cutting maps, making sounds) sizes itself to the cores the game may
// really run on, and steps aside for the main thread when they are all busy: on a small machine
// the frames come first and the background work fills the time between them.

namespace platform {

/// Cores the process may run on (its CPU affinity, not the machine's count), at least 1.
[[nodiscard]] unsigned UsableCores();
/// Helper threads for background work beside the main thread: one fewer than the usable cores,
/// at least 1.
[[nodiscard]] unsigned BackgroundThreads();
/// Lowers the calling thread's priority under the main thread's; a system that refuses leaves it
/// as it was, which only costs the frames some time.
void RunBehindFrames();

}  // namespace platform
