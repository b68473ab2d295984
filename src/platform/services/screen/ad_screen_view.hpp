#pragma once
// What the local advertising service shows: a full-screen advertisement card (interstitial,
// rewarded video with its countdown, app-open) whose picture the player can press, or the
// privacy-options form, each with its close control, and the banner strip under the top-right
// corner. It draws above every other canvas.

#include "platform/core/behaviour.hpp"

namespace platform {

class AdService;
class GameObject;
class Text;
class World;

class AdScreenView final : public Copyable<AdScreenView, Behaviour> {
 public:
  /// Draw order of the view's canvas: above the game's.
  static constexpr int kSortOrder = 1000;

  /// Adds the view to `world`'s persistent scene, showing `service`.
  static AdScreenView& Install(World& world, AdService& service);

 protected:
  /// Builds the screen's elements.
  void OnCreate() override;
  /// Shows what the service has on screen.
  void OnUpdate() override;

 private:
  AdService* m_service = nullptr;
  GameObject* m_fullScreen = nullptr;
  GameObject* m_art = nullptr;
  GameObject* m_banner = nullptr;
  Text* m_title = nullptr;
  Text* m_body = nullptr;
  Text* m_countdown = nullptr;
  Text* m_close = nullptr;
};

}  // namespace platform
