/*
 * Exercises the scene tree: how objects are parented, ordered and looked up, and how pose, scale,
 * activity and components follow from the chain of parents. Each test builds a small tree in the
 * fixture's own world, changes it and reads the result back. Scale changes and moves are kept as
 * pending marks that reading consumes, so those tests drain the marks left by setup before they
 * begin. Where a table of changes is used, its rows run in order on one tree and build on each
 * other.
 */
#include "platform/core/game_object.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/world.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

struct Marker final : Copyable<Marker> {
  int value = 0;
};
// A second component type, so that lookups by type can be shown to pass over a component of
// another type on the same chain.
struct OtherMarker final : Copyable<OtherMarker> {};

// Compares by distance rather than by component, and prints the actual value alone when the check
// fails.
void ExpectNear(Vec3 a, Vec3 b) { EXPECT_TRUE(glm::length(a - b) < 1e-4f) << a.x << "," << a.y << "," << a.z; }

class GameObjectTest : public ::testing::Test {
 protected:
  World world;
  // Bound to the world above it, so the world has to be declared first: members are initialised in
  // declaration order.
  Scene& scene = world.GetActiveScene();
};

TEST_F(GameObjectTest, ChildrenKeepTheirOrderAndMove) {
  GameObject& root = scene.CreateObject("root");
  GameObject& a = root.CreateChild("a");
  GameObject& b = root.CreateChild("b");
  GameObject& c = root.CreateChild("c");
  EXPECT_EQ(root.GetChildCount(), 3u);
  EXPECT_EQ(root.GetChild(1), &b);
  EXPECT_EQ(root.GetChild(3), nullptr);

  // Moving c to the front shifts the others up by one: a, b, c becomes c, a, b, which puts b at
  // index 2.
  c.SetSiblingIndex(0);
  EXPECT_EQ(root.GetChild(0), &c);
  EXPECT_EQ(root.GetChild(1), &a);
  EXPECT_EQ(b.GetSiblingIndex(), 2u);

  GameObject& other = scene.CreateObject("other");
  a.SetParent(&other);
  EXPECT_EQ(a.GetParent(), &other);
  EXPECT_EQ(root.GetChildCount(), 2u);
  a.SetParent(&root);  // re-attached children go last
  EXPECT_EQ(root.GetChild(2), &a);
  EXPECT_EQ(scene.Find("root/a"), &a);
  EXPECT_EQ(scene.Find("root/missing"), nullptr);

  // A null parent does not orphan the object: it becomes a root of the scene and is found there by
  // name.
  a.SetParent(nullptr);
  EXPECT_EQ(scene.FindRoot("a"), &a);
}

TEST_F(GameObjectTest, ReparentingIntoItsOwnSubtreeIsRefused) {
  GameObject& root = scene.CreateObject("root");
  GameObject& child = root.CreateChild("child");
  // Created after the tree is built and just before the refused calls, so the two errors counted
  // below are one for each refusal.
  test_support::LogCapture log;
  EXPECT_FALSE(root.SetParent(&child));
  EXPECT_FALSE(root.SetParent(&root));
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(root.GetParent(), nullptr);
  EXPECT_EQ(child.GetParent(), &root);
}

TEST_F(GameObjectTest, ReparentKeepsWorldPoseOrLocalPoseAsAsked) {
  GameObject& from = scene.CreateObject("from");
  from.SetLocalPosition({10, 0, 0});
  GameObject& to = scene.CreateObject("to");
  to.SetLocalPosition({0, 5, 0});
  to.SetLocalEuler({0, 90, 0});
  to.SetLocalScale(Vec3(2.0f));

  GameObject& kept = from.CreateChild("kept");
  kept.SetLocalPosition({1, 0, 0});
  // Keeping the world pose means the local one must absorb the new parent. The object stays at 10
  // + 1 = 11 on X, unturned and at scale 1, although its parent is now turned by 90 degrees and
  // scaled by 2.
  kept.SetParent(&to, true);
  ExpectNear(kept.GetPosition(), {11, 0, 0});
  EXPECT_TRUE(Approximately(kept.GetRotation(), kIdentity));
  ExpectNear(kept.GetLossyScale(), Vec3(1.0f));

  GameObject& local = from.CreateChild("local");
  local.SetLocalPosition({1, 0, 0});
  // Here the local pose is kept and the world pose jumps: {1, 0, 0} scaled by 2 is {2, 0, 0}, the
  // yaw turns that to {0, 0, -2}, and the parent's position adds 5 on Y.
  local.SetParent(&to, false);
  ExpectNear(local.GetLocalPosition(), {1, 0, 0});
  ExpectNear(local.GetPosition(), {0, 5, -2});  // yaw 90 turns +X toward -Z, scale 2
  ExpectNear(local.GetForward(), {1, 0, 0});
}

