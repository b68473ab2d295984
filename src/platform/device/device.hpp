#pragma once
// The device the game runs on: memory, platform name, vibration, opening links and the
// graphics quality level. Desktop and headless runs log the vibration instead of buzzing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/system.hpp"
#include "platform/device/quality_level.hpp"

namespace platform {

class Device final : public System {
 public:
  /// Opens a link that passed the checks; returns whether the system took it.
  using LinkOpener = std::function<bool(const std::string& url)>;

  /// A device that opens links with the system's browser.
  Device();

  /// Vibrates for `milliseconds` (logged on machines without a vibrator).
  void Vibrate(int milliseconds = 400);
  /// Number of vibrations asked for so far.
  [[nodiscard]] int GetVibrationCount() const { return m_vibrations; }
  /// Installed memory in megabytes.
  [[nodiscard]] int GetMemoryMb() const;
  /// Name of the operating system ("Linux", "Android", ...).
  [[nodiscard]] std::string GetPlatformName() const;
  /// Opens an https link; anything else is refused with one error line. Returns whether it opened.
  bool OpenLink(std::string_view url);
  /// Replaces how links are opened (tests and headless runs record them instead).
  void SetLinkOpener(LinkOpener opener) { m_opener = std::move(opener); }

  /// The languages the system's user prefers, best first, as "en", "zh-CN", ...
  [[nodiscard]] std::vector<std::string> GetPreferredLanguages() const;
  /// Answers GetPreferredLanguages with `languages` instead of asking the system (tests do).
  void SetPreferredLanguages(std::vector<std::string> languages) { m_languages = std::move(languages); }

  /// What draws the pictures, as the graphics driver names it (empty with no graphics).
  [[nodiscard]] const std::string& GetRendererName() const { return m_rendererName; }
  /// Names the renderer (the presentation does, once it has one).
  void SetRendererName(std::string name) { m_rendererName = std::move(name); }

  /// The graphics quality level, 0 to 5.
  [[nodiscard]] int GetQualityLevel() const { return m_qualityLevel; }
  /// Sets the quality level, clamped to 0..5; the renderer follows from the next frame.
  void SetQualityLevel(int level);
  /// The settings of the current level.
  [[nodiscard]] QualityLevel GetQuality() const { return QualityLevel::For(m_qualityLevel); }

 private:
  LinkOpener m_opener;
  std::optional<std::vector<std::string>> m_languages;
  std::string m_rendererName;
  int m_qualityLevel = 2;
  int m_vibrations = 0;
};

}  // namespace platform
