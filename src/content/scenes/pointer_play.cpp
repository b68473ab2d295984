/*
 * Drives the game by queueing pointer events at the pixels where things are drawn. The sequences
 * press and then wait, and those that arm a trap or enter the level first run CloseAdvertisement,
 * so that the press is not taken by an advertisement. The building helpers go from an index in the
 * playing map's list to a world point, and through the main camera to a pixel fit for PressAt.
 * They read the map control's singleton at each call, so it must exist by then.
 */
#include "content/scenes/pointer_play.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "city/building_control.hpp"
#include "city/map_control.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_combiner.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/ui/ui_point.hpp"
#include "progress/shop_control.hpp"
#include "progress/trap_bar_view.hpp"
#include "shell/loading.hpp"
#include "traps/select_trap.hpp"
#include "traps/trap_frame.hpp"

namespace content {
namespace {

// Seconds for the level's map to load and settle after the play button.
constexpr double kSettleSeconds = 1.5;

}  // namespace

// No loading object, or one no longer kept, counts as panels down; the two panels are looked at
// only past those tests.
bool LoadingPanelsUp() {
  const shell::Loading* loading = shell::Loading::ins;
  return loading != nullptr && loading->IsKept() &&
         (loading->_DisclaimerBG->IsActiveSelf() || loading->_LoadingBG->IsActiveSelf());
}

// Press and release are queued together at one pixel, so no movement comes between them.
void PressAt(platform::World& world, platform::Vec2 pixel) {
  auto& input = *world.GetSystem<platform::Input>();
  input.Push({platform::InputEvent::Kind::kPointerDown, pixel});
  input.Push({platform::InputEvent::Kind::kPointerUp, pixel});
}

// The close control is looked up by path and used at once, so call this only while that screen
// exists.
void PressAdClose(platform::World& world) {
  PressAt(world, platform::ScreenPointOf(*world.GetPersistentScene().Find("Ad Screen/Full Screen/Card/Close")));
}

platform::Sequence CloseAdvertisement(platform::World& world) {
  const platform::AdService* ads = world.GetSystem<platform::AdService>();
  if (ads == nullptr) co_return;
  const platform::AdScreenKind kind = ads->GetScreen();
  if (kind != platform::AdScreenKind::kInterstitial && kind != platform::AdScreenKind::kAppOpen) co_return;
  platform::Log::Info("closing an advertisement");
  PressAdClose(world);
  // Two frames give the queued press time to be handled before the caller presses anything else.
  co_await platform::NextFrame();
  co_await platform::NextFrame();
}

platform::Sequence ArmTrap(platform::Behaviour& owner, const traps::TrapFrame& trap, double look) {
  const traps::SelectUI& family = traps::SelectTrap::ins->_UI[static_cast<std::size_t>(trap._Type)];
  for (platform::GameObject* button : {family.type, family.traps[static_cast<std::size_t>(trap._ID)]}) {
    // Run before both presses, since an advertisement may come up during the look that follows the
    // tab.
    co_await owner.StartSequence(CloseAdvertisement(owner.GetWorld()));
    PressAt(owner.GetWorld(), platform::ScreenPointOf(*button));
    co_await platform::Wait(look);
  }
}

// Stops at the first refusal: traps granted before it keep their grant, and the bar is not
// refreshed.
const traps::TrapFrame* UnlockForSession(const std::vector<traps::TrapFrame*>& traps) {
  progress::ShopControl& shop = *progress::ShopControl::ins;
  for (const traps::TrapFrame* trap : traps) {
    if (!shop.GrantTrap(trap->_Type, trap->_ID)) return trap;
  }
  if (progress::TrapBarView::link != nullptr) progress::TrapBarView::link->UpdateTraps();
  return nullptr;
}

platform::Sequence EnterLevel(platform::Behaviour& owner) {
  co_await owner.StartSequence(CloseAdvertisement(owner.GetWorld()));
  const platform::GameObject* play = owner.GetGameObject().GetScene().Find("Canvas/Home UI/Play");
  if (play == nullptr || !play->IsActiveInHierarchy()) co_return;
  PressAt(owner.GetWorld(), platform::ScreenPointOf(*play));
  co_await platform::Wait(kSettleSeconds);
}

const std::vector<city::BuildingControl*>& BuildingsInPlay() {
  const city::MapControl& maps = *city::MapControl::ins;
  return maps._Building[static_cast<std::size_t>(maps._MapPlaying)].building;
}

namespace {

// The index wraps: with 12 buildings, 1000 gives 1000 % 12 = 4. The list must not be empty, as the
// remainder would then divide by zero.
platform::Vec3 BuildingFoot(int index) {
  const std::vector<city::BuildingControl*>& buildings = BuildingsInPlay();
  return buildings[static_cast<std::size_t>(index) % buildings.size()]->GetGameObject().GetPosition();
}

platform::Vec2 ScreenOf(platform::World& world, platform::Vec3 point) {
  const platform::Vec3 screen = platform::Camera::GetMain(world)->WorldToScreenPoint(point);
  return {screen.x, screen.y};
}

}  // namespace

int NearBuilding(platform::World& world, int rank) {
  const platform::Vec3 eye = platform::Camera::GetMain(world)->GetGameObject().GetPosition();
  std::vector<int> order(BuildingsInPlay().size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [eye](int a, int b) {
    return glm::length(BuildingFoot(a) - eye) < glm::length(BuildingFoot(b) - eye);
  });
  // The rank wraps too: with 5 buildings, rank 7 gives 7 % 5 = 2, the third nearest. An empty list
  // gives 0, which is then no index to pass on.
  return order.empty() ? 0 : order[static_cast<std::size_t>(rank) % order.size()];
}

platform::Vec2 BuildingPoint(platform::World& world, int index, float height) {
  return ScreenOf(world, BuildingFoot(index) + platform::Vec3(0.0f, height, 0.0f));
}

platform::Vec2 RoofPoint(platform::World& world, int index) {
  const std::vector<city::BuildingControl*>& buildings = BuildingsInPlay();
  const city::BuildingControl& building = *buildings[static_cast<std::size_t>(index) % buildings.size()];
  // The intact building is drawn as one mesh: the top of its box is the roof.
  const float roof = building._MeshJoiner->GetGameObject().GetComponent<platform::MeshRenderer>()->GetBounds().Max().y;
  // The foot gives x and z and the box only the height, so parts that stick out to one side do not
  // shift the point.
  const platform::Vec3 foot = BuildingFoot(index);
  return ScreenOf(world, {foot.x, roof, foot.z});
}

}  // namespace content