TEST_F(GameObjectTest, AScaleChangeIsMarkedOnlyWhereTheWorldScaleCanHaveChanged) {
  GameObject& other = scene.CreateObject("other");
  GameObject& root = scene.CreateObject("root");
  GameObject& middle = root.CreateChild("middle");
  GameObject& leaf = middle.CreateChild("leaf");
  // The order of the rows matters. The leaf leaves the middle object in the row before the last,
  // which is why scaling the other object, by then the middle's parent, no longer reaches it.
  const struct {
    const char* name;
    std::function<void()> change;
    bool marked;  // on the leaf
  } cases[] = {
      {"root moved", [&] { root.SetPosition({1, 2, 3}); }, false},
      {"root turned", [&] { root.SetEuler({0, 45, 0}); }, false},
      {"leaf moved", [&] { leaf.SetLocalPosition({0, 1, 0}); }, false},
      {"leaf pose from a system", [&] { leaf.SetPoseFromSystem({4, 0, 0}, kIdentity); }, false},
      {"leaf scaled", [&] { leaf.SetLocalScale(Vec3(2)); }, true},
      {"root scaled", [&] { root.SetLocalScale(Vec3(3)); }, true},
      {"middle put elsewhere", [&] { middle.SetParent(&other); }, true},
      {"leaf put elsewhere", [&] { leaf.SetParent(&root, false); }, true},
      {"other scaled, no longer above", [&] { other.SetLocalScale(Vec3(0.5f)); }, false},
  };
  // Takes the mark that creation leaves behind; otherwise the first row, which expects none, would
  // see it.
  EXPECT_TRUE(leaf.TakeScaleChange());  // a new object's scale is news
  EXPECT_FALSE(leaf.TakeScaleChange());
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(leaf.TakeScaleChange(), c.marked) << c.name;
    EXPECT_FALSE(leaf.TakeScaleChange()) << c.name;  // taken once
  }
}

TEST_F(GameObjectTest, WorldPoseFollowsParentsAndConvertsPoints) {
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = parent.CreateChild("child");
  child.SetLocalPosition({0, 0, 2});
  parent.SetPosition({1, 1, 1});
  parent.SetEuler({0, 90, 0});
  // The yaw turns the child's local +Z offset of 2 into +X, and the parent's position is added:
  // {2, 0, 0} + {1, 1, 1}.
  ExpectNear(child.GetPosition(), {3, 1, 1});
  ExpectNear(child.GetForward(), {1, 0, 0});
  ExpectNear(parent.InverseTransformPoint(child.GetPosition()), {0, 0, 2});

  child.SetPosition({1, 1, 5});
  // The world offset from the parent is {0, 0, 4}. Yaw 90 turns -X toward +Z, so undoing it gives
  // -4 on the local X axis.
  ExpectNear(child.GetLocalPosition(), {-4, 0, 0});
  child.SetRotation(kIdentity);
  EXPECT_TRUE(Approximately(child.GetLocalRotation(), FromEuler({0, -90, 0})));

  parent.Translate({0, 0, 1});  // along its own forward, +X in the world
  ExpectNear(parent.GetPosition(), {2, 1, 1});
  // The target lies 9 units along +Z from the parent's present position {2, 1, 1}, so the old yaw
  // of 90 must be gone afterwards.
  parent.LookAt({2, 1, 10});
  ExpectNear(parent.GetForward(), {0, 0, 1});
}

TEST_F(GameObjectTest, ActivityFollowsTheWholeParentChain) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = a.CreateChild("b");
  GameObject& c = b.CreateChild("c");
  b.SetActive(false);
  EXPECT_TRUE(a.IsActiveInHierarchy());
  EXPECT_FALSE(c.IsActiveInHierarchy());
  EXPECT_TRUE(c.IsActiveSelf());
  // Swaps which ancestor is inactive. Turning b back on is not enough for c while a is still off.
  a.SetActive(false);
  b.SetActive(true);
  EXPECT_FALSE(c.IsActiveInHierarchy());
  a.SetActive(true);
  EXPECT_TRUE(c.IsActiveInHierarchy());

  GameObject& hiddenParent = scene.CreateObject("hidden");
  hiddenParent.SetActive(false);
  c.SetParent(&hiddenParent);
  EXPECT_FALSE(c.IsActiveInHierarchy());
}

TEST_F(GameObjectTest, ComponentsAreFoundOnTheObjectItsChildrenAndParents) {
  GameObject& root = scene.CreateObject("root");
  GameObject& mid = root.CreateChild("mid");
  GameObject& leaf = mid.CreateChild("leaf");
  GameObject& hidden = mid.CreateChild("hidden");
  hidden.SetActive(false);
  Marker& onLeaf = leaf.AddComponent<Marker>();
  Marker& onHidden = hidden.AddComponent<Marker>();
  Marker& onRoot = root.AddComponent<Marker>();
  root.AddComponent<OtherMarker>();

  EXPECT_EQ(leaf.GetComponent<Marker>(), &onLeaf);
  EXPECT_EQ(leaf.GetComponent<OtherMarker>(), nullptr);
  EXPECT_EQ(mid.GetComponentInChildren<Marker>(), &onLeaf);
  // The upward search begins with the object itself, so the leaf finds its own marker before the
  // root's.
  EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &onLeaf);
  EXPECT_EQ(mid.GetComponentInParent<Marker>(), &onRoot);
  EXPECT_EQ(leaf.GetComponentInParent<OtherMarker>(), root.GetComponent<OtherMarker>());

  std::vector<Marker*> visible;
  // Without the second argument inactive objects are left out. The results come parent first, then
  // the children in their order.
  root.GetComponentsInChildren(visible);
  EXPECT_EQ(visible, (std::vector<Marker*>{&onRoot, &onLeaf}));
  std::vector<Marker*> all;
  root.GetComponentsInChildren(all, true);
  EXPECT_EQ(all, (std::vector<Marker*>{&onRoot, &onLeaf, &onHidden}));

  root.RemoveComponent(onRoot);
  EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
}

