/*
 * Plays one state at a time by writing sampled poses to the local transforms of its parts. Each
 * update goes through Advance, which moves m_time, handles the end of the state by wrapping,
 * chaining or holding, and has Apply pose the parts. The current state is kept by name and looked
 * up again, so replacing or adding states leaves no stale pointer.
 */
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
    // Keys are in time order, so the last one is enough: tracks ending at 1.0 and 1.5 seconds give
    // 1.5.
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
  }
  return last;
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
  // The poses must be read before Apply overwrites them, as the fade starts from them.
  m_fade.Begin(PosesOf(*state));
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
    // A zero length cannot wrap, since fmod by zero is not a number.
    if (state->loop && length > 0.0f) {
      // With a length of 2, a time of 4.5 becomes 0.5. That small time would count as inside the
      // fade again, so the fade is ended too.
      m_time = std::fmod(m_time, length);
      m_fade.End();
    } else if (!state->next.empty() && HasState(state->next)) {
      // The time past the end runs on in the next state, so a chain of states keeps its beat.
      const float over = m_time - length;
      // Play resets m_time and poses the parts at zero, hence the saved remainder and the second
      // Apply. One call follows a single link; any time past the next state's end waits for the
      // next Advance.
      Play(state->next);
      m_time = over;
      Apply(*Find(m_current));
      return;
    } else {
      // Pinning the time to the end keeps the last pose on later calls.
      m_time = length;
    }
  }
  Apply(*state);
}

GameObject* Animator::PartOf(const AnimationTrack& track) const {
  GameObject& self = GetGameObject();
  return track.path.empty() ? &self : self.Find(track.path);
}

std::vector<LocalPose> Animator::PosesOf(const AnimationState& state) const {
  // One entry per track, even for a part that is not found, so indices match those Apply passes to
  // Mix.
  std::vector<LocalPose> poses(state.tracks.size());
  for (std::size_t i = 0; i < poses.size(); ++i) {
    if (const GameObject* part = PartOf(state.tracks[i])) {
      poses[i] = {part->GetLocalPosition(), part->GetLocalRotation(), part->GetLocalScale()};
    }
  }
  return poses;
}

void Animator::Apply(const AnimationState& state) const {
  for (std::size_t i = 0; i < state.tracks.size(); ++i) {
    const AnimationTrack& track = state.tracks[i];
    GameObject* part = PartOf(track);
    if (part == nullptr || track.keys.empty()) continue;
    const Keyframe k = SampleTrack(track, m_time);
    const LocalPose pose = m_fade.Mix(i, m_time, {k.position, FromEuler(k.euler), k.scale});
    part->SetLocalPose(pose.position, pose.rotation);
    part->SetLocalScale(pose.scale);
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
