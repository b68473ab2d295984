#include "content/scenes/tour_session.hpp"

#include <algorithm>
#include <string_view>

#include "content/scenes/pointer_play.hpp"
#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "city/fragment_control.hpp"
#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/ui/ui_point.hpp"
#include "progress/summary_counter.hpp"
#include "traps/select_trap.hpp"
#include "traps/trap_frame.hpp"

namespace content {
namespace {

// Seconds for a map load and for a look at the armed bar.
constexpr double kSettle = 1.5;
constexpr double kLook = 0.5;
// A trap plays at least this long (a bomber's flight in, its run and its bombs' fall), and is
// over once the city has been still this long.
constexpr double kLeastSeconds = 10.0;
constexpr double kStillSeconds = 2.0;
// A held trap is held this long, dragged across the street.
constexpr double kHoldSeconds = 2.0;
// The tap aims this high up the building.
constexpr float kAimHeight = 20.0f;

/// How a player fires a trap: a tap on the city, or the finger held down and dragged across it,
/// or, for a steerable trap, a tap that launches it and then the control panel: the stick pushed
/// round a square, both skills, and the way back to the bar. A trap with a fire button is tapped
/// onto a few buildings, then set off with its button.
enum class Gesture : std::uint8_t { kTap, kHoldAndDrag, kSteer };
// Buildings a trap with a fire button is placed on before the button is pressed.
constexpr int kPlacedBeforeButton = 3;
// A steerable trap is given this long to come down, then steered along each side of the square
// this long, and each skill this long to work.
constexpr double kLandSeconds = 3.0;
constexpr double kSideSeconds = 1.5;
constexpr double kSkillSeconds = 2.5;
// The square the stick is pushed round at three quarters of its reach: right, down, left, and up
// last, so that the trap ends facing into the city for its skills.
constexpr platform::Vec2 kSquare[] = {{0.75f, 0.0f}, {0.0f, -0.75f}, {-0.75f, 0.0f}, {0.0f, 0.75f}};

/// Where a tap on the city lands: part way up the front tower, or on its roof, for a trap whose
/// bomb bursts above the point it is dropped on and fans its bomblets out over what lies below.
enum class Aim : std::uint8_t { kFacade, kRoof };

/// How the tour plays one trap: its gesture and where its taps land.
struct TrapPlay {
  std::string_view name;
  Gesture gesture;
  Aim aim;
};

constexpr TrapPlay kPlays[] = {
    {"LazeControl", Gesture::kHoldAndDrag, Aim::kFacade},
    {"BlackHoleControl", Gesture::kHoldAndDrag, Aim::kFacade},
    {"Monster04", Gesture::kSteer, Aim::kFacade},
    {"Monster05", Gesture::kSteer, Aim::kFacade},
    {"UFO", Gesture::kSteer, Aim::kFacade},
    {"DropClusterBomb", Gesture::kTap, Aim::kRoof},
    {"AttachedClusterBomb", Gesture::kTap, Aim::kRoof},
};

TrapPlay PlayOf(std::string_view name) {
  for (const TrapPlay& entry : kPlays) {
    if (entry.name == name) return entry;
  }
  return {name, Gesture::kTap, Aim::kFacade};
}

double Percentile99(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto at = static_cast<std::ptrdiff_t>((values.size() - 1) * 99 / 100);
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[static_cast<std::size_t>(at)];
}

}  // namespace

void TourSession::OnStart() { StartSequence(Play()); }

void TourSession::OnUpdate() {
  const double now = GetWorld().GetClock().GetRealtime();
  if (m_lastRealtime >= 0.0) m_frameMs.push_back((now - m_lastRealtime) * 1000.0);
  m_lastRealtime = now;
}

void TourSession::Say(const std::string& step) const {
  // The frame number lets a screenshot be taken at any step of the tour.
  platform::Log::Info("tour: frame " + std::to_string(GetWorld().GetClock().GetFrameCount()) + ": " + step);
}

std::vector<traps::TrapFrame*> TourSession::TrapsToPlay() {
  std::vector<traps::TrapFrame*> built = traps::SelectTrap::ins->GetTraps();
  std::sort(built.begin(), built.end(), [](const traps::TrapFrame* a, const traps::TrapFrame* b) {
    return std::pair(a->_Type, a->_ID) < std::pair(b->_Type, b->_ID);
  });
  if (m_names.empty()) return built;
  std::vector<traps::TrapFrame*> asked;
  for (const std::string& name : m_names) {
    const auto it = std::find_if(built.begin(), built.end(), [&name](const traps::TrapFrame* trap) { return trap->GetTrapName() == name; });
    if (it == built.end()) {
      m_figures->error = "--tour: '" + name + "' is not built yet";
      return {};
    }
    asked.push_back(*it);
  }
  return asked;
}

void TourSession::GatherFragments() {
  m_fragments.clear();
  for (const city::BuildingControl* building : BuildingsInPlay()) {
    for (const city::FloorControl* floor : building->_FloorControl) {
      for (const platform::GameObject* fragment : floor->_Fragments) {
        if (const auto* record = fragment->GetComponent<city::FragmentControl>()) m_fragments.push_back(record);
      }
    }
  }
}

int TourSession::LooseFragments() const {
  return static_cast<int>(std::count_if(m_fragments.begin(), m_fragments.end(), [](const city::FragmentControl* record) {
    return record->status != city::FragmentStatus::kInFloor;
  }));
}

void TourSession::Push(platform::InputEvent::Kind kind, platform::Vec2 pixel) const {
  GetWorld().GetSystem<platform::Input>()->Push({kind, pixel});
}

platform::Sequence TourSession::Fire(const traps::TrapFrame& trap) {
  // The towers nearest the camera: the front of the city, in full view of the player.
  const int front = NearBuilding(GetWorld(), 0);
  if (platform::GameObject* button = trap.GetFireButton()) {
    for (int k = 0; k < kPlacedBeforeButton; ++k) {
      PressAt(GetWorld(), BuildingPoint(GetWorld(), NearBuilding(GetWorld(), k), kAimHeight));
      co_await platform::Wait(kLook);
    }
    PressAt(GetWorld(), platform::ScreenPointOf(*button));
    co_return;
  }
  const TrapPlay play = PlayOf(trap.GetTrapName());
  const Gesture gesture = play.gesture;
  if (gesture == Gesture::kTap) {
    PressAt(GetWorld(), play.aim == Aim::kRoof ? RoofPoint(GetWorld(), front) : BuildingPoint(GetWorld(), front, kAimHeight));
    co_return;
  }
  if (gesture == Gesture::kSteer) {
    // Launched onto the front tower, where the player sees it land and steers it from there
    // (the street in front lies under the open trap panel).
    PressAt(GetWorld(), BuildingPoint(GetWorld(), front, kAimHeight));
    co_await StartSequence(Steer());
    co_return;
  }
  // Down on one building, dragged across its neighbours, lifted at the last.
  const platform::Vec2 from = BuildingPoint(GetWorld(), NearBuilding(GetWorld(), 1), kAimHeight);
  const platform::Vec2 to = BuildingPoint(GetWorld(), NearBuilding(GetWorld(), 2), kAimHeight);
  Push(platform::InputEvent::Kind::kPointerDown, from);
  const double start = GetWorld().GetClock().GetTime();
  for (double held = 0.0; held < kHoldSeconds; held = GetWorld().GetClock().GetTime() - start) {
    co_await platform::NextFrame();
    Push(platform::InputEvent::Kind::kPointerMove, from + (to - from) * static_cast<float>(held / kHoldSeconds));
  }
  Push(platform::InputEvent::Kind::kPointerUp, to);
}

platform::Sequence TourSession::Steer() {
  co_await platform::Wait(kLandSeconds);
  const traps::SelectTrap& bar = *traps::SelectTrap::ins;
  const platform::GameObject& stick = *bar._ControlTrap[traps::kControlStick];
  const platform::Vec2 centre = platform::ScreenPointOf(stick);
  const float reach = stick.GetComponent<platform::UiRect>()->GetCanvasRect().Size().x * 0.5f * platform::CanvasScaleOf(stick);
  Push(platform::InputEvent::Kind::kPointerDown, centre);
  for (const platform::Vec2 side : kSquare) {
    co_await platform::NextFrame();
    Push(platform::InputEvent::Kind::kPointerMove, centre + side * reach);
    co_await platform::Wait(kSideSeconds);
  }
  Push(platform::InputEvent::Kind::kPointerUp, centre);
  for (const std::size_t skill : {traps::kControlSkill0, traps::kControlSkill1}) {
    co_await platform::NextFrame();
    PressAt(GetWorld(), platform::ScreenPointOf(*bar._ControlTrap[skill]));
    co_await platform::Wait(kSkillSeconds);
  }
  PressAt(GetWorld(), platform::ScreenPointOf(*bar._ControlTrap[traps::kControlBack]));
}

platform::Sequence TourSession::WaitUntilOver(double startedAt) {
  const platform::Clock& clock = GetWorld().GetClock();
  int lastLoose = -1;
  float lastFloors = -1.0f;
  double stillSince = clock.GetTime();
  while (clock.GetTime() - startedAt < kMostSeconds) {
    co_await platform::NextFrame();
    const int loose = LooseFragments();
    const float floors = city::Summary::ins->_Amount[static_cast<std::size_t>(progress::SummaryKind::kFloorsDestroyed)];
    if (loose != lastLoose || floors != lastFloors) stillSince = clock.GetTime();
    lastLoose = loose;
    lastFloors = floors;
    const bool longEnough = clock.GetTime() - startedAt >= kLeastSeconds;
    if (longEnough && clock.GetTime() - stillSince >= kStillSeconds) co_return;
  }
}

platform::Sequence TourSession::PlayTrap(traps::TrapFrame& trap) {
  city::MapControl::ins->LoadMap(m_map);
  GatherFragments();
  co_await platform::Wait(kSettle);
  co_await StartSequence(ArmTrap(*this, trap, kLook));
  const std::string name(trap.GetTrapName());
  const int usesBefore = trap.GetUseCount();
  m_frameMs.clear();
  Say(name);
  const double startedAt = GetWorld().GetClock().GetTime();
  co_await StartSequence(Fire(trap));
  co_await StartSequence(WaitUntilOver(startedAt));
  m_figures->traps.push_back({name,
                              static_cast<int>(city::Summary::ins->_Amount[static_cast<std::size_t>(progress::SummaryKind::kFloorsDestroyed)]),
                              LooseFragments(), trap.GetUseCount() - usesBefore, Percentile99(m_frameMs)});
}

platform::Sequence TourSession::Play() {
  while (LoadingPanelsUp()) co_await platform::NextFrame();
  const auto maps = static_cast<int>(city::MapControl::ins->_Building.size());
  if (m_map >= maps) m_figures->error = "--map " + std::to_string(m_map) + ": the game has maps 0 to " + std::to_string(maps - 1);
  const std::vector<traps::TrapFrame*> traps = m_figures->error.empty() ? TrapsToPlay() : std::vector<traps::TrapFrame*>{};
  if (!m_figures->error.empty()) {
    GetWorld().Quit();
    co_return;
  }
  // Every trap is the player's for the tour, the ones not on its list too, so the bar reads as a
  // player's who owns them all: the tour's own data folder keeps the grants.
  if (const traps::TrapFrame* refused = UnlockForSession(traps::SelectTrap::ins->GetTraps())) {
    m_figures->error = "the tour could not unlock " + std::string(refused->GetTrapName());
    GetWorld().Quit();
    co_return;
  }
  co_await StartSequence(EnterLevel(*this));
  for (traps::TrapFrame* trap : traps) co_await StartSequence(PlayTrap(*trap));
  m_figures->finished = true;
  GetWorld().Quit();
}

}  // namespace content