TEST_F(GameObjectTest, LayersOutsideTheRangeAreRefused) {
  GameObject& o = scene.CreateObject("o");
  EXPECT_TRUE(o.SetLayer(21));
  EXPECT_EQ(o.GetLayerBit(), 1u << 21);
  test_support::LogCapture log;
  EXPECT_FALSE(o.SetLayer(32));
  EXPECT_FALSE(o.SetLayer(-1));
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[0].find("32"), std::string::npos);
  // A refused layer leaves the last accepted one in place.
  EXPECT_EQ(o.GetLayer(), 21);
  o.SetTag("Fragment");
  o.SetStatic(true);
  EXPECT_EQ(o.GetTag(), "Fragment");
  EXPECT_TRUE(o.IsStatic());
}

TEST_F(GameObjectTest, WatchedObjectsAreReportedOnceWhenTheyOrTheirParentsMove) {
  GameObject& floor = scene.CreateObject("floor");
  GameObject& holder = floor.CreateChild("holder");
  GameObject& fragment = holder.CreateChild("fragment");
  GameObject& quiet = holder.CreateChild("quiet");
  // The child is watched before its parent, yet the reports below list the parent first.
  fragment.SetPoseWatched(true);
  floor.SetPoseWatched(true);
  std::vector<GameObject*> moved;
  world.TakeMovedObjects(moved);  // watching reports the current pose once
  EXPECT_EQ(moved.size(), 2u);

  world.TakeMovedObjects(moved);
  EXPECT_TRUE(moved.empty());

  // Two moves between two reads are merged into one report, and the pose read afterwards is the
  // later one.
  floor.SetPosition({0, -1, 0});
  floor.SetPosition({0, -2, 0});
  world.TakeMovedObjects(moved);
  EXPECT_EQ(moved, (std::vector<GameObject*>{&floor, &fragment}));
  ExpectNear(fragment.GetPosition(), {0, -2, 0});

  // A pose written back by the system that computed it reports only what hangs below.
  floor.SetPoseFromSystem({0, -3, 0}, kIdentity);
  world.TakeMovedObjects(moved);
  EXPECT_EQ(moved, (std::vector<GameObject*>{&fragment}));

  quiet.SetLocalPosition({1, 0, 0});
  // Neither the holder nor the quiet object is watched, so the watched fragment below the holder
  // is the one report. Its height is the floor's -3 plus the holder's 1.
  holder.SetLocalPosition({0, 1, 0});
  world.TakeMovedObjects(moved);
  EXPECT_EQ(moved, (std::vector<GameObject*>{&fragment}));
  ExpectNear(fragment.GetPosition(), {0, -2, 0});
}

TEST_F(GameObjectTest, AnObjectLeavingItsParentsMovesUnreportedIsReportedForItsOwn) {
  GameObject& floor = scene.CreateObject("floor");
  GameObject& other = scene.CreateObject("other");
  GameObject& fragment = floor.CreateChild("fragment");
  GameObject& chip = fragment.CreateChild("chip");
  for (GameObject* o : {&floor, &fragment, &chip}) o->SetPoseWatched(true);
  // This silences the parents' moves for the fragment alone. The chip below it still reports them,
  // as the rows that move the floor show.
  fragment.SetParentMovesReported(false);
  const struct {
    const char* name;
    std::function<void()> change;
    std::vector<GameObject*> reported;
  } cases[] = {
      {"floor moved", [&] { floor.SetPosition({0, -1, 0}); }, {&floor, &chip}},
      {"floor written by a system", [&] { floor.SetPoseFromSystem({0, -2, 0}, kIdentity); }, {&chip}},
      {"fragment moved", [&] { fragment.SetLocalPosition({1, 0, 0}); }, {&fragment, &chip}},
      {"fragment on a new layer", [&] { fragment.SetLayer(22); }, {&fragment}},
      {"fragment under another", [&] { fragment.SetParent(&other); }, {&fragment, &chip}},
      {"other moved", [&] { other.SetPosition({5, 0, 0}); }, {&chip}},
  };
  std::vector<GameObject*> moved;
  world.TakeMovedObjects(moved);  // watching reports the current pose once
  for (const auto& c : cases) {
    c.change();
    world.TakeMovedObjects(moved);
    EXPECT_EQ(moved, c.reported) << c.name;
  }
  // The fragment stood at {1, -2, 0} under the floor, kept that world position when it changed
  // parents, and was then carried 5 along X by its new one.
  ExpectNear(fragment.GetPosition(), {6, -2, 0});  // its pose follows its parents all the same
}

}  // namespace
}  // namespace platform
