#pragma once
// The real "Game" scene played headless through the mouse: every click is a scripted pointer
// press and release at the centre of a button as the screen shows it, in a fresh data folder,
// with the local advertising, analytics and notification services and the ad screen on top.
// A launch can also be made on a folder the caller keeps, at a chosen wall-clock time, so that
// one test plays a session and starts the next one, on the same day or a later one.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/data.hpp"
#include "base/pref_keys.hpp"
#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "content/scenes/game_scene.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/files/storage.hpp"
#include "platform/input/input.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/screen/ad_screen_view.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_list.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/achievement.hpp"
#include "progress/daily_mission.hpp"
#include "progress/maps_ui.hpp"
#include "progress/money_fx.hpp"
#include "progress/popup.hpp"
#include "progress/shop_control.hpp"
#include "settings/rate_game.hpp"
#include "settings/setting.hpp"
#include "shell/main_ui.hpp"
#include "support/temp_folder.hpp"
#include "traps/select_trap.hpp"

namespace test_support {

/// Where and when the game is started.
struct Launch {
  /// The data folder, kept by the caller; a fresh one when empty.
  std::string folder;
  /// The wall-clock time of the start, running on with game time; the system clock when unset.
  std::optional<platform::Clock::WallTime> start;
  /// The languages the system prefers, best first; none (so English) unless a test says.
  std::vector<std::string> languages;
};

class GameScreens {
 public:
  /// Frame time of every step.
  static constexpr float kFrame = 1.0f / 60.0f;
  /// Frames a click is given to show its effect (map loads wait a little before they run).
  static constexpr int kSettleFrames = 10;

  TempFolder temp;
  /// The data folder in use.
  std::string folder;
  platform::World world;
  platform::Storage& storage = world.AddSystem(platform::Storage::Open(folder));
  platform::Analytics& analytics = world.AddSystem<platform::Analytics>(storage, world.GetClock());
  platform::LocalNotifications& notifications = world.AddSystem<platform::LocalNotifications>(storage, world.GetClock());
  platform::AdService& ads = world.AddSystem<platform::AdService>(world.GetClock());
  std::unique_ptr<platform::Presentation> presentation = Present(world);
  platform::ScriptedInput script;
  /// Links the game asked the device to open.
  std::vector<std::string> links;

  /// The game started as `launch` says on a data folder that also holds `files` (name, text).
  explicit GameScreens(const std::vector<std::pair<std::string, std::string>>& files = {}, const Launch& launch = {})
      : folder(launch.folder.empty() ? temp.Path() : launch.folder) {
    if (launch.start) {
      platform::Clock& clock = world.GetClock();
      clock.SetWallClockSource([&clock, start = *launch.start] {
        return start + std::chrono::duration_cast<platform::Clock::WallTime::duration>(std::chrono::duration<double>(clock.GetTime()));
      });
    }
    for (const auto& [name, text] : files) storage.Save(name, text);
    storage.Flush();
    presentation->AddScript(script);
    presentation->GetDevice().SetPreferredLanguages(launch.languages);
    presentation->GetDevice().SetLinkOpener([this](const std::string& url) {
      links.push_back(url);
      return true;
    });
    platform::AdScreenView::Install(world, ads);
    world.AddSystem<platform::PhysicsWorld>(world);
    content::RegisterGameScene(world);
    world.LoadScene(content::kGameSceneName);
    // The scene switch, every controller's start and the daily start-up's shop set-up.
    Step(kSettleFrames);
  }

  /// Runs `frames` frames.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  /// Steps until `done` holds, for at most `frames` frames; whether it came to hold.
  bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }
  /// Steps until every burst of coins has reached the counter (and its event has run).
  bool LetCoinsLand() {
    return StepUntil([] {
      const auto& slots = progress::MoneyFX::ins->goldImage;
      return std::all_of(slots.begin(), slots.end(), [](const progress::MoneyFX::GoldImage& slot) { return slot.step == progress::CoinStep::kFree; });
    });
  }

  /// The object at `path` ("Canvas/Home UI/Play") in the game scene, or (failing that) in the
  /// scene kept across loads; fails the test when there is none.
  platform::GameObject& At(const std::string& path) {
    platform::GameObject* object = world.GetActiveScene().Find(path);
    if (object == nullptr) object = world.GetPersistentScene().Find(path);
    EXPECT_NE(object, nullptr) << "no object " << path;
    if (object == nullptr) throw std::runtime_error("no object " + path);
    return *object;
  }
  platform::Button& ButtonAt(const std::string& path) {
    auto* button = At(path).GetComponent<platform::Button>();
    if (button == nullptr) throw std::runtime_error(path + " is no button");
    return *button;
  }
  [[nodiscard]] bool Shown(const std::string& path) { return At(path).IsActiveInHierarchy(); }

