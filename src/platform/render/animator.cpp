#include "platform/render/animator.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/log/log.hpp"

namespace platform {
namespace {

float LengthOf(const AnimationState& state) {
  if (state.length > 0.0f) return state.length;
  float last = 0.0f;
  for (const AnimationTrack& track : state.tracks) {
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
  }
  return last;
}

// The pose of a track at time t, between the keyframes around it.
Keyframe Sample(const AnimationTrack& track, float t) {
  const auto after = std::find_if(track.keys.begin(), track.keys.end(), [t](const Keyframe& k) { return k.time > t; });
  if (after == track.keys.begin()) return track.keys.front();
  if (after == track.keys.end()) return track.keys.back();
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  const float f = (t - a.time) / std::max(b.time - a.time, 1e-6f);
  Keyframe k;
  k.position = Lerp(a.position, b.position, f);
  k.scale = Lerp(a.scale, b.scale, f);
  k.euler = ToEuler(Slerp(FromEuler(a.euler), FromEuler(b.euler), f));
  return k;
}

}  // namespace

void Animator::AddState(AnimationState state) {
  for (AnimationState& existing : m_states) {
    if (existing.name == state.name) {
      existing = std::move(state);
      return;
    }
  }
  m_states.push_back(std::move(state));
  // An animator added to an object already in play was created with no states: its first one
  // starts as it arrives.
  if (m_current.empty() && IsActiveAndEnabled()) Play(m_states.front().name);
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

const AnimationState* Animator::Find(std::string_view name) const {
  for (const AnimationState& state : m_states) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

bool Animator::Play(std::string_view name) {
  const AnimationState* state = Find(name);
  if (state == nullptr) {
    Log::Error("animator on '" + GetGameObject().GetName() + "' has no state '" + std::string(name) + "'");
    return false;
  }
  m_current = state->name;
  m_time = 0.0f;
  Apply(*state);
  return true;
}

void Animator::Advance(float dt) {
  const AnimationState* state = Find(m_current);
  if (state == nullptr) return;
  m_time += dt * m_speed;
  const float length = LengthOf(*state);
  if (m_time >= length) {
    if (state->loop && length > 0.0f) {
      m_time = std::fmod(m_time, length);
    } else if (!state->next.empty() && HasState(state->next)) {
      // The time past the end runs on in the next state, so a chain of states keeps its beat.
      const float over = m_time - length;
      Play(state->next);
      m_time = over;
      Apply(*Find(m_current));
      return;
    } else {
      m_time = length;
    }
  }
  Apply(*state);
}

void Animator::Apply(const AnimationState& state) const {
  GameObject& self = GetGameObject();
  for (const AnimationTrack& track : state.tracks) {
    GameObject* part = track.path.empty() ? &self : self.Find(track.path);
    if (part == nullptr || track.keys.empty()) continue;
    const Keyframe k = Sample(track, m_time);
    part->SetLocalPose(k.position, FromEuler(k.euler));
    part->SetLocalScale(k.scale);
  }
}

void Animator::OnCreate() {
  if (m_current.empty() && !m_states.empty()) Play(m_states.front().name);
}

void Animator::OnUpdate() {
  const Clock& clock = GetWorld().GetClock();
  Advance(m_unscaled ? clock.GetUnscaledDeltaTime() : clock.GetDeltaTime());
}

}  // namespace platform
