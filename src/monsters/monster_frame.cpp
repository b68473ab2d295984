/*
 * Gives monsters one shared model to show, move, animate and hide, along with the blasts and
 * sounds of its attacks. Whether the model is active is the record of being out, so showing or
 * hiding it is also what starts or ends that state. The movement, placing and blast helpers use
 * the model and check points without testing them, so these must be set before a course runs.
 */
#include "monsters/monster_frame.hpp"

#include <algorithm>

#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "traps/tuning.hpp"

namespace monsters {

bool MonsterFrame::IsOut() const { return _Model != nullptr && _Model->IsActiveSelf(); }

void MonsterFrame::RemapReferences(const platform::CopyMap& map) {
  map.Remap(_Model);
  map.Remap(_Anim);
  for (platform::GameObject*& point : _CheckPosition) map.Remap(point);
}

void MonsterFrame::OnStart() {
  if (_Anim == nullptr && _Model != nullptr) _Anim = _Model->GetComponent<platform::Animator>();
  TrapFrame::OnStart();
}

void MonsterFrame::HideObjects() {
  if (_Model != nullptr) _Model->SetActive(false);
  HideEffects();
}

void MonsterFrame::TuneSounds(traps::Tuning& tuning) {
  tuning.Sound("LoopAudio", _LoopAudio);
  tuning.Sound("ExplosionAudio", _ExplosionAudio);
  tuning.Int("ExplosionAudioRate", _ExplosionAudioRate, 1, 100);
}

// The pair is read in ascending order and then swapped: a span of -40 to 60 is stored as {60,
// -40}.
void MonsterFrame::TuneEnds(traps::Tuning& tuning, const char* name, std::array<float, 2>& rightFirst) {
  std::array<float, 2> ends{};
  tuning.Span(name, ends, -1000.0f, 1000.0f);
  rightFirst = {ends[1], ends[0]};
}

// Without an animator the answer is false for every state, and PlayState and PlayFrom then do
// nothing.
bool MonsterFrame::InState(std::initializer_list<std::string_view> states) const {
  if (_Anim == nullptr) return false;
  return std::find(states.begin(), states.end(), _Anim->GetCurrentStateName()) != states.end();
}

void MonsterFrame::PlayState(std::string_view state, std::initializer_list<std::string_view> keep) {
  if (_Anim == nullptr || InState({state}) || InState(keep)) return;
  _Anim->Play(state);
}

// Advance has to follow Play, so that it moves the state just started.
void MonsterFrame::PlayFrom(std::string_view state, float at) {
  if (_Anim == nullptr) return;
  _Anim->Play(state);
  _Anim->Advance(at);
}

void MonsterFrame::PlaceModel(platform::Vec3 position, float yaw) {
  _Model->SetPosition(position);
  _Model->SetEuler({0.0f, yaw, 0.0f});
  _Model->SetActive(true);
}

void MonsterFrame::MoveAlong(platform::Vec3 axis, float speed) {
  _Model->Translate(axis * (speed * GetWorld().GetClock().GetDeltaTime()), platform::Space::kSelf);
}

// The height is tested before the step, so the frame that lands still returns true. With a landing
// height of 10, a speed of 50 and a 0.1 s frame, a model at 12 moves to 7, and the next call
// returns false.
bool MonsterFrame::Drop(float landingY) {
  if (_Model->GetPosition().y <= landingY) return false;
  // No clamp: the last step may end a little below the landing height.
  MoveAlong(-platform::axis::kUp, _FallSpeed);
  return true;
}

platform::Vec3 MonsterFrame::CheckPoint(std::size_t i) const { return _CheckPosition[i]->GetPosition(); }

// Radii pair with check points by index, so both lists need an entry at `i`.
void MonsterFrame::Blast(std::size_t i) const {
  city::ExplosionControl::ins->Explode(CheckPoint(i), _Radius[i], _PushForce, _Type, true);
}

void MonsterFrame::TickSound(platform::Vec3 at) {
  if (GetWorld().GetRandom().Range(1, 101) <= _ExplosionAudioRate) PlaySound(_ExplosionAudio, nullptr, at);
}

// The new handle replaces the old one, so stop a running loop before starting another or StopLoop
// can no longer reach it.
void MonsterFrame::StartLoop() { _IdAudioOff = PlaySound(_LoopAudio, _Model, platform::Vec3(0.0f)); }

}  // namespace monsters
