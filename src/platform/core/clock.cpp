/*
 * Advances game time and the player's time by one step per BeginFrame, and reads wall and real
 * time through replaceable sources. Setters that refuse a value return false and keep the old one.
 * A null source falls back to the system's clock, so the getters can call theirs unchecked.
 */
#include "platform/core/clock.hpp"

#include <algorithm>

namespace platform {
namespace {

Clock::WallTime SystemNow() { return std::chrono::system_clock::now(); }

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock() : m_wallSource(SystemNow), m_realSource(SteadySeconds), m_realStart(SteadySeconds()) {}

bool Clock::SetFixedDeltaTime(float seconds) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0.0f)) return false;
  m_fixedDeltaTime = seconds;
  return true;
}

bool Clock::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond < 1) return false;
  m_targetFrameRate = framesPerSecond;
  return true;
}

void Clock::SetWallClockSource(std::function<WallTime()> source) {
  m_wallSource = source ? std::move(source) : std::function<WallTime()>(SystemNow);
}

void Clock::FollowFrames(WallTime start) {
  // The source holds this clock's address, so the clock must not move while it is in use.
  SetWallClockSource([this, start] {
    return start + std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(m_unscaledTime));
  });
}

void Clock::SetRealtimeSource(std::function<double()> source) {
  m_realSource = source ? std::move(source) : std::function<double()>(SteadySeconds);
  // Real time counts from zero again with the new source.
  m_realStart = m_realSource();
}

bool Clock::SetTimeScale(float scale) {
  if (!(scale >= 0.0f && scale <= kMaxTimeScale)) return false;
  m_timeScale = scale;
  return true;
}

void Clock::BeginFrame(float dt) {
  m_unscaledDeltaTime = std::max(dt, 0.0f);
  m_unscaledTime += m_unscaledDeltaTime;
  m_deltaTime = m_unscaledDeltaTime * GetEffectiveTimeScale();
  m_time += m_deltaTime;
  ++m_frame;
}

}  // namespace platform
