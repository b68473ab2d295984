#pragma once
// What the local advertising service shows: a full-screen advertisement card (interstitial,
// rewarded video with its countdown, app-open) with one of the game's own advertisements on it
// (its picture, title, line and a button that says what pressing it does), or the
// privacy-options form, each with its close control, above every other canvas; and the banner,
// a house advertisement in the bottom-right corner on a canvas of its own under the game's, so
// that no panel of the game is ever drawn over by it.

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace platform {

class AdService;
class GameObject;
class Image;
class Text;
class World;
struct HouseAd;

class AdScreenView final : public Copyable<AdScreenView, Behaviour> {
 public:
  /// Draw order of the view's canvas: above the game's.
  static constexpr int kSortOrder = 1000;
  /// Draw order of the banner's canvas: above the city, under every canvas of the game.
  static constexpr int kBannerSortOrder = -100;
  /// The banner's size and its gap from the bottom-right corner, in its canvas's units (1280 x 720).
  static constexpr Vec2 kBannerSize{270.0f, 64.0f};
  static constexpr Vec2 kBannerMargin{10.0f, 10.0f};

  /// Adds the view to `world`'s persistent scene, showing `service`.
  static AdScreenView& Install(World& world, AdService& service);

 protected:
  /// Builds the screen's elements.
  void OnCreate() override;
  /// Shows what the service has on screen.
  void OnUpdate() override;

 private:
  /// The parts that show one house advertisement.
  struct AdParts {
    Image* backdrop = nullptr;
    Image* picture = nullptr;
    Text* initial = nullptr;
    Text* title = nullptr;
    Text* line = nullptr;
    Text* action = nullptr;
  };
  /// Shows `ad` (or a plain advertisement when null) on `parts`; `pictureHeight` is the height
  /// its picture is fitted to.
  static void ShowAd(const AdParts& parts, const HouseAd* ad, float pictureHeight);
  void BuildFullScreen(GameObject& root);
  void BuildBanner(GameObject& root);

  AdService* m_service = nullptr;
  GameObject* m_fullScreen = nullptr;
  GameObject* m_art = nullptr;
  GameObject* m_action = nullptr;
  AdParts m_screenAd;
  AdParts m_bannerAd;
  GameObject* m_banner = nullptr;
  Text* m_countdown = nullptr;
  Text* m_close = nullptr;
};

}  // namespace platform
