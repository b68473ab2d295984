// Any bytes as the preference store prefs.db: opened as the game opens it (a damaged file is
// kept aside with one line and an empty store starts), then every key the game reads is read
// as the kind the game reads it, which must give a value or the reader's default.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "base/pref_keys.hpp"
#include "platform/prefs/preferences.hpp"
#include "refusal_check.hpp"
#include "scratch_folder.hpp"

namespace {

constexpr const char* kIntKeys[] = {
    base::keys::kGold,          base::keys::kGraphics, base::keys::kSky,
    base::keys::kMusic,         base::keys::kSound,    base::keys::kVibrate,
    base::keys::kLoginCount,    base::keys::kCanShowRateGame, base::keys::kRateDone,
    base::keys::kCreateLoading, base::keys::kMissionsBigReward, base::keys::kCanShowAd,
};
constexpr const char* kFloatKeys[] = {base::keys::kMediationTimeShowAds, base::keys::kTimeShowAds,
                                      base::keys::kTimeShowAOA};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool watching = (fuzz::WatchLog(), true);
  (void)watching;
  fuzz::ClearScratchFolder();
  fuzz::WriteScratchFile("prefs.db", fuzz::Text(data, size));
  const std::unique_ptr<platform::Preferences> prefs = platform::Preferences::Open(fuzz::ScratchFolder() + "/prefs.db");
  if (prefs == nullptr) return 0;
  for (const char* key : kIntKeys) (void)prefs->GetInt(key, -7);
  for (const char* key : kFloatKeys) {
    if (!(prefs->GetFloat(key, 1.5f) == prefs->GetFloat(key, 1.5f))) std::abort();  // NaN reached the game
  }
  (void)prefs->GetString(base::keys::kLogOutTimeline);
  (void)prefs->GetString(base::keys::TutorialFirstUse(2, 4));
  return 0;
}
