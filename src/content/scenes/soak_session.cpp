/*
 * Plays the game without end through random input. Play waits out the loading panels, unlocks the
 * traps and then takes them in turn: each round enters the level if the home screen is up, clears
 * the way to the trap bar, arms one trap and makes a few random acts. Random choices come from
 * m_random, and counts, armed traps and an unlocking error go into m_figures, which must be set
 * before the start. Presses go through the pointer helpers, so they land on whatever is on top at
 * that moment.
 */
#include "content/scenes/soak_session.hpp"

#include <vector>

#include "content/scenes/pointer_play.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_control.hpp"
#include "platform/ui/ui_point.hpp"
#include "platform/ui/ui_system.hpp"
#include "shell/time_control.hpp"
#include "traps/select_trap.hpp"
#include "traps/trap_frame.hpp"

namespace content {
namespace {

// Random acts after each trap is armed, and the pause after each act (seconds).
constexpr int kLeastActs = 3;
constexpr int kMostActs = 9;
constexpr float kLeastPause = 0.1f;
constexpr float kMostPause = 0.8f;
// A look at the armed bar, and how long a drag is held.
constexpr double kLook = 0.3;
constexpr double kDragSeconds = 1.0;
// The picture the presses land in.
constexpr platform::Vec2 kScreen{1280.0f, 720.0f};

// Tries for the family tabs to be seen again before a trap is armed.
constexpr int kMostTriesForTabs = 40;

// Whether a press on `object` reaches it: shown and not covered by a panel.
bool Seen(const platform::World& world, const platform::GameObject* object) {
  if (object == nullptr || !object->IsActiveInHierarchy()) return false;
  // The topmost control at the object's own screen point must be the object itself; a child
  // control drawn over that point makes it count as covered.
  const platform::UiControl* top = world.GetSystem<platform::UiSystem>()->GetControlAt(platform::ScreenPointOf(*object));
  return top != nullptr && &top->GetGameObject() == object;
}

// Walks the tree depth first and leaves out an inactive object with all below it, as nothing there
// can be shown.
void CollectSeenButtons(const platform::World& world, platform::GameObject& object, std::vector<platform::GameObject*>& out) {
  if (!object.IsActiveInHierarchy()) return;
  if (object.GetComponent<platform::Button>() != nullptr && Seen(world, &object)) out.push_back(&object);
  for (std::size_t i = 0; i < object.GetChildCount(); ++i) CollectSeenButtons(world, *object.GetChild(i), out);
}

}  // namespace

void SoakSession::OnStart() { StartSequence(Play()); }

bool SoakSession::PressAnyButton() {
  std::vector<platform::GameObject*> buttons;
  for (platform::Scene* scene : {&GetWorld().GetActiveScene(), &GetWorld().GetPersistentScene()}) {
    for (std::size_t i = 0; i < scene->GetRootCount(); ++i) CollectSeenButtons(GetWorld(), *scene->GetRoot(i), buttons);
  }
  if (buttons.empty()) return false;
  // Range leaves out its upper bound, so the size itself is never drawn as an index.
  PressAt(GetWorld(), platform::ScreenPointOf(*buttons[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(buttons.size())))]));
  return true;
}

// Measured in unscaled time, so a pause or slow motion set off by a random press does not stretch
// the rest.
platform::Sequence SoakSession::Rest(double seconds) {
  const platform::Clock& clock = GetWorld().GetClock();
  const double start = clock.GetUnscaledTime();
  while (clock.GetUnscaledTime() - start < seconds) co_await platform::NextFrame();
}

platform::Sequence SoakSession::ShowTabs() {
  const traps::SelectTrap& bar = *traps::SelectTrap::ins;
  if (bar._UI.empty()) co_return;
  const platform::GameObject* tab = bar._UI.front().type;
  // Whatever covers the bar (a result card, a panel, the home screen) is pressed through as a
  // player would, one button seen at a time, until the tabs can be seen.
  for (int tries = 0; tries < kMostTriesForTabs && !Seen(GetWorld(), tab); ++tries) {
    // The back control comes first, then the expand button if the tabs are folded away; only when
    // neither helps is some other button pressed.
    if (Seen(GetWorld(), bar._ControlTrap[traps::kControlBack])) {
      PressAt(GetWorld(), platform::ScreenPointOf(*bar._ControlTrap[traps::kControlBack]));
    } else if (!tab->IsActiveInHierarchy() && Seen(GetWorld(), bar._ExpandButton)) {
      PressAt(GetWorld(), platform::ScreenPointOf(*bar._ExpandButton));
    } else {
      // Does no more than close an advertisement when the home screen is not up, so a button is
      // pressed afterwards in either case.
      co_await StartSequence(EnterLevel(*this));
      // With no button in sight another try would change nothing, so the search ends before its 40
      // tries.
      if (!PressAnyButton()) break;
    }
    co_await StartSequence(Rest(kLook));
  }
}

