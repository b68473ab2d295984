/*
 * Builds the two scenes shown before the game. Each builder sets up the language, a camera and a
 * canvas, then the texts and images under it. The splash ends with the object that starts the game
 * loader, while the loading scene wires its panels, tip text and times into the shell's loading
 * component. That component's start time and lifetime then drive the bar. Both builders are
 * registered through a guard that turns a data error into a logged message and a quit with code 1.
 */
#include "content/scenes/launch_scenes.hpp"

#include <chrono>
#include <string>

#include "content/data_file.hpp"
#include "content/string_tables.hpp"
#include "content/ui/dusk.hpp"
#include "content/ui/ease_in.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "shell/game_loader_start.hpp"
#include "shell/loading.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec4;

// Positions and sizes in both builders are in units of this layout, so a centred box 1600 wide
// leaves 160 units at each side.
constexpr platform::Vec2 kCanvasSize{1920.0f, 1080.0f};
// Draws over the game's canvas while the loading scene's root is kept.
constexpr int kLoadingSortOrder = 10;

GameObject& MakeCanvas(platform::Scene& scene, const char* name) {
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag(platform::Camera::kMainTag);
  camera.AddComponent<platform::Camera>();
  GameObject& canvas = scene.CreateObject(name);
  canvas.AddComponent<platform::Canvas>(kCanvasSize).SetFitsWhole(true);
  return canvas;
}

// The splash's skyline drifts this far while its windows light up, all within the splash's time.
constexpr ui::DuskTiming kSplashDusk{6.0, 8.0, 240.0f};

void BuildSplash(platform::Scene& scene) {
  AddLanguage(scene);
  GameObject& canvas = MakeCanvas(scene, "Splash");
  ui::AddDusk(canvas, kSplashDusk);
  ui::AddText(canvas, "Title", {0.5f, 0.5f}, {0.0f, 140.0f}, {1600.0f, 320.0f}, ui::Key("game.title"), 280.0f, ui::kGoldColor)
      .GetGameObject()
      .AddComponent<ui::EaseIn>(ui::EaseInTiming{0.3, 1.6, 0.8f});
  ui::AddText(canvas, "Tagline", {0.5f, 0.5f}, {0.0f, -60.0f}, {1400.0f, 90.0f}, ui::Key("splash.tagline"), 64.0f)
      .GetGameObject()
      .AddComponent<ui::EaseIn>(ui::EaseInTiming{1.6, 1.2, 0.95f});
  scene.CreateObject("Game Loader").AddComponent<shell::GameLoaderStart>();
}

// Fills the loading panel's bar with the part of the panel's time gone by.
class LoadingBar final : public platform::Copyable<LoadingBar, platform::Behaviour> {
 public:
  explicit LoadingBar(platform::Image* fill = nullptr) : m_fill(fill) {}
  // Without this a copied bar would go on filling the image of the panel it was copied from.
  void RemapReferences(const platform::CopyMap& map) override { map.Remap(m_fill); }

 protected:
  // The filled part is the wall-clock time since the loading component's _TimeLine, divided by its
  // lifetime: with 3 seconds, 1.5 gone gives 0.5. It is worked out afresh each frame, not added
  // up, so uneven frames cause no drift. Loading::ins must be set before the first update.
  void OnUpdate() override {
    const shell::Loading& loading = *shell::Loading::ins;
    const double gone = std::chrono::duration<double>(GetWorld().GetClock().GetWallClock() - loading._TimeLine).count();
    m_fill->SetFillAmount(static_cast<float>(gone / loading._LoadingLifeTime));
  }

 private:
  platform::Image* m_fill;
};

void BuildLoading(platform::Scene& scene) {
  AddLanguage(scene);
  GameObject& canvas = MakeCanvas(scene, "Loading");
  canvas.GetComponent<platform::Canvas>()->SetSortOrder(kLoadingSortOrder);
  GameObject& disclaimer = canvas.CreateChild("Disclaimer");
  disclaimer.AddComponent<platform::UiRect>().Stretch();
  disclaimer.AddComponent<platform::Image>(ui::kDuskZenith);
  ui::AddText(disclaimer, "Heading", {0.5f, 0.5f}, {0.0f, 160.0f}, {1600.0f, 120.0f}, ui::Key("disclaimer.title"), 96.0f, ui::kGoldColor);
  ui::AddText(disclaimer, "Text", {0.5f, 0.5f}, {0.0f, -40.0f}, {1600.0f, 240.0f},
              ui::Key("disclaimer.text"), 48.0f);

  GameObject& panel = canvas.CreateChild("Loading Panel");
  panel.AddComponent<platform::UiRect>().Stretch();
  ui::AddDusk(panel, {});
  ui::AddText(panel, "Title", {0.5f, 0.5f}, {0.0f, 200.0f}, {1600.0f, 260.0f}, ui::Key("game.title"), 220.0f, ui::kGoldColor);
  GameObject& track = ui::AddRect(panel, "Bar", {0.5f, 0.5f}, {0.0f, -20.0f}, {1000.0f, 40.0f});
  track.AddComponent<platform::Image>(Vec4(0.0f, 0.0f, 0.0f, 0.6f));
  platform::Image& fill = ui::AddOverlay(track, "Fill", ui::kActionColor, 6.0f);
  fill.SetFillAmount(0.0f);
  platform::Text& tip = ui::AddText(panel, "Tip", {0.5f, 0.5f}, {0.0f, -110.0f}, {1600.0f, 90.0f}, "", 48.0f);
  panel.AddComponent<LoadingBar>(&fill);
  // Built hidden, so the disclaimer is the first of the two panels to be seen.
  panel.SetActive(false);

  // Sits on the canvas and not on either panel, so hiding a panel does not switch this component
  // off with it.
  shell::Loading& loading = canvas.AddComponent<shell::Loading>();
  loading._DisclaimerBG = &disclaimer;
  loading._LoadingBG = &panel;
  loading._DisclaimerLifeTime = kDisclaimerSeconds;
  // The bar divides by this same value, so changing the constant rescales the bar too.
  loading._LoadingLifeTime = kLoadingSeconds;
  loading._TipText = &tip;
  loading._Tips = {"loading.tip.tap", "loading.tip.gold", "loading.tip.trial", "loading.tip.missions"};
}

// A bad data file (the string tables) stops the start-up with its message as it is.
template <void (*build)(platform::Scene&)>
void Guarded(platform::Scene& scene) {
  // Only DataError is caught; any other exception passes on to the caller. The scene may be left
  // half built when the quit is asked for.
  try {
    build(scene);
  } catch (const DataError& error) {
    platform::Log::Error(error.what());
    scene.GetWorld().Quit(1);
  }
}

}  // namespace

void RegisterLaunchScenes(platform::World& world) {
  world.RegisterScene(kSplashSceneName, platform::SceneRecipe{{Guarded<BuildSplash>}});
  world.RegisterScene(kLoadingSceneName, platform::SceneRecipe{{Guarded<BuildLoading>}});
}

}  // namespace content
