#include "content/ui/trap_bar_ui.hpp"

#include "content/ui/card_face.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/joystick.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "traps/select_trap.hpp"
#include "content/string_tables.hpp"

namespace content::ui {
namespace {

using platform::GameObject;
using platform::Vec2;

constexpr float kTabWidth = 200.0f;
constexpr float kTabGap = 12.0f;
constexpr float kTrapSize = 150.0f;
constexpr float kTrapGap = 16.0f;
constexpr float kTrayHeight = 96.0f;
// The bar sits this far left of the middle: the banner in the bottom-right corner keeps a clear
// gap from the last tab in every window, the narrowest (4:3 and portrait) included.
constexpr float kBarShift = -60.0f;

float Slot(int index, int count, float width, float gap) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * (width + gap);
}

// A trap button: 0 face (its picture and name), 1 selection highlight, 2 lock, 3 cooldown
// overlay, 4 trial count.
void AddTrapButton(GameObject& panel, const TrapSettings& trap, int type, int id, int count,
                   const std::shared_ptr<CardPictures>& pictures) {
  GameObject& button = AddRect(panel, trap.name, {0.5f, 0.5f}, {Slot(id, count, kTrapSize, kTrapGap), 0.0f},
                               Vec2(kTrapSize));
  button.AddComponent<platform::Image>(kCardColor);
  button.AddComponent<platform::Button>();
  const auto entry = pictures != nullptr ? pictures->TrapEntry(static_cast<std::size_t>(type), static_cast<std::size_t>(id)) : 0;
  const CardFaceLook look{6.0f, 6.0f, 34.0f, 22.0f};
  AddCardFace(button, Key(TrapNameKey(trap.controller)), FamilyColor(static_cast<std::size_t>(type)), look, pictures, entry);
  // A frame rather than a wash, so the chosen trap's picture stays clear.
  AddFrame(button, "Selected", kGoldColor, 6.0f);
  platform::Image& lock = AddLockShade(button, look);
  // Above the name's strip, inside the button.
  AddLabel(lock.GetGameObject(), "Mark", Key("bar.locked"), 22.0f, kGoldColor).GetGameObject().GetComponent<platform::UiRect>()->Place(
      {0.5f, 1.0f}, {0.0f, -10.0f}, {kTrapSize - 12.0f, 28.0f});
  platform::Image& cooldown = AddOverlay(button, "Cooldown", {0.0f, 0.0f, 0.0f, 0.65f});
  cooldown.SetFillMethod(platform::Image::Fill::kVertical);
  cooldown.SetPointerTarget(false);
  platform::Text& trial = AddLabel(button, "Trial", "", 30.0f, kGoldColor);
  trial.SetAlignment(platform::Text::Align::kTopRight);
}

// A family tab: 0 name, 1 highlight, 2 the panel of its trap buttons (centred over the tray).
void AddFamilyTab(GameObject& tray, const FamilySettings& family, int type, int count,
                  const std::shared_ptr<CardPictures>& pictures) {
  const float x = Slot(type, count, kTabWidth, kTabGap);
  GameObject& tab = AddRect(tray, family.name, {0.5f, 0.5f}, {x, 0.0f}, {kTabWidth, kTrayHeight - 24.0f});
  tab.AddComponent<platform::Image>(kCardColor);
  tab.AddComponent<platform::Button>();
  AddLabel(tab, "Name", Key(FamilyNameKey(family.name)), 30.0f);
  AddHighlight(tab);
  const auto traps = static_cast<int>(family.traps.size());
  const float width = static_cast<float>(traps) * (kTrapSize + kTrapGap) + kTrapGap;
  GameObject& panel = AddRect(tab, "Traps", {0.5f, 1.0f}, {-x, 24.0f}, {width, kTrapSize + 2.0f * kTrapGap});
  panel.GetComponent<platform::UiRect>()->SetPivot({0.5f, 0.0f});
  panel.AddComponent<platform::Image>(platform::Vec4(kPanelColor.r, kPanelColor.g, kPanelColor.b, 0.7f));
  for (int id = 0; id < traps; ++id) AddTrapButton(panel, family.traps[static_cast<std::size_t>(id)], type, id, traps, pictures);
}

// The steerable traps' panel, laid out for the thumbs of a player holding a phone sideways: the
// stick under the left thumb, the two skills (keys D and F) under the right, the way back to the
// bar above them, a reach away so that a blow is not taken for it; the city's middle and the
// level's own buttons stay clear. In the order of the places kControlStick to kControlBack.
std::vector<GameObject*> AddControlPanel(GameObject& panel) {
  GameObject& stick = AddRect(panel, "Joystick", {0.0f, 0.0f}, {80.0f, 80.0f}, {280.0f, 280.0f});
  stick.AddComponent<platform::Image>(platform::Vec4(1.0f, 1.0f, 1.0f, 0.3f));
  stick.AddComponent<platform::Joystick>();
  AddRect(stick, "Knob", {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f})
      .AddComponent<platform::Image>(platform::Vec4(1.0f, 1.0f, 1.0f, 0.8f))
      .SetPointerTarget(false);
  std::vector<GameObject*> controls{&stick};
  // Left of the level's buttons down the right edge and above the banner in the corner.
  controls.push_back(&AddButton(panel, "Skill 1", {1.0f, 0.0f}, {-545.0f, 60.0f}, Vec2(150.0f), kActionColor, "D").GetGameObject());
  controls.push_back(&AddButton(panel, "Skill 2", {1.0f, 0.0f}, {-370.0f, 200.0f}, Vec2(150.0f), kActionColor, "F").GetGameObject());
  controls.push_back(&AddButton(panel, "Back", {1.0f, 0.0f}, {-370.0f, 400.0f}, {220.0f, 90.0f}, kCardColor, Key("bar.back")).GetGameObject());
  return controls;
}

}  // namespace

