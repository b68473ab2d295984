#include "content/models/monster_poses.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/core/game_object.hpp"
#include "platform/render/animator.hpp"

namespace content {
namespace {

using platform::Keyframe;
using platform::Vec3;

// Samples per cycle of a swing: enough that the turn between two is well under half a turn.
constexpr float kSamplesPerCycle = 12.0f;
constexpr int kMinSamples = 8;

Keyframe Posed(const Rig::Bone& bone, float time, Vec3 euler, Vec3 offset) {
  Keyframe key;
  key.time = time;
  key.position = bone.position + offset;
  key.euler = platform::ToEuler(bone.rotation * platform::FromEuler(euler));
  key.scale = Vec3(bone.scale);
  return key;
}

}  // namespace

StateMaker::StateMaker(const Rig& rig, std::string name, float length, bool loop, std::string next) : m_rig(&rig) {
  if (length <= 0.0f) throw std::logic_error("state '" + name + "' needs a length");
  m_state.name = std::move(name);
  m_state.length = length;
  m_state.loop = loop;
  m_state.next = std::move(next);
}

std::vector<Keyframe>& StateMaker::Track(std::string_view joint) {
  std::vector<Keyframe>& keys = m_keys[std::string(joint)];
  if (!keys.empty())
    throw std::logic_error("'" + std::string(joint) + "' is moved twice in state '" + m_state.name + "'");
  return keys;
}

StateMaker& StateMaker::Keys(std::string_view joint, std::initializer_list<Pose> poses) {
  const Rig::Bone& bone = m_rig->Find(joint);
  std::vector<Keyframe>& keys = Track(joint);
  for (const Pose& pose : poses) {
    const float last = keys.empty() ? 0.0f : keys.back().time;
    if (pose.time < last || pose.time > m_state.length) {
      throw std::logic_error("a key of '" + std::string(joint) + "' out of order in state '" + m_state.name + "'");
    }
    keys.push_back(Posed(bone, pose.time, pose.euler, pose.offset));
  }
  return *this;
}

StateMaker& StateMaker::Wave(std::string_view joint, const Swing& swing) {
  const Rig::Bone& bone = m_rig->Find(joint);
  std::vector<Keyframe>& keys = Track(joint);
  const int samples = std::max(kMinSamples, static_cast<int>(std::ceil(kSamplesPerCycle * std::abs(swing.cycles))));
  for (int i = 0; i <= samples; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(samples);
    float s = std::sin(2.0f * std::numbers::pi_v<float> * (swing.cycles * f + swing.phase));
    if (swing.oneSided) s = std::max(s, 0.0f);
    keys.push_back(Posed(bone, f * m_state.length, swing.bias + swing.euler * s, swing.shift + swing.offset * s));
  }
  return *this;
}

platform::AnimationState StateMaker::Make() const {
  platform::AnimationState state = m_state;
  for (const Rig::Bone& bone : m_rig->Bones()) {
    const auto keyed = m_keys.find(bone.name);
    state.tracks.push_back({bone.path, keyed != m_keys.end()
                                           ? keyed->second
                                           : std::vector<Keyframe>{Posed(bone, 0.0f, Vec3(0.0f), Vec3(0.0f))}});
  }
  return state;
}

platform::Animator& AddAnimator(platform::GameObject& model, std::initializer_list<StateMaker> states) {
  auto& animator = model.AddComponent<platform::Animator>();
  animator.SetCrossFade(kMonsterCrossFade);
  for (const StateMaker& state : states) animator.AddState(state.Make());
  return animator;
}

void Crawl(StateMaker& state, float stride, float steps, std::initializer_list<std::string_view> busy) {
  // Front left with back right, then the other pair half a step later.
  constexpr std::array<float, 4> kPhase = {0.0f, 0.5f, 0.5f, 0.0f};
  for (std::size_t i = 0; i < kCrawlerLegs.size(); ++i) {
    const std::string_view leg = kCrawlerLegs[i];
    if (std::find(busy.begin(), busy.end(), leg) != busy.end()) continue;
    // A turn of −X carries a hanging foot forward; the knee bends while the foot travels the
    // way of the walk, a quarter cycle on.
    state.Wave(leg, {.euler = {-stride, 0.0f, 0.0f}, .phase = kPhase[i], .cycles = steps});
    state.Wave(std::string(leg) + " Lower",
               {.euler = {2.0f * stride, 0.0f, 0.0f}, .phase = kPhase[i] + 0.25f, .cycles = steps, .oneSided = true});
  }
}

}  // namespace content
