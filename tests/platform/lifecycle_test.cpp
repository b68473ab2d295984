/*
 * Pins down the order in which the engine calls component hooks, systems, sequences and
 * end-of-frame work. Recorders and a probe system append a line to one shared journal whenever
 * they are called, and the tests compare that journal with the expected order. Creating or
 * activating objects writes entries at once, while the rest appears when the world is stepped.
 * Tests therefore often clear the journal after setup, so that the comparison covers just the
 * calls of interest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/system.hpp"
#include "platform/core/world.hpp"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it sees, tagged with its name, into a shared journal.
class Recorder final : public Copyable<Recorder, Behaviour> {
 public:
  // The journal is borrowed, not owned, and must outlive the component, since hooks still write to
  // it during teardown.
  Recorder(Journal* journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
  // Optional callbacks, run after the hook has written its own entry. Anything they cause
  // therefore shows up later in the journal than the hook itself.
  std::function<void(Recorder&)> onStart;
  std::function<void(Recorder&)> onUpdate;
  /// Lets a test ask for the end-of-frame hook from outside.
  using Behaviour::RequestFrameEnd;

 protected:
  void OnCreate() override { Write("create"); }
  void OnShown() override { Write("shown"); }
  void OnHidden() override { Write("hidden"); }
  void OnStart() override {
    Write("start");
    if (onStart) onStart(*this);
  }
  void OnUpdate() override {
    Write("update");
    if (onUpdate) onUpdate(*this);
  }
  void OnPause(bool paused) override { Write(paused ? "pause" : "resume"); }
  void OnQuit() override { Write("quit"); }
  void OnDestroy() override { Write("destroy"); }
  void OnContact(const Contact&) override { Write("contact"); }
  void OnFrameEnd() override { Write("frame end"); }

 private:
  void Write(const std::string& hook) { m_journal->push_back(m_name + ":" + hook); }
  Journal* m_journal;
  std::string m_name;
};

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose teardown still writes to it
  World world;
  Scene& scene = world.GetActiveScene();
  // Matches the physics step closely enough that one such frame runs one step, as the frame-order
  // test expects.
  static constexpr float kDt = 1.0f / 60.0f;
};

TEST_F(LifecycleTest, HooksRunInCreationOrderAcrossObjects) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  a.AddComponent<Recorder>(&journal, "a1");
  b.AddComponent<Recorder>(&journal, "b1");
  a.AddComponent<Recorder>(&journal, "a2");
  // Creation and showing happen inside the call that adds the component, before any frame has run.
  EXPECT_EQ(journal, (Journal{"a1:create", "a1:shown", "b1:create", "b1:shown", "a2:create", "a2:shown"}));

  journal.clear();
  world.Step(kDt);
  // All starts come before the first update. The order is that in which the components were added,
  // not grouped by object: a2 comes after b1 although it sits on a.
  EXPECT_EQ(journal, (Journal{"a1:start", "b1:start", "a2:start", "a1:update", "b1:update", "a2:update"}));

  journal.clear();
  world.Step(kDt);
  EXPECT_EQ(journal, (Journal{"a1:update", "b1:update", "a2:update"}));
}

TEST_F(LifecycleTest, HiddenObjectsWaitForTheirCreationAndSkipFrames) {
  GameObject& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = parent.CreateChild("child");
  child.AddComponent<Recorder>(&journal, "c");
  EXPECT_FALSE(child.IsActiveInHierarchy());
  EXPECT_TRUE(child.IsActiveSelf());
  world.Step(kDt);
  EXPECT_TRUE(journal.empty());

  // Activating the parent delivers the postponed hooks immediately; the start still waits for the
  // next frame.
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:create", "c:shown"}));
  world.Step(kDt);
  EXPECT_EQ(journal, (Journal{"c:create", "c:shown", "c:start", "c:update"}));

  journal.clear();
  parent.SetActive(false);
  world.Step(kDt);
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:hidden", "c:shown"}));  // created once, started once
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotStartedOrUpdated) {
  GameObject& o = scene.CreateObject("o");
  // The object is hidden first so that the component can be disabled before its creation hook has
  // run.
  o.SetActive(false);
  Recorder& r = o.AddComponent<Recorder>(&journal, "r");
  r.SetEnabled(false);
  o.SetActive(true);
  world.Step(kDt);
  // Creation depends on the object being active, while being shown, started and updated also needs
  // the component to be enabled.
  EXPECT_EQ(journal, (Journal{"r:create"}));
  r.SetEnabled(true);
  world.Step(kDt);
  EXPECT_EQ(journal, (Journal{"r:create", "r:shown", "r:start", "r:update"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
  GameObject& o = scene.CreateObject("o");
  Recorder& spawner = o.AddComponent<Recorder>(&journal, "s");
  bool spawned = false;
  spawner.onUpdate = [&](Recorder& self) {
    // Adds a component while the updates are being run. It is created and shown on the spot, but
    // must not join the pass already under way.
    if (!spawned) self.GetGameObject().AddComponent<Recorder>(&journal, "n");
    spawned = true;
  };
  world.Step(kDt);
  EXPECT_EQ(journal, (Journal{"s:create", "s:shown", "s:start", "s:update", "n:create", "n:shown"}));
  journal.clear();
  world.Step(kDt);
  // In the next frame the new component starts before the older one updates, because starts form a
  // pass of their own.
  EXPECT_EQ(journal, (Journal{"n:start", "s:update", "n:update"}));
}

TEST_F(LifecycleTest, PauseQuitAndDestroyReachLiveComponents) {
  GameObject& o = scene.CreateObject("o");
  o.AddComponent<Recorder>(&journal, "r");
  GameObject& hidden = scene.CreateObject("hidden");
  hidden.AddComponent<Recorder>(&journal, "h");
  // Hidden after it was created, so this component exists and yet must receive neither the pause
  // nor the quit.
  hidden.SetActive(false);
  world.Step(kDt);
  journal.clear();

  world.SetPaused(true);
  world.SetPaused(true);  // no second notification
  world.SetPaused(false);
  EXPECT_EQ(world.GetExitStatus(), 0);
  world.Quit(2);
  world.Quit();  // a later quit neither notifies again nor clears the failure
  EXPECT_EQ(journal, (Journal{"r:pause", "r:resume", "r:quit"}));
  EXPECT_EQ(world.GetExitStatus(), 2);

  journal.clear();
  world.Destroy(o);
  EXPECT_EQ(scene.FindRoot("o"), &o);  // freed at the end of the frame, not at once
  world.Step(kDt);
  // The doomed object still gets the update of its last frame. It is hidden and destroyed
  // afterwards, when the frame ends.
  EXPECT_EQ(journal, (Journal{"r:update", "r:hidden", "r:destroy"}));
  EXPECT_EQ(scene.FindRoot("o"), nullptr);
}

TEST_F(LifecycleTest, ContactsGoToLiveComponentsOnly) {
  GameObject& o = scene.CreateObject("o");
  Recorder& on = o.AddComponent<Recorder>(&journal, "on");
  Recorder& off = o.AddComponent<Recorder>(&journal, "off");
  off.SetEnabled(false);
  journal.clear();
  o.NotifyContact(Contact{});
  EXPECT_EQ(journal, (Journal{"on:contact"}));
  EXPECT_TRUE(on.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyingAParentAndItsChildInOneFrameFreesBothOnce) {
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = parent.CreateChild("child");
  child.AddComponent<Recorder>(&journal, "c");
  // The child is due to be freed twice, by its own request and with its parent, and the parent is
  // asked for twice as well. The count below shows that the requests collapse into one.
  world.Destroy(child);
  world.Destroy(parent);
  world.Destroy(parent);
  world.Step(kDt);
  EXPECT_EQ(scene.GetRootCount(), 0u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:destroy"), 1);
}

// Notes where in the frame the engine calls it.
class ProbeSystem final : public System {
 public:
  explicit ProbeSystem(Journal* journal) : m_journal(journal) {}
  int fixedSteps = 0;
  void BeginFrame() override { m_journal->push_back("input"); }
  void FixedStep(float) override {
    ++fixedSteps;
    m_journal->push_back("physics");
  }
  void EndFrame() override { m_journal->push_back("render"); }

 private:
  Journal* m_journal;
};

TEST_F(LifecycleTest, AFrameRunsItsPartsInOrder) {
  ProbeSystem& probe = world.AddSystem<ProbeSystem>(&journal);
  EXPECT_EQ(world.GetSystem<ProbeSystem>(), &probe);
  Recorder& r = scene.CreateObject("o").AddComponent<Recorder>(&journal, "r");
  // The journal is passed as an argument instead of being captured. A coroutine keeps its
  // parameters, but captures live in the lambda object, which is gone once this statement ends.
  r.StartSequence([](Journal& j) -> Sequence {
    co_await NextFrame();
    j.push_back("sequence");
  }(journal));
  journal.clear();
  world.Step(kDt);
  EXPECT_EQ(journal, (Journal{"input", "physics", "r:start", "r:update", "sequence", "render"}));
}

TEST_F(LifecycleTest, EndOfFrameWorkRunsOnceAfterTheSequencesAndBeforeDrawing) {
  world.AddSystem<ProbeSystem>(&journal);
  GameObject& o = scene.CreateObject("o");
  Recorder& asker = o.AddComponent<Recorder>(&journal, "a");
  Recorder& late = o.AddComponent<Recorder>(&journal, "l");
  // Two requests in one update must lead to a single call at the end of the frame.
  asker.onUpdate = [](Recorder& self) {
    self.RequestFrameEnd();
    self.RequestFrameEnd();
  };
  // Asked for from a sequence, after the per-frame hooks, it still comes in the same frame.
  late.StartSequence([](Recorder& self) -> Sequence {
    co_await NextFrame();
    self.RequestFrameEnd();
  }(late));
  // Discards the entries written by adding the components, leaving one whole frame to compare.
  journal.clear();
  world.Step(kDt);
  EXPECT_EQ(journal, (Journal{"input", "physics", "a:start", "l:start", "a:update", "l:update", "a:frame end", "l:frame end", "render"}));

  asker.onUpdate = nullptr;
  journal.clear();
  world.Step(kDt);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:frame end"), 0) << "asked for in one frame only";
}

TEST_F(LifecycleTest, AComponentFreedWhileWaitingForTheEndOfTheFrameIsSkipped) {
  GameObject& o = scene.CreateObject("o");
  Recorder& gone = o.AddComponent<Recorder>(&journal, "g");
  Recorder& kept = o.AddComponent<Recorder>(&journal, "k");
  gone.RequestFrameEnd();
  kept.RequestFrameEnd();
  // The request is already pending when its component is freed, so the engine must drop it rather
  // than call into freed memory. The component beside it shows that the remaining requests
  // survive.
  o.RemoveComponent(gone);
  journal.clear();
  world.Step(kDt);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "k:frame end"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "g:frame end"), 0);
}

TEST_F(LifecycleTest, PhysicsStepsAtItsFixedStepWhateverTheFrameTime) {
  ProbeSystem& probe = world.AddSystem<ProbeSystem>(&journal);
  // One world runs all the rows, so time left over in one row would carry into the next. In the
  // last row 0.5 s counts as a third of a second, which is 20 steps a frame and 60 over three
  // frames.
  const struct {
    float frameTime;
    int frames;
    int steps;
  } cases[] = {
      {1.0f / 60.0f, 60, 60},  // one step a frame
      {1.0f / 30.0f, 30, 60},  // two steps a frame
      {1.0f / 120.0f, 120, 60},  // a step every other frame
      {0.5f, 3, 60},  // long frames count as a third of a second
  };
  for (const auto& c : cases) {
    probe.fixedSteps = 0;
    for (int i = 0; i < c.frames; ++i) world.Step(c.frameTime);
    EXPECT_EQ(probe.fixedSteps, c.steps) << "frame time " << c.frameTime;
  }
}

}  // namespace
}  // namespace platform
