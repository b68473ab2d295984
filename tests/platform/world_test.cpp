/*
 * Exercises the world's object life cycle: copying registered templates, switching scenes and
 * calling event listeners. A template is built by a function and stays inactive; instantiating it
 * clones its objects and components and redirects pointers between the cloned parts through
 * RemapReferences. Scene loads are only requested by a call and take effect inside a later Step,
 * so the tests step the world before looking for the new scene. The small components report what
 * happened to them through counters, some of which the tests own.
 */
#include "platform/core/world.hpp"

#include <gtest/gtest.h>

#include "platform/core/behaviour.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/event.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

// A component that points at another object and counts its creations.
class Launcher final : public Copyable<Launcher, Behaviour> {
 public:
  GameObject* muzzle = nullptr;
  Launcher* self = nullptr;
  GameObject* outside = nullptr;
  std::vector<int> ammo{1, 2, 3};
  int created = 0;
  // A copied component starts with the source's pointers. Each one handed to the map is swapped
  // for its counterpart if the target was part of the copied tree and kept otherwise; a pointer
  // left out here would go on pointing into the template.
  void RemapReferences(const CopyMap& map) override {
    map.Remap(muzzle);
    map.Remap(self);
    map.Remap(outside);
  }

 protected:
  void OnCreate() override { ++created; }
};

TEST(TemplateTest, ACopyIsDeepAndPointsAtItsOwnParts) {
  World world;
  GameObject& outsider = world.GetActiveScene().CreateObject("outsider");
  world.GetResources().RegisterTemplate("Traps/Rocket", [&outsider](GameObject& root) {
    root.SetLayer(9);
    root.SetTag("Trap");
    GameObject& muzzle = root.CreateChild("Muzzle");
    muzzle.SetLocalPosition({0, 0, 2});
    root.CreateChild("Trail").SetActive(false);
    Launcher& launcher = root.AddComponent<Launcher>();
    launcher.muzzle = &muzzle;
    launcher.self = &launcher;
    launcher.outside = &outsider;
  });
  GameObject* original = world.GetResources().LoadTemplate("Traps/Rocket");
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->GetName(), "Rocket");
  EXPECT_FALSE(original->IsActiveInHierarchy());  // templates never take part in frames
  // Creation hooks have not run on the template, so the count of one on the copy below comes from
  // the copy itself.
  EXPECT_EQ(original->GetComponent<Launcher>()->created, 0);

  GameObject& parent = world.GetActiveScene().CreateObject("pool");
  GameObject* copy = world.InstantiateTemplate("Traps/Rocket", &parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->GetParent(), &parent);
  EXPECT_EQ(copy->GetLayer(), 9);
  EXPECT_EQ(copy->GetTag(), "Trap");
  ASSERT_EQ(copy->GetChildCount(), 2u);
  EXPECT_EQ(copy->GetChild(0)->GetLocalPosition(), Vec3(0, 0, 2));
  EXPECT_FALSE(copy->GetChild(1)->IsActiveSelf());

  Launcher* launcher = copy->GetComponent<Launcher>();
  ASSERT_NE(launcher, nullptr);
  EXPECT_NE(launcher, original->GetComponent<Launcher>());
  EXPECT_EQ(launcher->muzzle, copy->GetChild(0));
  EXPECT_EQ(launcher->self, launcher);
  EXPECT_EQ(launcher->outside, &outsider);  // outside the copy: unchanged
  EXPECT_EQ(launcher->created, 1);

  // Changing the copy leaves the template alone.
  launcher->ammo.push_back(4);
  copy->GetChild(0)->SetName("Bent");
  EXPECT_EQ(original->GetComponent<Launcher>()->ammo.size(), 3u);
  EXPECT_EQ(original->GetChild(0)->GetName(), "Muzzle");

  // Instantiating without a parent places the copy in the active scene, at the given position.
  GameObject& second = world.Instantiate(*original, Vec3(5, 0, 0), FromEuler({0, 90, 0}));
  EXPECT_EQ(second.GetPosition(), Vec3(5, 0, 0));
  EXPECT_EQ(&second.GetScene(), &world.GetActiveScene());
}

