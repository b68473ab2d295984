/*
 * Builds the settings card and fills settings::Setting with its buttons, labels and designer
 * values. BuildRow makes six rows of the same shape and returns pointers to their controls, which
 * BuildSettingsPanel then copies into the component. All of this happens while the root is
 * inactive, and waking it is the last step, so the component starts with complete data.
 */
#include "content/ui/settings_panel.hpp"

#include "content/paint.hpp"
#include "content/ui/panel_data.hpp"
#include "content/string_tables.hpp"
#include "content/ui/panel_kit.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_rect.hpp"
#include "services/panel_banner.hpp"
#include "settings/setting.hpp"

namespace content::ui {
namespace {

using platform::Text;
using platform::Vec2;

constexpr Vec2 kCard{760.0f, 690.0f};
constexpr float kRowHeight = 70.0f;

// The controls of one row: buttons[0] steps back, buttons[1] steps on, and value shows the current
// choice. The pointers are not owned; the objects live under the card.
struct Row {
  std::array<platform::Button*, 2> buttons{};
  Text* value = nullptr;
};

// A setting's row: its caption, then < value > on the right, stepping back and on.
Row BuildRow(platform::GameObject& card, const std::string& name, const char* caption, int index) {
  // Rows go down in steps of 82 from 100 below the card's top. The sixth, index 5, starts at 510
  // and ends at 580, which leaves 110 of the card's 690 for the bottom buttons.
  platform::GameObject& row = AddRect(card, name, {0.5f, 1.0f},
                                      {0.0f, -100.0f - static_cast<float>(index) * (kRowHeight + 12.0f)},
                                      {kCard.x - 60.0f, kRowHeight});
  // With the pivot on the top edge, the y offset above is where the row begins, not its middle.
  row.GetComponent<platform::UiRect>()->SetPivot({0.5f, 1.0f});
  AddBox(row, colors::kRow);
  AddLabelAt(row, "Name", Key(caption), {0.0f, 0.5f}, {24.0f, 0.0f}, {220.0f, 56.0f}, 30.0f, Text::Align::kLeft);
  Row result;
  result.buttons[0] = &AddRoundButton(row, "First", "<", {1.0f, 0.5f}, {-330.0f, 0.0f}, {72.0f, 52.0f}, colors::kBlue, 28.0f);
  result.value = &AddLabelAt(row, "Value", "", {1.0f, 0.5f}, {-100.0f, 0.0f}, {150.0f, 56.0f}, 28.0f, Text::Align::kCenter,
                           colors::kGold);
  result.buttons[1] = &AddRoundButton(row, "Second", ">", {1.0f, 0.5f}, {-14.0f, 0.0f}, {72.0f, 52.0f}, colors::kBlue, 28.0f);
  return result;
}

}  // namespace

settings::Setting& BuildSettingsPanel(platform::GameObject& canvas, const PanelData& data, platform::MeshRenderer* sea) {
  platform::GameObject& root = AddStretched(canvas, "Setting");
  root.SetActive(false);  // woken once its designer values are in place
  settings::Setting& setting = root.AddComponent<settings::Setting>();

  platform::GameObject& panel = AddStretched(root, "Panel");
  // Placed on the panel and not on the root, so it is active only while the panel is open.
  panel.AddComponent<services::PanelBanner>();
  platform::GameObject& card = AddPanelCard(panel, Key("settings.title"), kCard);
  const Row graphics = BuildRow(card, "Graphics", "settings.graphics", 0);
  const Row sky = BuildRow(card, "Sky", "settings.sky", 1);
  // The switches step between their two names like the other rows, the chosen side spent:
  // buttons named by the two names beside the value would say it twice.
  const Row music = BuildRow(card, "Music", "settings.music", 2);
  const Row sound = BuildRow(card, "Sound", "settings.sound", 3);
  const Row vibrate = BuildRow(card, "Vibrate", "settings.vibrate", 4);
  const Row language = BuildRow(card, "Language", "settings.language", 5);

  setting._HomeButton = &AddRoundButton(card, "Home", Key("settings.home"), {0.0f, 0.0f}, {30.0f, 24.0f}, {200.0f, 60.0f}, colors::kAccent, 28.0f);
  setting._HomeButton->GetGameObject().SetActive(false);
  platform::Button& privacy =
      AddRoundButton(card, "Privacy", Key("settings.privacy"), {0.5f, 0.0f}, {0.0f, 24.0f}, {260.0f, 60.0f}, colors::kRow, 26.0f);
  // The listeners hold a reference to the component, which sits on the root above these buttons.
  privacy.onClick.AddListener([&setting] { setting.ShowPrivacyOptionsForm(); });
  setting._GDPR = &privacy.GetGameObject();
  AddRoundButton(card, "Close", "X", {1.0f, 1.0f}, {-14.0f, -14.0f}, {52.0f, 52.0f}, colors::kRed, 28.0f)
      .onClick.AddListener([&setting] { setting.CloseThis(); });

  setting._GraphicsButtons = graphics.buttons;
  setting._GraphicsText = graphics.value;
  setting._GraphicsNames = data.graphicsNames;
  setting._FragmentsRatio = data.fragmentsRatio;
  setting._SkyButtons = sky.buttons;
  setting._SkyText = sky.value;
  // Slot i of the three lists describes the same time of day, so they must be filled together. The
  // slots are assigned and not appended, so the data may not hold more skies than the lists have
  // room for.
  for (std::size_t i = 0; i < data.skies.size(); ++i) {
    const TimeOfDay& time = data.skies[i];
    setting._SkyNames[i] = SkyNameKey(time.name);
    // Takes the first sky of a time of day; one without skies gets a null material.
    setting._SkyMaterials[i] = time.skies.empty() ? nullptr : MakeSky(time.skies.front());
    setting._SeaMaterials[i] = MakePaint("Sea " + time.name, time.sea);
  }
  setting._Sea = sea;
  // The order carries meaning: first the colour of a side that can still be pressed, then that of
  // a side already chosen.
  setting._ChoiceColors = {colors::kBlue, colors::kSpent};
  setting._MusicButtons = music.buttons;
  setting._MusicText = music.value;
  setting._MusicNames = data.musicNames;
  setting._SoundButtons = sound.buttons;
  setting._SoundText = sound.value;
  setting._SoundNames = data.soundNames;
  setting._VibrateButtons = vibrate.buttons;
  setting._VibrateText = vibrate.value;
  setting._VibrateNames = data.vibrateNames;
  setting._LanguageButtons = language.buttons;
  setting._LanguageText = language.value;
  // Hidden before the root wakes: activating a parent leaves an inactive child inactive, so the
  // component starts while the card stays closed.
  panel.SetActive(false);
  root.SetActive(true);
  return setting;
}

}  // namespace content::ui
