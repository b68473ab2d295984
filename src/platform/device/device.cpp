/*
 * Answers questions about the machine through SDL and keeps the few values the game can set, such
 * as the quality level. Links are checked here before the replaceable opener sees them.
 */
#include "platform/device/device.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/log/log.hpp"

namespace platform {

// SDL_OpenURL returns 0 on success, turned into true here.
Device::Device()
    : m_opener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

void Device::Vibrate(int milliseconds) {
  ++m_vibrations;
  Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
}

int Device::GetMemoryMb() const { return SDL_GetSystemRAM(); }

std::vector<std::string> Device::GetPreferredLanguages() const {
  // A list that was set wins even when it is empty.
  if (m_languages) return *m_languages;
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // SDL ends the array with an entry whose language is null, and returns null on failure, which
  // gives an empty list.
  for (const SDL_Locale* at = locales; at != nullptr && at->language != nullptr; ++at) {
    languages.push_back(at->country != nullptr ? std::string(at->language) + "-" + at->country : std::string(at->language));
  }
  SDL_free(locales);
  return languages;
}

std::string Device::GetPlatformName() const { return SDL_GetPlatform(); }

bool Device::OpenLink(std::string_view url) {
  // A space, a quote or a control character has no place in a link: it could end it and start
  // another one (or a command) for whatever hands it to the browser.
  const auto printable = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; };
  const auto plain = [&](char c) { return printable(c) && std::string_view(" \"'`$\\").find(c) == std::string_view::npos; };
  if (!url.starts_with("https://") || url.size() <= 8 || !std::all_of(url.begin(), url.end(), plain)) {
    // A link refused for a space is still quoted in the log; one holding a line break is not,
    // which keeps the error on one line.
    const bool showable = std::all_of(url.begin(), url.end(), printable);
    Log::Error("refusing to open " + (showable ? "'" + std::string(url) + "'" : std::string("a link with control characters")) +
               ": only https links without spaces, quotes or control characters are opened");
    return false;
  }
  const std::string text(url);
  if (!m_opener(text)) {
    Log::Error("could not open '" + text + "'");
    return false;
  }
  Log::Info("opened " + text);
  return true;
}

void Device::SetQualityLevel(int level) {
  m_qualityLevel = std::clamp(level, QualityLevel::kMin, QualityLevel::kMax);
}

}  // namespace platform
