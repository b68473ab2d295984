// The game binary: `destroy [options]`, see --help.

#include <cstdio>

#include "destroy/options.hpp"
#include "destroy/runner.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The GL and sound drivers keep a few allocations of their own until exit; leak hunting is the
// test suites' job, so the sanitized game binary does not fail its exit over them.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv) {
  const destroy::ParsedOptions parsed = destroy::ParseOptions(std::vector<std::string>(argv, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "destroy: %s\n%s", parsed.error.c_str(), destroy::UsageText().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(destroy::UsageText().c_str(), stdout);
    return 0;
  }
  return destroy::Run(parsed.options);
}
