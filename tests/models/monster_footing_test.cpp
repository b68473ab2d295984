// The feet of the walking monsters meet the ground: placed on flat ground, at every moment of
// every state it stands in, nothing of it sinks into the ground, its lowest foot stands on it,
// and a foot on the ground stays put while the monster walks on at its controller's speed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "content/models/monster_models.hpp"
#include "models/monster_checks.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/animator.hpp"

namespace content {
namespace {

using platform::Animator;
using platform::GameObject;

// The joints carrying the feet of a crawler, and of a monster on two legs.
const std::vector<std::string> kCrawlerFeet = {
    "Body/Front Left Leg/Front Left Leg Lower", "Body/Front Right Leg/Front Right Leg Lower",
    "Body/Back Left Leg/Back Left Leg Lower", "Body/Back Right Leg/Back Right Leg Lower"};
const std::vector<std::string> kTwoFeet = {"Body/Left Leg/Left Leg Lower", "Body/Right Leg/Right Leg Lower"};

// A state a monster stands in, the joints whose skins reach its ground, and the speed at which
// its controller moves it forward meanwhile (world units a second, as the shipped data has it).
struct FootingCase {
  const char* name;
  GameObject& (*build)(GameObject&);
  const char* state;
  const std::vector<std::string>* feet;
  float speed = 0.0f;
  // A hop leaves the ground as it starts: its feet only must not sink.
  bool leaves = false;
};

void PrintTo(const FootingCase& footing, std::ostream* out) { *out << footing.name; }

const std::vector<FootingCase>& Footings() {
  static const std::vector<FootingCase> cases = {
      {"Monster01SwipesLeft", BuildMonster01, "crawlForwardAttack", &kCrawlerFeet, 4.0f},
      {"Monster01SwipesRight", BuildMonster01, "crawlForwardAttack 1", &kCrawlerFeet, 4.0f},
      {"Monster02Hops", BuildMonster02, "jumpBite", &kTwoFeet, 0.0f, true},
      {"Monster02Roars", BuildMonster02, "roar", &kTwoFeet},
      {"Monster03CrawlsIn", BuildMonster03, "crawlForward", &kCrawlerFeet, 1.0f},
      {"Monster03ExhalesGas", BuildMonster03, "roarExhaleGas", &kCrawlerFeet, -1.0f},
      {"Monster03BacksOut", BuildMonster03, "crawlBackwards", &kCrawlerFeet, -1.0f},
      {"Monster04Idles", BuildMonster04, "idle", &kTwoFeet},
      {"Monster04IdlesAgain", BuildMonster04, "idle 0", &kTwoFeet},
      {"Monster04Roars", BuildMonster04, "roar", &kTwoFeet},
      {"Monster04StridesLeft", BuildMonster04, "walk", &kTwoFeet, 6.0f},
      {"Monster04StridesRight", BuildMonster04, "walk 0", &kTwoFeet, 6.0f},
      {"Monster04Smashes", BuildMonster04, "attack1", &kTwoFeet},
      {"Monster04Hooks", BuildMonster04, "attack2", &kTwoFeet},
      {"Monster04Slams", BuildMonster04, "attack3", &kTwoFeet},
      {"Monster04Punches", BuildMonster04, "2HitComboAttack", &kTwoFeet},
  };
  return cases;
}

// How far above the ground the lowest foot may hang, how far below it anything may sink, and
// how far a foot may slide from where it touched down until it lifts again, in world units.
constexpr float kHover = 0.3f;
constexpr float kSink = 0.5f;
constexpr float kSlide = 1.5f;
constexpr float kStep = 1.0f / 60.0f;

// One foot: the skin it is drawn with, and the corners of its sole (its lowest points at rest).
struct Foot {
  const GameObject* skin;
  std::vector<platform::Vec3> sole;

