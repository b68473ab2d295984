/*
 * Checks that a combiner merges the box meshes below its object into one mesh in that object's own
 * space. Nearly all children share one box mesh, so the expected totals are multiples of its
 * triangle count. Combine merges at once, while CombineAtFrameEnd leaves the work to the next
 * World::Step, so the deferred tests must step the world before they look at the result.
 */
#include "platform/render/mesh_combiner.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"

namespace platform {
namespace {

class MeshCombinerTest : public ::testing::Test {
 protected:
  GameObject& AddBox(GameObject& parent, Vec3 position, Vec3 scale = Vec3(1.0f)) {
    GameObject& box = parent.CreateChild("box");
    box.SetLocalPosition(position);
    box.SetLocalScale(scale);
    box.AddComponent<MeshFilter>(boxMesh);
    box.AddComponent<MeshRenderer>();
    return box;
  }
  // Declaration order matters here: the holder is created in the world and the combiner on the
  // holder, so each must be initialised after the one it needs.
  World world;
  std::shared_ptr<Mesh> boxMesh = MakeBoxMesh();
  GameObject& holder = world.GetActiveScene().CreateObject("holder");
  MeshCombiner& combiner = holder.AddComponent<MeshCombiner>();
};

TEST_F(MeshCombinerTest, TheMergedMeshHasTheChildrensTrianglesAndBounds) {
  // The offset must not leak into the merged mesh: in world space its bounds would start at x =
  // 9.5, not -0.5.
  holder.SetPosition({10, 0, 0});
  AddBox(holder, {0, 0, 0});
  AddBox(holder, {4, 1, 0}, {2, 2, 2});
  GameObject& nested = AddBox(holder, {0, 0, 3});
  AddBox(nested, {0, 0, 1});  // a grandchild counts too

  EXPECT_EQ(combiner.Combine(), 4 * boxMesh->GetTriangleCount());
  const Mesh& merged = *combiner.GetCombinedMesh();
  EXPECT_EQ(merged.GetTriangleCount(), 4 * boxMesh->GetTriangleCount());
  // In the holder's space: from the first box's corner to the scaled box's and the grandchild's.
  EXPECT_TRUE(Approximately(merged.GetBounds().Min(), Vec3(-0.5f, -0.5f, -1.0f)));
  // The scaled box gives x = 4 + 1 and y = 1 + 1; the grandchild gives z = 3 + 1 + 0.5.
  EXPECT_TRUE(Approximately(merged.GetBounds().Max(), Vec3(5.0f, 2.0f, 4.5f)));
  EXPECT_EQ(holder.GetComponent<MeshFilter>()->GetMesh(), combiner.GetCombinedMesh());
}

TEST_F(MeshCombinerTest, SwitchesRenderersAndHiddenChildrenAsTold) {
  struct Case {
    bool disable;
    bool includeHidden;
    std::size_t triangles;
  };
  const std::size_t box = boxMesh->GetTriangleCount();
  // The first case merges only the shown child and switches its renderer off; the second merges
  // both children and leaves the renderer on.
  for (const Case c : {Case{true, false, box}, Case{false, true, 2 * box}}) {
    World local;
    GameObject& root = local.GetActiveScene().CreateObject("root");
    GameObject& shown = root.CreateChild("shown");
    GameObject& hidden = root.CreateChild("hidden");
    for (GameObject* child : {&shown, &hidden}) {
      child->AddComponent<MeshFilter>(boxMesh);
      child->AddComponent<MeshRenderer>();
    }
    hidden.SetActive(false);
    MeshCombiner& merge = root.AddComponent<MeshCombiner>();
    merge.SetDisableChildRenderers(c.disable);
    merge.SetIncludeHidden(c.includeHidden);
    EXPECT_EQ(merge.Combine(), c.triangles);
    EXPECT_EQ(shown.GetComponent<MeshRenderer>()->IsEnabled(), !c.disable);
  }
}

TEST_F(MeshCombinerTest, ARecombineFollowsMovedAndRemovedChildren) {
  GameObject& a = AddBox(holder, {0, 0, 0});
  AddBox(holder, {2, 0, 0});
  combiner.Combine();
  a.SetLocalPosition({0, 5, 0});
  combiner.Combine();
  EXPECT_NEAR(combiner.GetCombinedMesh()->GetBounds().Max().y, 5.5f, 1e-5f);
  a.SetActive(false);
  // One box's count also shows that the earlier merged mesh, held by the holder's own filter, is
  // not merged in again.
  EXPECT_EQ(combiner.Combine(), boxMesh->GetTriangleCount());
}

TEST_F(MeshCombinerTest, CombiningAtTheEndOfTheFrameMergesOnceWhatIsThereThen) {
  GameObject& a = AddBox(holder, {0, 0, 0});
  AddBox(holder, {2, 0, 0});
  combiner.Combine();
  const std::uint64_t before = combiner.GetCombineCount();
  for (int i = 0; i < 3; ++i) combiner.CombineAtFrameEnd();
  // Hidden after the requests were made, yet left out of the merge, because the children are read
  // when the frame ends.
  a.SetActive(false);
  EXPECT_EQ(combiner.GetCombineCount(), before) << "nothing is merged before the frame ends";
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(combiner.GetCombineCount(), before + 1);
  EXPECT_EQ(combiner.GetCombinedMesh()->GetTriangleCount(), boxMesh->GetTriangleCount()) << "the frame's last state";
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(combiner.GetCombineCount(), before + 1) << "one request, one merge";
}

TEST_F(MeshCombinerTest, ACombinerFreedBeforeTheEndOfTheFrameIsLeftAlone) {
  AddBox(holder, {0, 0, 0});
  combiner.CombineAtFrameEnd();
  // The fixture's combiner reference dangles from here on and must not be used again.
  holder.RemoveComponent(combiner);
  world.Step(1.0f / 60.0f);
  // Only a merge would give the holder a filter, so a null one proves that the pending request was
  // dropped.
  EXPECT_EQ(holder.GetComponent<MeshFilter>(), nullptr) << "no merge ran for the freed combiner";
}

}  // namespace
}  // namespace platform
