#include "content/models/monster_poses.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/animator.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Keyframe;
using platform::Vec3;

// Poses per second at which a state's body is keyed to keep its feet on the ground: the feet
// move smoothly enough that the body between two keys stays within a hair of where it should.
constexpr float kPlantRate = 60.0f;

// Samples per cycle of a swing: enough that the turn between two is well under half a turn.
constexpr float kSamplesPerCycle = 12.0f;
constexpr int kMinSamples = 8;
// Samples per cycle of a gait: its planted share starts and ends on one (at thirds, quarters and
// halves of the cycle), so the planted foot turns at an even rate between them.
constexpr float kGaitSamples = 60.0f;

Keyframe Posed(const Rig::Bone& bone, float time, Vec3 euler, Vec3 offset) {
  Keyframe key;
  key.time = time;
  key.position = bone.position + offset;
  key.euler = platform::ToEuler(bone.rotation * platform::FromEuler(euler));
  key.scale = Vec3(bone.scale);
  return key;
}

// Points of a foot's skin this close above its lowest point at rest, in the model's units, make
// its sole.
constexpr float kSole = 0.05f;

// A foot: the skin it is drawn with, and the points of its sole.
struct Foot {
  const GameObject* skin;
  std::vector<Vec3> sole;
};

// The points of `skin` in the model's space as the rig is posed.
std::vector<Vec3> PointsOf(const GameObject& model, const GameObject& skin) {
  const platform::Mat4 m = model.GetWorldToLocal() * skin.GetLocalToWorld();
  std::vector<Vec3> points;
  for (const Vec3& p : skin.GetComponent<platform::MeshFilter>()->GetMesh()->positions) {
    points.emplace_back(m * platform::Vec4(p, 1.0f));
  }
  return points;
}

// Where the feet are on the rig as it is posed, in the model's space: the height of their
// lowest point, and the middle of their soles.
struct FeetPlace {
  float lowest = std::numeric_limits<float>::max();
  Vec3 middle{0.0f};
};

FeetPlace PlaceOf(const GameObject& model, const std::vector<Foot>& feet) {
  FeetPlace place;
  std::size_t count = 0;
  for (const Foot& foot : feet) {
    for (const Vec3& p : PointsOf(model, *foot.skin)) place.lowest = std::min(place.lowest, p.y);
    const platform::Mat4 m = model.GetWorldToLocal() * foot.skin->GetLocalToWorld();
    for (const Vec3& p : foot.sole) place.middle += Vec3(m * platform::Vec4(p, 1.0f));
    count += foot.sole.size();
  }
  place.middle /= static_cast<float>(std::max<std::size_t>(count, 1));
  return place;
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
  const int samples = std::max(kMinSamples, static_cast<int>(std::ceil(kSamplesPerCycle * std::abs(swing.cycles))));
  return Trace(joint, samples, [&swing](float f) {
    float s = std::sin(2.0f * std::numbers::pi_v<float> * (swing.cycles * f + swing.phase));
    if (swing.oneSided) s = std::max(s, 0.0f);
    return Pose{.euler = swing.bias + swing.euler * s, .offset = swing.shift + swing.offset * s};
  });
}

StateMaker& StateMaker::Trace(std::string_view joint, int samples, const std::function<Pose(float share)>& pose) {
  const Rig::Bone& bone = m_rig->Find(joint);
  std::vector<Keyframe>& keys = Track(joint);
  for (int i = 0; i <= samples; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(samples);
    const Pose posed = pose(f);
    keys.push_back(Posed(bone, f * m_state.length, posed.euler, posed.offset));
  }
  return *this;
}

StateMaker& StateMaker::Feet(std::vector<std::string> feet, Footing footing) {
  m_feet = std::move(feet);
  m_footing = footing;
  return *this;
}

void StateMaker::Plant(platform::AnimationState& state) const {
  const GameObject& model = m_rig->Model();
  const Rig::Bone& root = m_rig->Bones().front();
  if (root.path.find('/') != std::string::npos)
    throw std::logic_error("the body of '" + state.name + "' is not under the model");
  std::vector<Foot> feet;
  for (const std::string& foot : m_feet) {
    const GameObject* skin = model.Find(m_rig->Find(foot).path + "/Skin");
    if (skin == nullptr || skin->GetComponent<platform::MeshFilter>() == nullptr) {
      throw std::logic_error("the foot '" + foot + "' of state '" + state.name + "' has no skin yet");
    }
    feet.push_back({skin, {}});
  }
  // Pose the rig at each moment, measure the feet against where they stand at rest, and put it
  // back at rest after.
  std::vector<GameObject*> parts;
  for (const platform::AnimationTrack& track : state.tracks) parts.push_back(model.Find(track.path));
  const auto poseAt = [&](float t) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Keyframe k = platform::SampleTrack(state.tracks[i], t);
      parts[i]->SetLocalPose(k.position, platform::FromEuler(k.euler));
      parts[i]->SetLocalScale(k.scale);
    }
  };
  const auto bodyTrack =
      std::find_if(state.tracks.begin(), state.tracks.end(),
                   [&root](const platform::AnimationTrack& track) { return track.path == root.path; });
  const auto rest = [&] {
    for (const Rig::Bone& bone : m_rig->Bones()) {
      GameObject* joint = model.Find(bone.path);
      joint->SetLocalPose(bone.position, bone.rotation);
      joint->SetLocalScale(Vec3(bone.scale));
    }
  };
  rest();
  for (Foot& foot : feet) {
    const std::vector<Vec3> points = PointsOf(model, *foot.skin);
    float lowest = std::numeric_limits<float>::max();
    for (const Vec3& p : points) lowest = std::min(lowest, p.y);
    const auto& local = foot.skin->GetComponent<platform::MeshFilter>()->GetMesh()->positions;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (points[i].y < lowest + kSole) foot.sole.push_back(local[i]);
    }
  }
  const Vec3 stood = PlaceOf(model, feet).middle;
  const int samples = std::max(1, static_cast<int>(std::ceil(kPlantRate * state.length)));
  std::vector<Keyframe> body;
  float start = 0.0f;
  for (int i = 0; i <= samples; ++i) {
    const float t = state.length * static_cast<float>(i) / static_cast<float>(samples);
    poseAt(t);
    const FeetPlace place = PlaceOf(model, feet);
    Vec3 shift{0.0f, -place.lowest, 0.0f};
    if (i == 0) start = shift.y;
    // A hop keeps the lift it stood with, and rises further only where a foot would sink.
    if (m_footing == Footing::kLeaves) shift.y = std::max(shift.y, start);
    if (m_footing == Footing::kStandsStill) shift += Vec3(stood.x - place.middle.x, 0.0f, stood.z - place.middle.z);
    Keyframe key = platform::SampleTrack(*bodyTrack, t);
    key.position += shift;
    body.push_back(key);
  }
  bodyTrack->keys = std::move(body);
  rest();
}

