#pragma once
// What the local advertising service shows: a full-screen advertisement card (interstitial,
// rewarded video with its countdown, app-open) whose picture the player can press, or the
// privacy-options form, each with its close control, above every other canvas; and the banner,
// a house advertisement in the bottom-right corner on a canvas of its own under the game's, so
// that no panel of the game is ever drawn over by it.

#include "platform/core/behaviour.hpp"

namespace platform {

class AdService;
class GameObject;
class Image;
class Text;
class World;

class AdScreenView final : public Copyable<AdScreenView, Behaviour> {
 public:
  /// Draw order of the view's canvas: above the game's.
  static constexpr int kSortOrder = 1000;
  /// Draw order of the banner's canvas: above the city, under every canvas of the game.
  static constexpr int kBannerSortOrder = -100;

  /// Adds the view to `world`'s persistent scene, showing `service`.
  static AdScreenView& Install(World& world, AdService& service);

 protected:
  /// Builds the screen's elements.
  void OnCreate() override;
  /// Shows what the service has on screen.
  void OnUpdate() override;

 private:
  /// Puts the service's current house advertisement on the banner.
  void ShowBannerAd();

  AdService* m_service = nullptr;
  GameObject* m_fullScreen = nullptr;
  GameObject* m_art = nullptr;
  GameObject* m_banner = nullptr;
  Image* m_bannerTile = nullptr;
  Text* m_bannerInitial = nullptr;
  Text* m_bannerTitle = nullptr;
  Text* m_bannerLine = nullptr;
  Text* m_title = nullptr;
  Text* m_body = nullptr;
  Text* m_countdown = nullptr;
  Text* m_close = nullptr;
};

}  // namespace platform
