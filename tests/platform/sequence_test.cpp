/*
 * Pins down how coroutine sequences run on a stepped world. A behaviour starts a sequence, which
 * runs at once up to its first wait; after that, world steps resume it, and it leaves the
 * scheduler's running count when it returns, throws, is stopped or loses its owner. The coroutine
 * lambdas capture nothing and take what they need as parameters, because parameters live in the
 * coroutine frame while captures die with a temporary lambda. Objects passed by reference must
 * still outlive the sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/world.hpp"

namespace platform {
namespace {

class Host final : public Copyable<Host, Behaviour> {};

class SequenceTest : public ::testing::Test {
 protected:
  // Declared before the world so that it is destroyed after it: suspended sequences may still hold
  // a reference to this log.
  std::vector<std::string> log;
  World world;
  // Initialized from world, so it must stay declared below it.
  Host& host = world.GetActiveScene().CreateObject("host").AddComponent<Host>();

  void Steps(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) world.Step(dt);
  }
};

TEST_F(SequenceTest, WaitResumesOnTheFirstFrameAtOrAfterItsTime) {
  struct Case {
    float dt;
    std::uint64_t expectedFrame;  // frame in which 0.5 s of game time is first reached
  };
  // With dt 0.3 the clock reads 0.3 and then 0.6, so the wait ends in frame 2; with 0.2 it passes
  // 0.5 only at 0.6, in frame 3.
  for (const Case c : {Case{1.0f / 60.0f, 30}, Case{0.2f, 3}, Case{0.1f, 5}, Case{0.3f, 2}}) {
    World w;
    Host& h = w.GetActiveScene().CreateObject("h").AddComponent<Host>();
    std::uint64_t resumedAt = 0;
    double resumedTime = 0.0;
    h.StartSequence([](World& wr, std::uint64_t& frame, double& time) -> Sequence {
      co_await Wait(0.5);
      frame = wr.GetClock().GetFrameCount();
      time = wr.GetClock().GetTime();
    }(w, resumedAt, resumedTime));
    // Frame 0 stands for not resumed yet. The limit of 40 steps covers the slowest case, 30
    // frames, and ends the loop if the wait never finishes.
    for (int i = 0; i < 40 && resumedAt == 0; ++i) w.Step(c.dt);
    EXPECT_EQ(resumedAt, c.expectedFrame) << "dt " << c.dt;
    EXPECT_GE(resumedTime + 1e-6, 0.5);
  }
}

TEST_F(SequenceTest, RunsAtOnceUntilItsFirstWaitThenFrameByFrame) {
  host.StartSequence([](std::vector<std::string>& out) -> Sequence {
    out.push_back("begin");
    co_await NextFrame();
    out.push_back("frame 1");
    co_await NextFrame();
    out.push_back("frame 2");
  }(log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  Steps(1);
  EXPECT_EQ(log.back(), "frame 1");
  Steps(1);
  EXPECT_EQ(log.back(), "frame 2");
  EXPECT_EQ(world.GetScheduler().GetRunningCount(), 0u);
}

TEST_F(SequenceTest, ZeroWaitStillWaitsForTheNextFrame) {
  int stage = 0;
  host.StartSequence([](int& s) -> Sequence {
    co_await Wait(0);
    s = 1;
  }(stage));
  EXPECT_EQ(stage, 0);
  Steps(1);
  EXPECT_EQ(stage, 1);
}

TEST_F(SequenceTest, AwaitingAnotherSequenceResumesWhenItEnds) {
  SequenceHandle inner = host.StartSequence([](std::vector<std::string>& out) -> Sequence {
    co_await Wait(0.1);
    out.push_back("inner done");
  }(log));
  // The outer sequence waits on the handle, not on a time. Ten frames give about 0.167 s, enough
  // for the inner 0.1 s wait and the resumption after it.
  host.StartSequence([](SequenceHandle h, std::vector<std::string>& out) -> Sequence {
    co_await h;
    out.push_back("outer resumed");
  }(inner, log));
  Steps(10);
  EXPECT_EQ(log, (std::vector<std::string>{"inner done", "outer resumed"}));
  EXPECT_FALSE(inner.IsRunning());
}

TEST_F(SequenceTest, StoppingAllEndsEverySequenceOfThatBehaviourOnly) {
  Host& other = world.GetActiveScene().CreateObject("other").AddComponent<Host>();
  int mine = 0;
  int theirs = 0;
  auto counter = [](int& n) -> Sequence {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  SequenceHandle a = host.StartSequence(counter(mine));
  host.StartSequence(counter(mine));
  other.StartSequence(counter(theirs));
  Steps(3);
  host.StopAllSequences();
  EXPECT_FALSE(a.IsRunning());
  EXPECT_EQ(host.GetRunningSequenceCount(), 0u);
  const int mineAtStop = mine;
  Steps(3);
  EXPECT_EQ(mine, mineAtStop);
  // One count came from starting and one from each of the 3 + 3 steps, so stopping host's
  // sequences cost this one no frame.
  EXPECT_EQ(theirs, 7);
}

TEST_F(SequenceTest, HidingTheObjectOrAParentStopsItsSequences) {
  GameObject& parent = world.GetActiveScene().CreateObject("parent");
  Host& child = parent.CreateChild("child").AddComponent<Host>();
  int ticks = 0;
  SequenceHandle handle = child.StartSequence([](int& n) -> Sequence {
    for (;;) {
      co_await NextFrame();
      ++n;
    }
  }(ticks));
  Steps(2);
  parent.SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  parent.SetActive(true);
  Steps(2);
  EXPECT_EQ(ticks, 2);  // showing again does not bring a stopped sequence back

  // A disabled component keeps its sequences; only hiding the object stops them.
  handle = child.StartSequence([](int& n) -> Sequence {
    for (;;) {
      co_await NextFrame();
      ++n;
    }
  }(ticks));
  child.SetEnabled(false);
  Steps(1);
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_EQ(ticks, 3);
}

TEST_F(SequenceTest, AHiddenObjectStartsNoSequence) {
  GameObject& o = world.GetActiveScene().CreateObject("o");
  Host& h = o.AddComponent<Host>();
  o.SetActive(false);
  bool ran = false;
  const SequenceHandle handle = h.StartSequence([](bool& r) -> Sequence {
    r = true;
    co_return;
  }(ran));
  EXPECT_FALSE(ran);
  EXPECT_FALSE(handle.IsRunning());
}

// The repeating form: a sequence that stops its owner's sequences and starts a fresh copy of
// itself at its end, so that stopping all sequences ends the whole chain.
class Repeater final : public Copyable<Repeater, Behaviour> {
 public:
  int runs = 0;
  // Runs once per second of game time. The stop also covers the running pass itself, so the fresh
  // pass must be started after it or it would be stopped too.
  Sequence Pass() {
    co_await Wait(1.0);
    ++runs;
    StopAllSequences();
    StartSequence(Pass());
  }
};

TEST_F(SequenceTest, AChainedSequenceRepeatsUntilStopped) {
  Repeater& r = world.GetActiveScene().CreateObject("r").AddComponent<Repeater>();
  r.StartSequence(r.Pass());
  Steps(10, 0.25f);  // 2.5 s
  // Passes end at 1.0 s and 2.0 s; the third is still waiting for 3.0 s, which is why exactly one
  // sequence is running.
  EXPECT_EQ(r.runs, 2);
  EXPECT_EQ(r.GetRunningSequenceCount(), 1u);
  EXPECT_EQ(world.GetScheduler().GetRunningCount(), 1u);
  r.StopAllSequences();
  Steps(12, 0.25f);
  EXPECT_EQ(r.runs, 2);
}

TEST_F(SequenceTest, StoppingItselfEndsTheSequenceAtItsNextWait) {
  int after = 0;
  host.StartSequence([](Host& h, int& n) -> Sequence {
    h.StopAllSequences();
    ++n;  // the rest of this stretch still runs
    co_await NextFrame();
    ++n;
  }(host, after));
  Steps(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(world.GetScheduler().GetRunningCount(), 0u);
}

TEST_F(SequenceTest, AnErrorInASequenceReachesTheFrameAndEndsIt) {
  host.StartSequence([]() -> Sequence {
    // Waiting first moves the throw into the world step; without it the error would arise while
    // StartSequence runs the first stretch.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }());
  EXPECT_THROW(world.Step(1.0f / 60.0f), std::runtime_error);
  EXPECT_EQ(world.GetScheduler().GetRunningCount(), 0u);
}

TEST_F(SequenceTest, FreeingTheOwnerFreesItsSequences) {
  GameObject& o = world.GetActiveScene().CreateObject("o");
  Host& h = o.AddComponent<Host>();
  const SequenceHandle handle = h.StartSequence([]() -> Sequence {
    for (;;) co_await NextFrame();
  }());
  world.Destroy(o);
  Steps(1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(world.GetScheduler().GetRunningCount(), 0u);
}

}  // namespace
}  // namespace platform