TEST(TemplateTest, MissingResourcesGiveOneErrorNamingThePath) {
  World world;
  test_support::LogCapture log;
  EXPECT_EQ(world.InstantiateTemplate("FX/Nothing"), nullptr);
  EXPECT_EQ(world.GetResources().LoadAsset<int>("Audio/None"), nullptr);
  world.GetResources().AddAsset("Audio/Boom", std::make_shared<int>(5));
  EXPECT_EQ(*world.GetResources().LoadAsset<int>("Audio/Boom"), 5);
  EXPECT_EQ(world.GetResources().LoadAsset<float>("Audio/Boom"), nullptr);  // wrong type
  // Two missing paths and one type mismatch give three errors; the successful load in between adds
  // none.
  ASSERT_EQ(log.Errors().size(), 3u);
  EXPECT_NE(log.Errors()[0].find("FX/Nothing"), std::string::npos);
  EXPECT_NE(log.Errors()[1].find("Audio/None"), std::string::npos);
}

class Counter final : public Copyable<Counter, Behaviour> {
 public:
  // Both pointers are followed without a null check, so they must be set before the component's
  // first update and before its destruction.
  int* updates = nullptr;
  int* destroyed = nullptr;

 protected:
  void OnUpdate() override { ++*updates; }
  void OnDestroy() override { ++*destroyed; }
};

TEST(SceneTest, LoadingReplacesTheSceneAndKeepsPersistentObjects) {
  World world;
  int updates = 0;
  int destroyed = 0;
  auto addCounter = [&](GameObject& o) {
    Counter& c = o.AddComponent<Counter>();
    c.updates = &updates;
    c.destroyed = &destroyed;
  };
  world.RegisterScene("Loading", {{[&](Scene& s) {
                                    addCounter(s.CreateObject("keeper"));
                                    addCounter(s.CreateObject("panel"));
                                  }}});
  world.RegisterScene("Game", {{[](Scene& s) { s.CreateObject("city"); }}});

  ASSERT_TRUE(world.LoadScene("Loading"));
  EXPECT_EQ(world.GetActiveScene().GetName(), "Empty");  // switched at the next frame
  world.Step(0.1f);
  EXPECT_EQ(world.GetActiveScene().GetName(), "Loading");
  // The switch happens early enough in the step for both new objects to be updated in that same
  // frame.
  EXPECT_EQ(updates, 2);

  world.KeepAcrossLoads(*world.GetActiveScene().FindRoot("keeper"));
  world.LoadScene("Game");
  world.Step(0.1f);
  EXPECT_EQ(world.GetActiveScene().GetName(), "Game");
  EXPECT_NE(world.GetActiveScene().FindRoot("city"), nullptr);
  EXPECT_EQ(world.GetActiveScene().FindRoot("panel"), nullptr);
  EXPECT_NE(world.GetPersistentScene().FindRoot("keeper"), nullptr);
  // The panel went with its scene, while the keeper had been moved to the persistent scene
  // beforehand. That leaves one update to add to the two from the first frame.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(updates, 3);  // the keeper keeps running
}

TEST(SceneTest, BackgroundLoadReportsProgressThenSwitches) {
  World world;
  int built = 0;
  SceneRecipe recipe;
  // The index is captured by value because the steps run after this loop has ended, and built by
  // reference so that they share one count.
  for (int i = 0; i < 4; ++i) recipe.steps.push_back([&built, i](Scene& s) {
    s.CreateObject("block " + std::to_string(i));
    ++built;
  });
  world.RegisterScene("Game", recipe);
  const auto load = world.LoadSceneAsync("Game");
  ASSERT_NE(load, nullptr);
  std::vector<float> progress;
  while (!load->IsDone()) {
    world.Step(1.0f / 60.0f);
    progress.push_back(load->GetProgress());
    ASSERT_LT(progress.size(), 10u);
  }
  // One recipe step runs per frame, so four steps give quarters. The load is not done at 1.0 after
  // the fourth frame: the fifth makes the switch, which is why 1.0 appears twice.
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
  EXPECT_EQ(built, 4);
  EXPECT_EQ(world.GetActiveScene().GetName(), "Game");
  EXPECT_EQ(world.GetActiveScene().GetRootCount(), 4u);
  EXPECT_TRUE(world.GetActiveScene().GetRoot(0)->IsActiveInHierarchy());
}

