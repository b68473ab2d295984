#include "content/city_framing.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/flight_anchor.hpp"

namespace content {
namespace {

using platform::Vec3;

// Steepest and flattest looks tried, and the step between them, degrees.
constexpr float kFlattest = 10.0f;
constexpr float kSteepest = 50.0f;
constexpr float kPitchStep = 2.0f;
// Halvings of each search: far finer than a pixel.
constexpr int kHalvings = 24;

// What a pose shows: the screen box of every building corner, and the screen height of the
// bombers' lane over the middle of the city.
struct Extent {
  float left = 0.0f;
  float right = 0.0f;
  float low = 0.0f;
  float high = 0.0f;
  float lane = 0.0f;
};

struct Pose {
  float pitch = 0.0f;     // radians below the horizon
  float distance = 0.0f;  // from the looked-at point
  float lift = 0.0f;      // height of the looked-at point
};

class Framer {
 public:
  Framer(const CityLayout& city, float fieldOfView, float aspect, float lane) : m_aspect(aspect) {
    m_tan = std::tan(glm::radians(0.5f * fieldOfView));
    platform::Bounds all = city.buildings.empty() ? platform::Bounds{kCityCentre, Vec3(1.0f)} : city.buildings.front().GetBounds();
    for (const BuildingLayout& building : city.buildings) {
      const platform::Bounds box = building.GetBounds();
      all.Encapsulate(box);
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        m_corners.push_back(box.center + sign * box.extents);
      }
    }
    if (m_corners.empty()) m_corners = {all.Min(), all.Max()};
    m_middle = {all.center.x, 0.0f, all.center.z};
    m_height = all.Max().y;
    m_lane = m_height + lane;
  }

  [[nodiscard]] float Height() const { return m_height; }
  // A camera under the lane would see a plane in it rise to the top edge as it comes past.
  [[nodiscard]] bool Overlooks(const Pose& pose) const { return Eye(pose).y > m_lane; }

  [[nodiscard]] Vec3 Target(const Pose& pose) const { return m_middle + Vec3(0.0f, pose.lift, 0.0f); }
  [[nodiscard]] Vec3 Eye(const Pose& pose) const {
    return Target(pose) - pose.distance * Vec3(0.0f, -std::sin(pose.pitch), std::cos(pose.pitch));
  }

  [[nodiscard]] Extent Measure(const Pose& pose) const {
    Extent e{1e9f, -1e9f, 1e9f, -1e9f, 0.0f};
    for (const Vec3& corner : m_corners) {
      const platform::Vec2 seen = Seen(pose, corner);
      e = {std::min(e.left, seen.x), std::max(e.right, seen.x), std::min(e.low, seen.y), std::max(e.high, seen.y), 0.0f};
    }
    e.lane = Seen(pose, m_middle + Vec3(0.0f, m_lane, 0.0f)).y;
    return e;
  }

  // Raises or lowers the looked-at point until the buildings sit in the middle of the band, or, if
  // they are taller than it, stand on its bottom.
  void Centre(Pose& pose, const FramingBand& band) const {
    const float middle = 0.5f * (band.bottom + band.top);
    float lo = -m_height;
    float hi = 2.0f * m_height + pose.distance;
    for (int i = 0; i < kHalvings; ++i) {
      pose.lift = 0.5f * (lo + hi);
      const Extent e = Measure(pose);
      // Looking higher moves the city down the screen.
      const bool high = e.high - e.low <= band.top - band.bottom ? 0.5f * (e.low + e.high) > middle : e.low > band.bottom;
      (high ? lo : hi) = pose.lift;
    }
  }

  // The lane over the middle is held under the crown too: a plane over its target there shows
  // under the counters, and the run it flies on past the target only a little higher.
  [[nodiscard]] static bool Fits(const Extent& e, const FramingBand& band) {
    return e.high - e.low <= band.crown - band.bottom && std::max(-e.left, e.right) <= band.side && e.lane <= band.crown;
  }

 private:
  // Where `point` shows from `pose`, in GL's -1..1 units.
  [[nodiscard]] platform::Vec2 Seen(const Pose& pose, Vec3 point) const {
    const Vec3 forward{0.0f, -std::sin(pose.pitch), std::cos(pose.pitch)};
    const Vec3 up{0.0f, std::cos(pose.pitch), std::sin(pose.pitch)};
    const Vec3 d = point - Eye(pose);
    const float depth = std::max(glm::dot(d, forward), 1e-3f);
    return {d.x / (depth * m_tan * m_aspect), glm::dot(d, up) / (depth * m_tan)};
  }

  std::vector<Vec3> m_corners;
  Vec3 m_middle{0.0f};
  float m_height = 0.0f;
  float m_lane = 0.0f;
  float m_tan = 1.0f;
  float m_aspect = 1.0f;
};

}  // namespace

city::CameraView FrameCity(const CityLayout& city, float fieldOfView, float aspect, const FramingBand& band) {
  const Framer framer(city, fieldOfView, aspect, band.lane);
  Pose best;
  float bestFill = -1.0f;
  for (float degrees = kFlattest; degrees <= kSteepest; degrees += kPitchStep) {
    // The nearest distance at which the buildings still fit the band, centred in it.
    Pose pose{glm::radians(degrees), 0.0f, 0.0f};
    float near = 1.0f;
    float far = 40.0f * std::max(framer.Height(), 10.0f);
    for (int i = 0; i < kHalvings; ++i) {
      pose.distance = 0.5f * (near + far);
      framer.Centre(pose, band);
      (Framer::Fits(framer.Measure(pose), band) ? far : near) = pose.distance;
    }
    pose.distance = far;
    framer.Centre(pose, band);
    if (!framer.Overlooks(pose)) continue;
    // The look that covers most of the band wins; rising past it up to the counter gains nothing.
    const Extent e = framer.Measure(pose);
    const float fill = std::min(e.high - e.low, band.top - band.bottom) * (e.right - e.left);
    if (fill > bestFill) {
      bestFill = fill;
      best = pose;
    }
  }
  city::CameraView view{framer.Eye(best), framer.Target(best)};
  view.anchor = PlaceAnchor(city, view, fieldOfView, aspect);
  return view;
}

}  // namespace content
