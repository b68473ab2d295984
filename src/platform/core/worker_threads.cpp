#include "platform/core/worker_threads.hpp"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace platform {
namespace {

// Nice levels a background thread steps below its creator: enough that a busy main thread wins
// most of a shared core, not so many that the work starves while the main thread waits for it.
constexpr int kBackgroundNice = 10;
// The lowest priority there is.
constexpr int kLowestNice = 19;

}  // namespace

unsigned UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

unsigned BackgroundThreads() { return std::max(2u, UsableCores()) - 1u; }

void RunBehindFrames() {
  // Linux keeps a nice level per thread: this one alone is lowered.
  const auto thread = static_cast<id_t>(gettid());
  const int now = getpriority(PRIO_PROCESS, thread);
  static_cast<void>(setpriority(PRIO_PROCESS, thread, std::min(kLowestNice, now + kBackgroundNice)));
}

}  // namespace platform
