/*
 * Fills a world with the engine systems in a fixed order, handing the saves and the ad service on
 * by reference to the systems installed after them, and returns the presentation to the caller.
 */
#include "content/scenes/game_systems.hpp"

#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/screen/ad_screen_view.hpp"

namespace content {

std::unique_ptr<platform::Presentation> InstallGameSystems(platform::World& world, std::unique_ptr<platform::Storage> storage,
                                                           const platform::PresentationSettings& look) {
  platform::Storage& saves = world.AddSystem(std::move(storage));
  world.AddSystem<platform::Analytics>(saves, world.GetClock());
  world.AddSystem<platform::LocalNotifications>(saves, world.GetClock());
  platform::AdService& ads = world.AddSystem<platform::AdService>(world.GetClock());
  std::unique_ptr<platform::Presentation> presentation = platform::Presentation::Install(world, look);
  // A failed presentation ends the set-up here: the systems added above stay in the world, but the
  // advertisement screen and physics are not installed.
  if (presentation == nullptr) return nullptr;
  platform::AdScreenView::Install(world, ads);
  world.AddSystem<platform::PhysicsWorld>(world);
  return presentation;
}

}  // namespace content