TEST(SceneTest, AnUnknownSceneIsOneErrorAndChangesNothing) {
  World world;
  world.RegisterScene("Game", {});
  test_support::LogCapture log;
  EXPECT_FALSE(world.LoadScene("Gmae"));
  EXPECT_EQ(world.LoadSceneAsync("Menu"), nullptr);
  world.Step(0.1f);
  EXPECT_EQ(world.GetActiveScene().GetName(), "Empty");
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[0].find("'Gmae'"), std::string::npos);
  EXPECT_NE(log.Errors()[1].find("'Menu'"), std::string::npos);
}

TEST(EventTest, ListenersRunInOrderAndCopiesCarryThem) {
  std::vector<int> calls;
  Event<int> event;
  event.AddListener([&](int v) { calls.push_back(v); });
  event.AddListener([&](int v) { calls.push_back(v * 10); });
  // The copy takes the two listeners present now. From here the lists are separate, so the third
  // listener is unknown to event, and clearing event leaves copy with three.
  Event<int> copy = event;
  copy.AddListener([&](int v) { calls.push_back(v * 100); });
  event.Invoke(1);
  copy.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 2, 20, 200}));
  event.RemoveAllListeners();
  event.Invoke(3);
  EXPECT_EQ(calls.size(), 5u);
  EXPECT_EQ(copy.GetListenerCount(), 3u);
}

TEST(EventTest, AListenerAddedWhileInvokingRunsNextTime) {
  Event<> event;
  int late = 0;
  // Every invocation of this listener adds one more. The first adds one without running it; the
  // second runs that one, giving 1, and adds another that has not run yet.
  event.AddListener([&] { event.AddListener([&] { ++late; }); });
  event.Invoke();
  EXPECT_EQ(late, 0);
  event.Invoke();
  EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Keeps its object across loads the moment it is created, as the services bridges do.
class KeepMe final : public Copyable<KeepMe, Behaviour> {
 protected:
  void OnCreate() override { GetWorld().KeepAcrossLoads(GetGameObject()); }
};

class Moves final : public Copyable<Moves> {
 public:
  GameObject* to = nullptr;

 protected:
  // Takes the object out of its parent's child list while that parent's children are being
  // created.
  void OnCreate() override { GetGameObject().SetParent(to); }
};

TEST(SceneTest, ObjectsLeavingDuringCreationDoNotSkipTheirNeighbours) {
  World world;
  int created = 0;
  int gone = 0;
  auto count = [&](GameObject& o) {
    Counter& c = o.AddComponent<Counter>();
    c.updates = &created;
    c.destroyed = &gone;
  };
  world.RegisterScene("Game", {{[&count](Scene& s) {
                        // Each departing object comes right before a counted one: bridge leaves
                        // the root list ahead of after, and leaver leaves parent's children ahead
                        // of stayer. Walking either list by index while it shrinks would step over
                        // that neighbour.
                        s.CreateObject("bridge").AddComponent<KeepMe>();
                        count(s.CreateObject("after"));
                        GameObject& parent = s.CreateObject("parent");
                        GameObject& elsewhere = s.CreateObject("elsewhere");
                        parent.CreateChild("leaver").AddComponent<Moves>().to = &elsewhere;
                        count(parent.CreateChild("stayer"));
                      }}});
  world.LoadScene("Game");
  world.Step(0.1f);
  EXPECT_NE(world.GetPersistentScene().FindRoot("bridge"), nullptr);
  EXPECT_EQ(created, 2);  // both neighbours came alive and ran their first frame
  EXPECT_NE(world.GetActiveScene().Find("elsewhere/leaver"), nullptr);
}

}  // namespace
}  // namespace platform