  /// The pixel (origin bottom-left) at which the screen shows the centre of `object`.
  [[nodiscard]] static platform::Vec2 PixelOf(const platform::GameObject& object) {
    const auto* canvas = object.GetComponentInParent<platform::Canvas>();
    return object.GetComponent<platform::UiRect>()->GetCanvasCenter() * canvas->GetScale();
  }

  /// Presses and releases the pointer at `pixel`, then lets `settle` frames run; the control
  /// that took the press (null when the press reached no control).
  platform::UiControl* ClickAt(platform::Vec2 pixel, int settle = kSettleFrames) {
    script.At(Frame() + 1, {platform::InputEvent::Kind::kPointerDown, pixel});
    Step();
    platform::UiControl* pressed = Ui().GetPressed();
    script.At(Frame() + 1, {platform::InputEvent::Kind::kPointerUp, pixel});
    Step(1 + settle);
    return pressed;
  }

  /// Presses and releases the pointer at `pixel` within one frame (a quick tap at a low frame
  /// rate), then lets `settle` frames run.
  void TapInOneFrame(platform::Vec2 pixel, int settle = kSettleFrames) {
    script.At(Frame() + 1, {platform::InputEvent::Kind::kPointerDown, pixel});
    script.At(Frame() + 1, {platform::InputEvent::Kind::kPointerUp, pixel});
    Step(1 + settle);
  }

  /// Clicks the centre of `button` as the player would; false (with a failure naming what took
  /// the press) when something else lies over it there.
  bool Click(platform::Button& button, int settle = kSettleFrames) {
    Reveal(button.GetGameObject());
    const platform::UiControl* pressed = ClickAt(PixelOf(button.GetGameObject()), settle);
    EXPECT_EQ(pressed, &button) << PathOf(button.GetGameObject()) << " is covered by "
                                << (pressed != nullptr ? PathOf(pressed->GetGameObject()) : "nothing that takes a press");
    return pressed == &button;
  }
  bool Click(const std::string& path, int settle = kSettleFrames) { return Click(ButtonAt(path), settle); }

  /// Scrolls the list around `object` by dragging it, until the object's centre is inside it.
  void Reveal(const platform::GameObject& object) {
    auto* list = object.GetParent() != nullptr ? object.GetParent()->GetComponentInParent<platform::ScrollList>() : nullptr;
    if (list == nullptr) return;
    const platform::Rect view = list->GetGameObject().GetComponent<platform::UiRect>()->GetCanvasRect();
    const float scale = list->GetGameObject().GetComponentInParent<platform::Canvas>()->GetScale();
    for (int drag = 0; drag < 20; ++drag) {
      const float y = object.GetComponent<platform::UiRect>()->GetCanvasCenter().y;
      if (y > view.min.y && y < view.max.y) return;
      // Dragging up scrolls the content up: a move of a third of the list at a time.
      const float move = (y < view.min.y ? 1.0f : -1.0f) * view.Size().y / 3.0f;
      const platform::Vec2 from = view.Center() * scale;
      const platform::Vec2 to = (view.Center() + platform::Vec2(0.0f, move)) * scale;
      script.At(Frame() + 1, {platform::InputEvent::Kind::kPointerDown, from});
      script.At(Frame() + 2, {platform::InputEvent::Kind::kPointerMove, to});
      script.At(Frame() + 3, {platform::InputEvent::Kind::kPointerUp, to});
      Step(3);
    }
  }

  /// Path of `object` from its root, each name with its place among its siblings.
  [[nodiscard]] static std::string PathOf(const platform::GameObject& object) {
    const std::string here = object.GetName() + "#" + std::to_string(object.GetSiblingIndex());
    return object.GetParent() != nullptr ? PathOf(*object.GetParent()) + "/" + here : here;
  }

  /// Every button the player can see now, on every canvas, in drawing order.
  [[nodiscard]] std::vector<platform::Button*> ShownButtons() {
    std::vector<platform::Button*> buttons;
    for (platform::GameObject* root : CanvasRoots()) {
      std::vector<platform::Button*> found;
      root->GetComponentsInChildren(found);
      for (platform::Button* button : found) {
        if (button->IsActiveAndEnabled()) buttons.push_back(button);
      }
    }
    return buttons;
  }

