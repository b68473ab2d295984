// Any text as a save file of DESTROY_FUZZ_RECORD records, read as the game reads it: the records,
// or one exception line that has the file kept aside. Records that are read are written back as
// a text the reader takes again unchanged, so what the game saves it can always load.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "progress/json_helper.hpp"
#include "progress/save_records.hpp"
#include "refusal_check.hpp"

namespace {

using Record = progress::DESTROY_FUZZ_RECORD;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool watching = (fuzz::WatchLog(), true);
  (void)watching;
  std::vector<Record> saved;
  try {
    saved = progress::JsonHelper::FromJson<Record>(fuzz::Text(data, size));
  } catch (const std::exception& error) {
    fuzz::CheckOneLine("save file", error.what());
    return 0;
  }
  for (Record record : saved) (void)progress::FillFromDesign(record, Record{});
  const std::string written = progress::JsonHelper::ToJson(saved);
  try {
    if (progress::JsonHelper::ToJson(progress::JsonHelper::FromJson<Record>(written)) == written) return 0;
    std::fprintf(stderr, "records written as '%s' read back otherwise\n", written.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "records written as '%s' are refused: %s\n", written.c_str(), error.what());
  }
  std::abort();
}