platform::Sequence SoakSession::Act() {
  ++m_figures->presses;
  platform::Input& input = *GetWorld().GetSystem<platform::Input>();
  // Of 20 equal draws, 9 press a building, 4 a button, 3 a random spot, 3 drag and 1 taps a key.
  // With no buildings, the first 9 go to the button case, making it 13.
  const int pick = m_random.Range(0, 20);
  if (pick < 9 && !BuildingsInPlay().empty()) {
    PressAt(GetWorld(), BuildingPoint(GetWorld(), m_random.Range(0, 1000), m_random.Range(2.0f, 40.0f)));
  } else if (pick < 13) {
    if (!PressAnyButton()) PressAt(GetWorld(), {m_random.Range(0.0f, kScreen.x), m_random.Range(0.0f, kScreen.y)});
  } else if (pick < 16) {
    PressAt(GetWorld(), {m_random.Range(0.0f, kScreen.x), m_random.Range(0.0f, kScreen.y)});
  } else if (pick < 19) {
    const platform::Vec2 from{m_random.Range(0.0f, kScreen.x), m_random.Range(0.0f, kScreen.y)};
    const platform::Vec2 to{m_random.Range(0.0f, kScreen.x), m_random.Range(0.0f, kScreen.y)};
    input.Push({platform::InputEvent::Kind::kPointerDown, from});
    const double start = GetWorld().GetClock().GetUnscaledTime();
    for (double held = 0.0; held < kDragSeconds; held = GetWorld().GetClock().GetUnscaledTime() - start) {
      co_await platform::NextFrame();
      // The pointer goes along the line by the share of time held: 0.5 s of 1 s is halfway. The
      // first move still lies at the start, as held is updated only after it.
      input.Push({platform::InputEvent::Kind::kPointerMove, from + (to - from) * static_cast<float>(held / kDragSeconds)});
    }
    // The loop ends without a move to the far end, so the release carries that point.
    input.Push({platform::InputEvent::Kind::kPointerUp, to});
  } else {
    const platform::Key key = m_random.Range(0, 2) == 0 ? platform::Key::kD : platform::Key::kF;
    input.Push({platform::InputEvent::Kind::kKeyDown, platform::Vec2(0.0f), key});
    co_await platform::NextFrame();
    // The key is released a frame after it goes down, so the two events do not fall in the same
    // frame.
    input.Push({platform::InputEvent::Kind::kKeyUp, platform::Vec2(0.0f), key});
  }
  co_await StartSequence(Rest(m_random.Range(kLeastPause, kMostPause)));
}

platform::Sequence SoakSession::Play() {
  while (LoadingPanelsUp()) co_await platform::NextFrame();
  std::vector<traps::TrapFrame*> traps = traps::SelectTrap::ins->GetTraps();
  m_figures->traps = static_cast<int>(traps.size());
  if (const traps::TrapFrame* refused = UnlockForSession(traps)) {
    m_figures->error = "the soak could not unlock " + std::string(refused->GetTrapName());
    // One refusal drops the whole list: the rounds go on with random acts alone, while the trap
    // count noted above stays.
    traps.clear();
  }
  for (std::size_t next = 0;; ++next) {
    // Random acts may leave the game paused or slowed, so each round first sets it back to normal
    // speed.
    if (shell::TimeControl* time = shell::TimeControl::ins) {
      if (time->IsPaused()) time->SwitchPause();
      if (time->IsSlow()) time->SwitchSlowMotion();
    }
    co_await StartSequence(EnterLevel(*this));
    if (!traps.empty()) {
      // Rounds wrap over the list: with 12 traps, round 12 arms trap 0 again.
      traps::TrapFrame& trap = *traps[next % traps.size()];
      co_await StartSequence(ShowTabs());
      co_await StartSequence(ArmTrap(*this, trap, kLook));
      // A press can miss, so the trap is asked whether it is armed. The set takes each name once,
      // which keeps later rounds from logging it again.
      if (trap.IsArmed() && m_figures->armed.insert(std::string(trap.GetTrapName())).second)
        platform::Log::Info("soak: armed " + std::string(trap.GetTrapName()));
    }
    // The upper bound is left out of the draw, hence the + 1: Range(3, 10) gives 3 to 9 acts.
    for (int act = m_random.Range(kLeastActs, kMostActs + 1); act > 0; --act) co_await StartSequence(Act());
  }
}

}  // namespace content
