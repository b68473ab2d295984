#include "platform/core/worker_threads.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace platform {
namespace {

// The nice level of the calling thread.
int OwnNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); }

// A game pinned to some of the machine's cores counts those, not the machine's, and keeps one of
// them for its frames.
TEST(WorkerThreadsTest, CountsTheCoresThisThreadMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  const struct {
    const char* what;
    int cores;
    unsigned background;
  } cases[] = {{"one core", 1, 1}, {"two cores", 2, 1}};
  for (const auto& c : cases) {
    if (CPU_COUNT(&all) < c.cores) continue;  // a machine this small cannot show the case
    SCOPED_TRACE(c.what);
    std::thread([&] {
      cpu_set_t some;
      CPU_ZERO(&some);
      for (int cpu = first, taken = 0; taken < c.cores; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
          CPU_SET(cpu, &some);
          ++taken;
        }
      }
      ASSERT_EQ(sched_setaffinity(0, sizeof(some), &some), 0);
      EXPECT_EQ(UsableCores(), static_cast<unsigned>(c.cores));
      EXPECT_EQ(BackgroundThreads(), c.background);
    }).join();
  }
}

// Only the thread that asks steps back; the game's own thread keeps its priority.
TEST(WorkerThreadsTest, RunningBehindTheFramesLowersOnlyTheCallingThread) {
  const int mine = OwnNice();
  if (mine >= 19) GTEST_SKIP() << "this thread already runs at the lowest priority";
  int behind = mine;
  std::thread([&] {
    RunBehindFrames();
    behind = OwnNice();
  }).join();
  EXPECT_GT(behind, mine);
  EXPECT_EQ(OwnNice(), mine);
}

}  // namespace
}  // namespace platform
