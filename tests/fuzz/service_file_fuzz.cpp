// Any bytes as the service file DESTROY_FUZZ_FILE in the data folder (the scheduled
// notifications, the remote configuration, the consent answer), read as the game reads it:
// values, or one line and the file's defaults.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/core/clock.hpp"
#include "platform/files/storage.hpp"
#include "platform/services/consent_step.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/remote_config.hpp"
#include "refusal_check.hpp"
#include "scratch_folder.hpp"

namespace {

using std::chrono::system_clock;

void ReadNotifications(platform::Storage& storage, const platform::Clock& clock) {
  platform::LocalNotifications notifications(storage, clock);
  // Whatever was saved, delivering ends at any time the game may see: its start, now, a century on.
  const system_clock::time_point later = clock.GetWallClock() + std::chrono::hours(24 * 365 * 100);
  for (const system_clock::time_point now : {system_clock::time_point{}, clock.GetWallClock(), later}) {
    notifications.Deliver(now);
  }
}

void ReadRemoteConfig(platform::Storage& storage, const platform::Clock&) {
  platform::RemoteConfig config(storage);
  config.Fetch();
  (void)config.GetString("game_time_show_ad");
}

void ReadConsent(platform::Storage& storage, const platform::Clock&) {
  platform::ConsentStep(storage).Run([](bool) {});
}

struct Reader {
  std::string_view file;
  void (*read)(platform::Storage& storage, const platform::Clock& clock);
};

constexpr Reader kReaders[] = {
    {"notifications.json", ReadNotifications},
    {platform::RemoteConfig::kFileName, ReadRemoteConfig},
    {platform::ConsentStep::kFileName, ReadConsent},
};

const Reader& Chosen() {
  for (const Reader& reader : kReaders) {
    if (reader.file == DESTROY_FUZZ_FILE) return reader;
  }
  std::abort();  // a target built for a file that has no reader here
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Reader& reader = (fuzz::WatchLog(), Chosen());
  static const platform::Clock clock;
  fuzz::ClearScratchFolder();
  fuzz::WriteScratchFile(DESTROY_FUZZ_FILE, fuzz::Text(data, size));
  // A store of its own per input: what one input left pending must not reach the next.
  platform::Storage storage(platform::Preferences::Open(":memory:"), platform::DataFolder(fuzz::ScratchFolder()));
  reader.read(storage, clock);
  return 0;
}
