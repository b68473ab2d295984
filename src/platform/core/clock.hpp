#pragma once
// Game time, frame time and the wall clock of a world. The world advances game time by each
// frame's step times the time scale (slow motion, a held game), and the player's own time by the
// whole step; the wall clock and the real-time counter come from sources tests can replace.

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

class Clock {
 public:
  using WallTime = std::chrono::system_clock::time_point;
  /// The fastest time scale accepted.
  static constexpr float kMaxTimeScale = 100.0f;

  Clock();

  /// Game seconds since the world started: the sum of all frame steps.
  [[nodiscard]] double GetTime() const { return m_time; }
  /// Length of the current frame in game seconds: the real step times the time scale.
  [[nodiscard]] float GetDeltaTime() const { return m_deltaTime; }
  /// Length of the current frame as it passed for the player, whatever the time scale.
  [[nodiscard]] float GetUnscaledDeltaTime() const { return m_unscaledDeltaTime; }
  /// Seconds since the world started as they passed for the player: the sum of unscaled steps.
  [[nodiscard]] double GetUnscaledTime() const { return m_unscaledTime; }
  /// How fast game time runs against the player's time (1 by default), pause aside.
  [[nodiscard]] float GetTimeScale() const { return m_timeScale; }
  /// Changes the time scale from the next frame on; values below zero or above kMaxTimeScale are refused.
  bool SetTimeScale(float scale);
  /// Whether game time is held still (the time scale is kept for when it runs again).
  [[nodiscard]] bool IsTimeHeld() const { return m_held; }
  /// Holds game time still (true) or lets it run at the time scale again (false).
  void HoldTime(bool held) { m_held = held; }
  /// The factor this frame's game time ran at: 0 while held, else the time scale.
  [[nodiscard]] float GetEffectiveTimeScale() const { return m_held ? 0.0f : m_timeScale; }
  /// Frames begun so far; the first frame is 1.
  [[nodiscard]] std::uint64_t GetFrameCount() const { return m_frame; }
  /// Length of one physics step in seconds (designer-set; 1/60 by default).
  [[nodiscard]] float GetFixedDeltaTime() const { return m_fixedDeltaTime; }
  /// Changes the physics step; values at or below zero are refused.
  bool SetFixedDeltaTime(float seconds);
  /// Frames per second the run loop paces itself to (60 by default).
  [[nodiscard]] int GetTargetFrameRate() const { return m_targetFrameRate; }
  /// Changes the pace of the run loop; values below 1 are refused.
  bool SetTargetFrameRate(int framesPerSecond);
  /// The wall clock: now.
  [[nodiscard]] WallTime GetWallClock() const { return m_wallSource(); }
  /// Seconds of real time since the clock was made (monotonic).
  [[nodiscard]] double GetRealtime() const { return m_realSource() - m_realStart; }

  /// Replaces the wall clock (tests set the date; a null source restores the system clock).
  void SetWallClockSource(std::function<WallTime()> source);
  /// Keeps the wall clock by the frames from now on: `start` plus the player's time, so waits on
  /// the wall clock end on the same frame whatever the machine (self-running and replayed sessions).
  void FollowFrames(WallTime start);
  /// Replaces the monotonic real-time source, in seconds (a null source restores steady_clock).
  void SetRealtimeSource(std::function<double()> source);

  /// Begins a frame of `dt` real seconds (negative steps count as zero), scaled into game time.
  void BeginFrame(float dt);

 private:
  double m_time = 0.0;
  float m_deltaTime = 0.0f;
  double m_unscaledTime = 0.0;
  float m_unscaledDeltaTime = 0.0f;
  float m_timeScale = 1.0f;
  bool m_held = false;
  std::uint64_t m_frame = 0;
  float m_fixedDeltaTime = 1.0f / 60.0f;
  int m_targetFrameRate = 60;
  std::function<WallTime()> m_wallSource;
  std::function<double()> m_realSource;
  double m_realStart = 0.0;
};

}  // namespace platform
