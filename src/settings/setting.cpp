/*
 * Reads, steps and stores the player's settings and passes them to the systems that use them.
 * OnStart wires the buttons and applies the stored values; after that each press runs a Change
 * method that stores the new value and updates the label. The three switches take their current
 * state from their label's text, so the labels must be filled before a press can have an effect.
 * The rest shows or hides the home button and privacy control as the game moves between a level
 * and the home screen.
 */
#include "settings/setting.hpp"

#include <algorithm>

#include "base/data.hpp"
#include "base/pref_keys.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_system.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "services/tavro_bridge.hpp"
#include "settings/audio_control.hpp"
#include "settings/home_screen.hpp"
#include "settings/language.hpp"
#include "settings/setting_values.hpp"

namespace settings {
namespace {

// The names are keys of the string table: a label shows its name in the language in use.
void Label(platform::Text* text, const std::string& name) {
  // SayOn ties the key to the label, so the name follows a later change of language without
  // another call here.
  if (text != nullptr) SayOn(*text, name);
}

// The name is translated before the comparison, so this works in whichever language the label was
// last refreshed in. The two names of a switch must read differently in each language, or its
// state cannot be told. A null label shows neither name.
bool Shows(const platform::Text* text, const std::string& name) { return text != nullptr && text->GetText() == Say(name); }

void OnPress(platform::Button* button, std::function<void()> handler) {
  if (button != nullptr) button->onClick.AddListener(std::move(handler));
}

bool HaveGdpr() { return services::TavroBridge::instance != nullptr && services::TavroBridge::instance->isHaveGDPR; }

/// Paints the button of the chosen option of an on/off row apart from the other one.
void Mark(const std::array<platform::Button*, 2>& buttons, const std::array<platform::Vec4, 2>& colors, bool on) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* image = buttons[i] != nullptr ? buttons[i]->GetGameObject().GetComponent<platform::Image>() : nullptr;
    // The button at index 1 stands for on. With `on` false, index 0 satisfies the comparison and
    // gets the chosen colour, and index 1 gets the other.
    if (image != nullptr) image->SetColor(colors[(i == 1) == on ? 1 : 0]);
  }
}

/// Flips an on/off setting when its label shows the other state, and marks its chosen button;
/// true when it flipped.
bool Switch(platform::Text* text, const std::array<std::string, 2>& names, const std::array<platform::Button*, 2>& buttons,
            const std::array<platform::Vec4, 2>& colors, bool on) {
  // Pressing the option already in force ends here, so callers neither store it again nor notify
  // the sound player. A row without a label ends here too.
  if (!Shows(text, names[on ? 0 : 1])) return false;
  Label(text, names[on ? 1 : 0]);
  Mark(buttons, colors, on);
  return true;
}

}  // namespace

int Setting::ReadLevel(const char* key) const {
  // ReadSetting clamps the value, which lets callers use it as an array index without a check of
  // their own.
  return ReadSetting(GetWorld().GetSystem<platform::Storage>()->GetPreferences(), key);
}

void Setting::WriteKey(const char* key, int value) {
  GetWorld().GetSystem<platform::Storage>()->GetPreferences().SetInt(key, value);
}

void Setting::OnStart() {
  OnPress(_GraphicsButtons[0], [this] { ChangeGraphics(-1); });
  OnPress(_GraphicsButtons[1], [this] { ChangeGraphics(1); });
  ApplyGraphics(ReadLevel(base::keys::kGraphics));
  OnPress(_SkyButtons[0], [this] { ChangeSky(-1); });
  OnPress(_SkyButtons[1], [this] { ChangeSky(1); });
  ApplySky(ReadLevel(base::keys::kSky));
  OnPress(_MusicButtons[0], [this] { ChangeMusic(false); });
  OnPress(_MusicButtons[1], [this] { ChangeMusic(true); });
  OnPress(_SoundButtons[0], [this] { ChangeSound(false); });
  OnPress(_SoundButtons[1], [this] { ChangeSound(true); });
  OnPress(_VibrateButtons[0], [this] { ChangeVibrate(false); });
  OnPress(_VibrateButtons[1], [this] { ChangeVibrate(true); });
  const struct {
    platform::Text* text;
    const std::array<std::string, 2>& names;
    const std::array<platform::Button*, 2>& buttons;
    const char* key;
  } rows[] = {{_MusicText, _MusicNames, _MusicButtons, base::keys::kMusic},
              {_SoundText, _SoundNames, _SoundButtons, base::keys::kSound},
              {_VibrateText, _VibrateNames, _VibrateButtons, base::keys::kVibrate}};
  // The labels are set directly because Switch acts only on a label that already shows the
  // opposite state.
  for (const auto& row : rows) {
    const bool on = ReadLevel(row.key) != 0;
    Label(row.text, row.names[on ? 1 : 0]);
    Mark(row.buttons, _ChoiceColors, on);
  }
  OnPress(_LanguageButtons[0], [] { ChangeLanguage(-1); });
  OnPress(_LanguageButtons[1], [] { ChangeLanguage(1); });
  // This is needed only once, as the label's LocalText looks the key up again on each change of
  // language.
  Label(_LanguageText, StringTable::kNameKey);
  OnPress(_HomeButton, [this] { GoHome(); });
  // The game opens on the home screen, where the privacy options show only if the consent step asks for them.
  if (_GDPR != nullptr) _GDPR->SetActive(HaveGdpr());
}

void Setting::ApplyGraphics(int level) {
  // The level indexes both the names and the ratios, so it must lie between 0 and kGraphicsLevels
  // - 1.
  Label(_GraphicsText, _GraphicsNames[static_cast<std::size_t>(level)]);
  if (base::Data::ins != nullptr) base::Data::ins->FragmentInactiveRatio = _FragmentsRatio[static_cast<std::size_t>(level)];
  if (auto* device = GetWorld().GetSystem<platform::Device>()) device->SetQualityLevel(level);
}

