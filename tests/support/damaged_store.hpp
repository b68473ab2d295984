#pragma once
// A preference store with one page of its table overwritten, as a bad disk sector leaves it:
// the store fails its check, yet most of its keys still sit on good pages.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/prefs/preferences.hpp"
#include "support/temp_folder.hpp"

namespace test_support {

/// Filler keys planted by PlantDamagedStore; the damaged page holds `kLostFiller` among others.
inline constexpr int kFillers = 200;
/// The filler whose page is overwritten.
inline constexpr int kLostFiller = 150;

/// The name of filler `i`.
inline std::string FillerKey(int i) { return "filler-" + std::to_string(i); }

/// Writes a store at `path` that holds `gold`, then `kFillers` text keys, and overwrites the
/// page that holds the value of filler `kLostFiller` with garbage.
inline void PlantDamagedStore(const std::string& path, const char* goldKey, int gold) {
  {
    std::unique_ptr<platform::Preferences> prefs = platform::Preferences::Open(path);
    ASSERT_NE(prefs, nullptr);
    ASSERT_TRUE(prefs->SetInt(goldKey, gold));
    ASSERT_TRUE(prefs->SetFloat("volume", 0.25f));
    for (int i = 0; i < kFillers; ++i)
      ASSERT_TRUE(prefs->SetString(FillerKey(i), "value of " + std::to_string(i) + ":" + std::string(100, 'v')));
  }  // closing writes the log back into the file
  std::string bytes = ReadBytes(path).value_or("");
  const std::size_t at = bytes.find("value of " + std::to_string(kLostFiller) + ":");
  ASSERT_NE(at, std::string::npos);
  constexpr std::size_t kPage = 4096;
  const std::size_t page = at / kPage * kPage;
  ASSERT_GT(page, 0u) << "the damage must miss the file's header";
  for (std::size_t i = page; i < page + kPage && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
  WriteBytes(path, bytes);
}

}  // namespace test_support