traps::SelectTrap& BuildTrapBar(GameObject& canvas, const ShopSettings& shop, const std::shared_ptr<CardPictures>& pictures) {
  GameObject& bar = canvas.CreateChild("Select Trap");
  bar.AddComponent<platform::UiRect>().Stretch();
  const auto families = static_cast<int>(shop.families.size());
  GameObject& tray = AddRect(bar, "Families", {0.5f, 0.0f}, {kBarShift, 16.0f},
                             {static_cast<float>(families) * (kTabWidth + kTabGap) + kTabGap, kTrayHeight});
  tray.AddComponent<platform::Image>(kPanelColor);
  for (int type = 0; type < families; ++type) AddFamilyTab(tray, shop.families[static_cast<std::size_t>(type)], type, families, pictures);

  const float expandX = kBarShift - (tray.GetComponent<platform::UiRect>()->GetSizeDelta().x * 0.5f + 110.0f);
  GameObject& expand =
      AddButton(bar, "Expand", {0.5f, 0.0f}, {expandX, 16.0f}, {180.0f, kTrayHeight}, kActionColor, Key("bar.expand")).GetGameObject();
  GameObject& hint = AddRect(bar, "Hint", {0.5f, 1.0f}, {0.0f, -120.0f}, {1100.0f, 110.0f});
  hint.AddComponent<platform::Image>(kPanelColor).SetPointerTarget(false);
  AddLabel(hint, "Text", Key("bar.steer_hint"), 40.0f, kGoldColor);
  hint.SetActive(false);
  GameObject& control = bar.CreateChild("Control");
  control.AddComponent<platform::UiRect>().Stretch();
  const std::vector<GameObject*> controls = AddControlPanel(control);
  control.SetActive(false);

  // The bar reads its records when created: the designer values go in before it is shown.
  bar.SetActive(false);
  auto& selectTrap = bar.AddComponent<traps::SelectTrap>();
  selectTrap._UI.resize(shop.families.size());
  for (std::size_t i = 0; i < shop.families.size(); ++i) {
    for (const TrapSettings& trap : shop.families[i].traps) selectTrap._UI[i].cooldown.push_back(trap.cooldown);
    selectTrap._UI[i].resetEvent.resize(shop.families[i].traps.size());
  }
  selectTrap._ExpandHorizons = {&tray};
  selectTrap._ExpandButton = &expand;
  selectTrap._ControlTrapUI = &control;
  selectTrap._ControlTrap = controls;
  selectTrap._Tutorial = &hint;
  selectTrap.__TutorialTimeOff = shop.hintSeconds;
  for (const HintSettings& entry : shop.hints) {
    selectTrap._TutorialType.push_back(entry.type);
    selectTrap._TutorialID.push_back(entry.id);
  }
  expand.GetComponent<platform::Button>()->onClick.AddListener([&selectTrap] { selectTrap.ExpandHorizons(); });
  for (const int skill : {0, 1}) {
    controls[traps::kControlSkill0 + static_cast<std::size_t>(skill)]->GetComponent<platform::Button>()->onClick.AddListener(
        [&selectTrap, skill] { selectTrap.UseSkill(skill); });
  }
  controls[traps::kControlBack]->GetComponent<platform::Button>()->onClick.AddListener([&selectTrap] { selectTrap.ActiveControlTrap(); });
  bar.SetActive(true);
  return selectTrap;
}

}  // namespace content::ui