platform::AnimationState StateMaker::Make() const {
  platform::AnimationState state = m_state;
  for (const Rig::Bone& bone : m_rig->Bones()) {
    const auto keyed = m_keys.find(bone.name);
    state.tracks.push_back({bone.path, keyed != m_keys.end()
                                           ? keyed->second
                                           : std::vector<Keyframe>{Posed(bone, 0.0f, Vec3(0.0f), Vec3(0.0f))}});
  }
  if (!m_feet.empty()) Plant(state);
  return state;
}

platform::Animator& AddAnimator(platform::GameObject& model, std::initializer_list<StateMaker> states) {
  auto& animator = model.AddComponent<platform::Animator>();
  animator.SetCrossFade(kMonsterCrossFade);
  for (const StateMaker& state : states) animator.AddState(state.Make());
  return animator;
}

std::vector<std::string> FeetOf(std::initializer_list<std::string_view> legs) {
  std::vector<std::string> feet;
  for (const std::string_view leg : legs) feet.push_back(std::string(leg) + " Lower");
  return feet;
}

float Sweep(float distance, float reach) { return glm::degrees(distance / reach); }

void Step(StateMaker& state, std::string_view leg, const Gait& gait) {
  // Where the leg is in its cycle at a share of the state: planted from 0, swinging from `planted`.
  const auto cycleAt = [&gait](float share) {
    const float u = gait.cycles * share + gait.phase;
    return u - std::floor(u);
  };
  // How far through its swing the leg is (0 while planted).
  const auto swingAt = [&gait](float u) {
    return u < gait.planted ? 0.0f : (u - gait.planted) / (1.0f - gait.planted);
  };
  const int samples = static_cast<int>(std::ceil(kGaitSamples * std::abs(gait.cycles)));
  const float half = 0.5f * gait.sweep;
  state.Trace(leg, samples, [&](float share) {
    const float u = cycleAt(share);
    const float w = swingAt(u);
    constexpr float kPi = std::numbers::pi_v<float>;
    // Planted: from forward to back at an even rate; swinging: eased back to the front. The hip
    // rises at once as the swing starts, and the turns that tuck the leg follow more gently, so
    // the foot leaves the ground before it moves along it.
    const float hip = u < gait.planted ? -half + gait.sweep * u / gait.planted
                                       : half - gait.sweep * 0.5f * (1.0f - std::cos(kPi * w));
    const float tuck = std::pow(std::sin(kPi * w), 2.0f);
    return Pose{.euler = Vec3(hip, 0.0f, 0.0f) + gait.lift * tuck, .offset = gait.raise * std::sin(kPi * w)};
  });
  state.Trace(std::string(leg) + " Lower", samples, [&](float share) {
    return Pose{.euler = gait.knee * std::pow(std::sin(std::numbers::pi_v<float> * swingAt(cycleAt(share))), 2.0f)};
  });
}

void Crawl(StateMaker& state, const Gait& gait, std::initializer_list<std::string_view> busy) {
  // Each leg swings in the last quarter of its cycle: right fore, right hind, left fore, left
  // hind, a quarter cycle apart, so three feet always stand.
  constexpr std::array<float, 4> kPhase = {0.25f, 0.75f, 0.0f, 0.5f};
  for (std::size_t i = 0; i < kCrawlerLegs.size(); ++i) {
    const std::string_view leg = kCrawlerLegs[i];
    if (std::find(busy.begin(), busy.end(), leg) != busy.end()) continue;
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    Gait step = gait;
    step.phase = kPhase[i];
    step.lift.z *= side;
    step.knee.z *= side;
    Step(state, leg, step);
  }
  state.Feet(FeetOf({kCrawlerLegs[0], kCrawlerLegs[1], kCrawlerLegs[2], kCrawlerLegs[3]}));
}

}  // namespace content