  [[nodiscard]] const std::vector<platform::Vec3>& Points() const {
    return skin->GetComponent<platform::MeshFilter>()->GetMesh()->positions;
  }
  // The lowest world height of the skin.
  [[nodiscard]] float Lowest() const {
    float lowest = std::numeric_limits<float>::max();
    for (const platform::Vec3& p : Points()) lowest = std::min(lowest, skin->TransformPoint(p).y);
    return lowest;
  }
  // The middle of the sole in the world.
  [[nodiscard]] platform::Vec3 Sole() const {
    platform::Vec3 sum(0.0f);
    for (const platform::Vec3& p : sole) sum += skin->TransformPoint(p);
    return sum / static_cast<float>(sole.size());
  }
};

// The feet on the joints at `paths`, their soles found in the model's rest pose.
std::vector<Foot> FeetOf(const GameObject& model, const std::vector<std::string>& paths) {
  std::vector<Foot> feet;
  for (const std::string& path : paths) {
    const GameObject* skin = model.Find(path + "/Skin");
    if (skin == nullptr) {
      ADD_FAILURE() << "no skin at " << path;
      continue;
    }
    Foot foot{skin, {}};
    const float lowest = foot.Lowest();
    for (const platform::Vec3& p : foot.Points()) {
      if (skin->TransformPoint(p).y < lowest + 0.15f) foot.sole.push_back(p);
    }
    feet.push_back(std::move(foot));
  }
  return feet;
}

class MonsterFootingTest : public ::testing::TestWithParam<FootingCase> {};

TEST_P(MonsterFootingTest, ItsFeetMeetTheGroundAtEveryMomentOfTheState) {
  platform::World world;
  GameObject& model = GetParam().build(world.GetActiveScene().CreateObject("Monsters"));
  Animator& animator = *model.GetComponent<Animator>();
  // The state on its own, not blended from the pose before it.
  animator.SetCrossFade(0.0f);
  const std::vector<Foot> feet = FeetOf(model, *GetParam().feet);
  ASSERT_TRUE(animator.Play(GetParam().state));
  // Where each sole touched down, carried along with the monster; NaN while it is lifted.
  const platform::Vec3 lifted(std::numeric_limits<float>::quiet_NaN());
  std::vector<platform::Vec3> touched(feet.size(), lifted);
  float lowestFoot = std::numeric_limits<float>::max();
  float highestFoot = std::numeric_limits<float>::lowest();
  float lowestPart = std::numeric_limits<float>::max();
  float longestSlide = 0.0f;
  float lastTime = -1.0f;
  // Until the state starts over or hands over.
  while (animator.GetCurrentStateName() == GetParam().state && animator.GetStateTime() > lastTime) {
    lastTime = animator.GetStateTime();
    float lowest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < feet.size(); ++i) {
      const float height = feet[i].Lowest();
      lowest = std::min(lowest, height);
      const platform::Vec3 sole = feet[i].Sole() + platform::Vec3(0.0f, 0.0f, GetParam().speed * lastTime);
      if (height >= kHover) {
        touched[i] = lifted;
      } else if (std::isnan(touched[i].x)) {
        touched[i] = sole;
      } else {
        longestSlide =
            std::max(longestSlide, glm::length(platform::Vec2(sole.x - touched[i].x, sole.z - touched[i].z)));
      }
    }
    lowestFoot = std::min(lowestFoot, lowest);
    highestFoot = std::max(highestFoot, lowest);
    lowestPart = std::min(lowestPart, test_support::HeightSpan(model).x);
    animator.Advance(kStep);
  }
  EXPECT_GE(lowestPart, -kSink) << "a part sinks into the ground";
  EXPECT_GE(lowestFoot, -kSink) << "a foot sinks into the ground";
  if (!GetParam().leaves) {
    EXPECT_LE(highestFoot, kHover) << "every foot leaves the ground at once";
    EXPECT_LE(longestSlide, kSlide) << "a foot on the ground slides";
  }
}

INSTANTIATE_TEST_SUITE_P(Models, MonsterFootingTest, ::testing::ValuesIn(Footings()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace content
