// Any command line: the bytes split at NUL into the words after the program's name. Each is
// understood or refused with one line.

#include <cstdint>
#include <string>
#include <vector>

#include "destroy/options.hpp"
#include "refusal_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"destroy"};
  std::string word;
  for (const char c : fuzz::Text(data, size)) {
    if (c != '\0') {
      word += c;
      continue;
    }
    args.push_back(word);
    word.clear();
  }
  args.push_back(word);
  const destroy::ParsedOptions parsed = destroy::ParseOptions(args);
  if (!parsed.error.empty()) fuzz::CheckOneLine("command line", parsed.error);
  return 0;
}