  /// Everything the player can notice of the game: what the UI shows (which elements, their
  /// texts, fills and colours) on every canvas or only under the elements at `within`, the
  /// stored settings and progress, the advertising and analytics records, the links opened and
  /// the armed trap.
  [[nodiscard]] std::map<std::string, std::string> Observe(const std::vector<std::string>& within = {}) {
    std::map<std::string, std::string> seen;
    if (within.empty()) {
      for (platform::GameObject* root : CanvasRoots()) ObserveTree(*root, seen);
    }
    for (const std::string& path : within) ObserveTree(At(path), seen);
    platform::Preferences& prefs = storage.GetPreferences();
    for (const char* key : {base::keys::kGold, base::keys::kGraphics, base::keys::kSky, base::keys::kMusic,
                            base::keys::kSound, base::keys::kVibrate, base::keys::kCanShowRateGame,
                            base::keys::kRateDone, base::keys::kMissionsBigReward}) {
      seen[std::string("pref ") + key] = std::to_string(prefs.GetInt(key));
    }
    // The saved progress also moves with what the home screen's plane crashes knock down: it
    // counts only when the whole game is looked at.
    storage.Flush();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (within.empty() && entry.path().extension() == ".json") seen["file " + name] = storage.Read(name).value_or("");
    }
    seen["ads"] = std::to_string(ads.GetRecords().size());
    seen["analytics"] = std::to_string(analytics.GetEventCount());
    seen["links"] = std::to_string(links.size());
    seen["quality"] = std::to_string(presentation->GetDevice().GetQualityLevel());
    std::string armed;
    for (const traps::SelectUI& family : traps::SelectTrap::ins->_UI) {
      for (const bool active : family.active) armed += active ? '1' : '0';
    }
    seen["armed"] = armed;
    return seen;
  }

  /// Whether a tap at `pixel` would land on the city: the main camera's ray through it hits what
  /// the traps take taps on.
  [[nodiscard]] bool CityAt(platform::Vec2 pixel) {
    const platform::Ray ray = platform::Camera::GetMain(world)->ScreenPointToRay(pixel);
    platform::RaycastHit hit;
    return world.GetSystem<platform::PhysicsWorld>()->Raycast(ray.origin, ray.direction, hit,
                                                              platform::PhysicsWorld::kUnlimited, base::Data::ins->LayerCanHit);
  }

  /// Traps fired so far: every trap logs its use as it fires.
  [[nodiscard]] std::size_t TrapUses() {
    storage.Flush();
    const std::string log = storage.Read(platform::Analytics::kFileName).value_or("");
    std::size_t uses = 0;
    for (std::size_t at = log.find("\"use_type_"); at != std::string::npos; at = log.find("\"use_type_", at + 1)) ++uses;
    return uses;
  }
  [[nodiscard]] int Gold() { return storage.GetPreferences().GetInt(base::keys::kGold); }
  void SetGold(int gold) {
    storage.GetPreferences().SetInt(base::keys::kGold, gold);
    Step(kSettleFrames);  // the counter catches up
  }
  [[nodiscard]] bool Logged(const std::string& name) {
    storage.Flush();
    return storage.Read(platform::Analytics::kFileName).value_or("").find("\"" + name + "\"") != std::string::npos;
  }
  [[nodiscard]] bool AdRecorded(const std::string& line) const {
    const std::vector<std::string>& records = ads.GetRecords();
    return std::find(records.begin(), records.end(), line) != records.end();
  }
  [[nodiscard]] std::string TextAt(const std::string& path) { return At(path).GetComponent<platform::Text>()->GetText(); }

 private:
  static std::unique_ptr<platform::Presentation> Present(platform::World& world) {
    platform::PresentationSettings look;
    look.headless = true;
    look.noGraphics = true;
    look.silent = true;
    return platform::Presentation::Install(world, look);
  }

  [[nodiscard]] std::uint64_t Frame() const { return presentation->GetInput().GetFrame(); }
  [[nodiscard]] platform::UiSystem& Ui() const { return presentation->GetUi(); }

  [[nodiscard]] std::vector<platform::GameObject*> CanvasRoots() {
    std::vector<platform::GameObject*> roots;
    for (platform::Scene* scene : {&world.GetActiveScene(), &world.GetPersistentScene()}) {
      for (std::size_t i = 0; i < scene->GetRootCount(); ++i) {
        platform::GameObject* root = scene->GetRoot(i);
        if (root->GetComponent<platform::Canvas>() != nullptr) roots.push_back(root);
      }
    }
    return roots;
  }

  /// What the player sees of `object` and its children: nothing of them while it is hidden.
  static void ObserveTree(const platform::GameObject& object, std::map<std::string, std::string>& seen) {
    if (!object.IsActiveInHierarchy()) {
      seen[PathOf(object)] = "hidden";
      return;
    }
    std::string state = "shown";
    if (const auto* text = object.GetComponent<platform::Text>()) state += " '" + text->GetText() + "'";
    if (const auto* image = object.GetComponent<platform::Image>()) {
      state += " fill " + std::to_string(image->GetFillAmount()) + " alpha " + std::to_string(image->GetColor().a);
    }
    seen[PathOf(object)] = state;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) ObserveTree(*object.GetChild(i), seen);
  }
};

}  // namespace test_support