void Setting::ApplySky(int sky) {
  Label(_SkyText, _SkyNames[static_cast<std::size_t>(sky)]);
  if (auto* render = GetWorld().GetSystem<platform::RenderSystem>()) render->SetSky(_SkyMaterials[static_cast<std::size_t>(sky)]);
  // Sky and sea share one index, so the entries of both material arrays must stay in the same
  // order.
  if (_Sea != nullptr) _Sea->SetMaterial(_SeaMaterials[static_cast<std::size_t>(sky)]);
}

void Setting::ChangeGraphics(int _number) {
  int g = ReadLevel(base::keys::kGraphics);
  // Steps stop at the ends: from level 5 a further 1 keeps 5, which is then stored and applied
  // again.
  if (_number == 1 && g < kGraphicsLevels - 1) {
    g += 1;
  } else if (_number == -1 && g > 0) {
    g -= 1;
  }
  WriteKey(base::keys::kGraphics, g);
  ApplyGraphics(g);
}

void Setting::ChangeSky(int _number) {
  int s = ReadLevel(base::keys::kSky);
  // The sky does not wrap round as the language row does: from 2 a further 1 stays at 2.
  if (_number == 1 && s < kSkies - 1) {
    s += 1;
  } else if (_number == -1 && s > 0) {
    s -= 1;
  }
  WriteKey(base::keys::kSky, s);
  ApplySky(s);
}

void Setting::ChangeMusic(bool on) {
  if (!Switch(_MusicText, _MusicNames, _MusicButtons, _ChoiceColors, on)) return;
  WriteKey(base::keys::kMusic, on ? 1 : 0);
  // Reached only after a real flip, with the new value already stored.
  if (AudioControl::ins != nullptr) AudioControl::ins->MusicOnOff(on);
}

void Setting::ChangeSound(bool on) {
  if (!Switch(_SoundText, _SoundNames, _SoundButtons, _ChoiceColors, on)) return;
  WriteKey(base::keys::kSound, on ? 1 : 0);
  if (AudioControl::ins != nullptr) AudioControl::ins->SoundOnOff(on);
}

void Setting::ChangeVibrate(bool on) {
  if (!Switch(_VibrateText, _VibrateNames, _VibrateButtons, _ChoiceColors, on)) return;
  // No other object is told, since VibrateON reads the label that Switch has just changed.
  WriteKey(base::keys::kVibrate, on ? 1 : 0);
}

void Setting::ChangeLanguage(int _number) {
  if (Language::ins != nullptr) Language::ins->ChangeLanguage(_number);
}

// Reads the label and not the store, so the answer is false while there is no label.
bool Setting::VibrateON() const { return Shows(_VibrateText, _VibrateNames[1]); }

bool Setting::SoundON() const { return Shows(_SoundText, _SoundNames[1]); }

// For example, 2999 gives 1, 3000 gives 2, 4000 and 5999 give 4, and 6000 gives 5. Levels 0 and 3
// are never chosen here.
int Setting::GraphicsForMemory(int megabytes) {
  if (megabytes < 3000) return 1;
  if (megabytes < 4000) return 2;
  if (megabytes <= 5999) return 4;
  return 5;
}

int Setting::GraphicsFor(int megabytes, std::string_view renderer) {
  // The lower limit wins: 8000 MB allows level 5, but a renderer whose highest level is 2 brings
  // the result down to 2.
  return std::min(GraphicsForMemory(megabytes), platform::QualityLevel::HighestFor(renderer));
}

void Setting::AutoChangeGraphics() {
  // Once the login count is no longer 0, the stored level is left as it is.
  if (GetWorld().GetSystem<platform::Storage>()->GetPreferences().GetInt(base::keys::kLoginCount) != 0) return;
  const auto* device = GetWorld().GetSystem<platform::Device>();
  if (device == nullptr) return;
  const int level = GraphicsFor(device->GetMemoryMb(), device->GetRendererName());
  // Stored as well as applied, so the choice outlasts this run.
  WriteKey(base::keys::kGraphics, level);
  ApplyGraphics(level);
}

void Setting::GoIngame() {
  if (_HomeButton != nullptr) _HomeButton->GetGameObject().SetActive(true);
  if (_GDPR != nullptr) _GDPR->SetActive(false);
}

void Setting::GoHome() {
  // Without a home screen set, the button and panel below are still hidden.
  if (HomeScreen::link != nullptr) HomeScreen::link->GoHome();
  if (_HomeButton != nullptr) _HomeButton->GetGameObject().SetActive(false);
  if (_GDPR != nullptr) _GDPR->SetActive(HaveGdpr());
  CloseThis();
}

void Setting::CloseThis() {
  // Only child 0 is hidden; the controller's own object stays active.
  if (platform::GameObject* panel = GetGameObject().GetChild(0)) panel->SetActive(false);
}

void Setting::ShowPrivacyOptionsForm() {
  platform::Log::Info("Showing privacy options form.");
  auto* ads = GetWorld().GetSystem<platform::AdService>();
  if (ads == nullptr) {
    platform::Log::Error("Error showing privacy options form with error: no advertising service");
    return;
  }
  // The callback captures nothing of this panel, so it does not depend on the panel still existing
  // when the form reports back. An empty error logs nothing.
  ads->ShowPrivacyOptionsForm([](const std::optional<platform::AdError>& error) {
    if (error.has_value()) platform::Log::Error("Error showing privacy options form with error: " + error->message);
  });
}

}  // namespace settings
