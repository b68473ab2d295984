#pragma once
// The settings panel: graphics level, sky, music, sound and vibration, each stepped by two
// buttons and shown on a label, all kept in the preference store. For the three switches the
// label's text is itself the state the rest of the game reads. The panel also carries the home
// button of a level, the privacy-options control of the home screen and the language row; the
// names of the values are keys of the string table.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "base/controller.hpp"

namespace platform {
class Button;
class GameObject;
class MeshRenderer;
class Text;
struct Material;
struct SkyMaterial;
}  // namespace platform

namespace settings {

class Setting final : public base::Controller<Setting> {
 public:
  /// Graphics levels 0 to 5.
  static constexpr int kGraphicsLevels = 6;
  /// Skies 0 morning, 1 noon, 2 afternoon.
  static constexpr int kSkies = 3;

  /// Graphics: one level down, one level up.
  std::array<platform::Button*, 2> _GraphicsButtons{};
  /// Shows _GraphicsNames[level].
  platform::Text* _GraphicsText = nullptr;
  /// Names of the graphics levels.
  std::array<std::string, kGraphicsLevels> _GraphicsNames;
  /// Data.FragmentInactiveRatio per graphics level, percent.
  std::array<float, kGraphicsLevels> _FragmentsRatio{};
  /// Sky: previous, next.
  std::array<platform::Button*, 2> _SkyButtons{};
  /// Shows _SkyNames[sky].
  platform::Text* _SkyText = nullptr;
  /// Names of morning, noon, afternoon.
  std::array<std::string, kSkies> _SkyNames;
  /// Sky material per sky value.
  std::array<std::shared_ptr<platform::SkyMaterial>, kSkies> _SkyMaterials;
  /// Sea material per sky value.
  std::array<std::shared_ptr<platform::Material>, kSkies> _SeaMaterials;
  /// The sea.
  platform::MeshRenderer* _Sea = nullptr;
  /// Music: off, on.
  std::array<platform::Button*, 2> _MusicButtons{};
  /// Sound: off, on.
  std::array<platform::Button*, 2> _SoundButtons{};
  /// Vibrate: off, on.
  std::array<platform::Button*, 2> _VibrateButtons{};
  /// The on/off rows' button colours: [0] an option not chosen, [1] the chosen one.
  std::array<platform::Vec4, 2> _ChoiceColors{platform::Vec4(1.0f), platform::Vec4(1.0f)};
  /// Shows the music's current name.
  platform::Text* _MusicText = nullptr;
  /// Shows the sound's current name.
  platform::Text* _SoundText = nullptr;
  /// Shows the vibration's current name.
  platform::Text* _VibrateText = nullptr;
  /// Music: [0] the off name, [1] the on name.
  std::array<std::string, 2> _MusicNames;
  /// Sound: [0] the off name, [1] the on name.
  std::array<std::string, 2> _SoundNames;
  /// Vibrate: [0] the off name, [1] the on name.
  std::array<std::string, 2> _VibrateNames;
  /// Language: previous, next.
  std::array<platform::Button*, 2> _LanguageButtons{};
  /// Shows the name of the language in use, in its own words.
  platform::Text* _LanguageText = nullptr;
  /// Leaves the level; shown only in a level.
  platform::Button* _HomeButton = nullptr;
  /// The privacy-options control; shown only on the home screen while the consent step asks for it.
  platform::GameObject* _GDPR = nullptr;

  /// Chooses the graphics level from the device memory, on the first day only.
  void AutoChangeGraphics();
  /// A level starts: the home button shows, the privacy control hides.
  void GoIngame();
  /// Leaves the level (press handler of the home button).
  void GoHome();
  /// Hides the panel.
  void CloseThis();
  /// Whether the vibrate label shows the on name.
  [[nodiscard]] bool VibrateON() const;
  /// Whether the sound label shows the on name.
  [[nodiscard]] bool SoundON() const;
  /// Vibrate off / on.
  void ChangeVibrate(bool on);
  /// Sound off / on.
  void ChangeSound(bool on);
  /// Music off / on.
  void ChangeMusic(bool on);
  /// Sky one step back (-1) or on (1).
  void ChangeSky(int _number);
  /// Graphics one level down (-1) or up (1).
  void ChangeGraphics(int _number);
  /// The previous (-1) or next (1) language; every screen is re-labelled at once.
  static void ChangeLanguage(int _number);
  /// Shows the advertising service's privacy-options form.
  void ShowPrivacyOptionsForm();
  /// The level the memory bands give `megabytes` of memory.
  static int GraphicsForMemory(int megabytes);
  /// The level AutoChangeGraphics picks: the memory's band, no higher than the renderer named
  /// `renderer` holds at the game's frame rate.
  static int GraphicsFor(int megabytes, std::string_view renderer);

 protected:
  /// Wires the buttons and applies the stored settings.
  void OnStart() override;

 private:
  void ApplyGraphics(int level);
  void ApplySky(int sky);
  /// Reads setting `key` within its range.
  [[nodiscard]] int ReadLevel(const char* key) const;
  void WriteKey(const char* key, int value);
};

}  // namespace settings
