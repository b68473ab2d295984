// The destruction model on the small fixture city: the shape the scene builder gives every floor,
// what a blast does to floors and fragments, the rest-merge of debris and the reload.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/data.hpp"
#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "city_fixture.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_combiner.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_effect.hpp"
#include "support/log_capture.hpp"

namespace {

using city::FragmentControl;
using platform::GameObject;
using platform::RigidBody;

// The tests below compare these numbers with the layers found on floors and fragments, and the
// last raycast shifts this one into a mask: 1u << 20 has just bit 20 set, so the ray passes by
// fragments on layers 21 and 22.
constexpr int kFloorsLayer = 20;
constexpr int kInLayer = 21;
constexpr int kOutLayer = 22;

// The helpers here go through the `ins` pointers of the city's controls and dereference components
// without a check, so they hold only while the fixture's city exists and for objects that carry
// the component asked about.
class DestructionTest : public test_support::CityTest {
 protected:
  // The 300.0f and the final true are fixed here, so the blasts in these tests differ only in
  // place and radius.
  void Blast(platform::Vec3 at, float radius, int family = 0) {
    city::ExplosionControl::ins->Explode(at, radius, 300.0f, family, true);
  }
  static const FragmentControl& Record(const GameObject& fragment) { return *fragment.GetComponent<FragmentControl>(); }
  static bool Kinematic(const GameObject& object) { return object.GetComponent<RigidBody>()->IsKinematic(); }
  static bool Drawn(const GameObject& object) { return object.GetComponent<platform::MeshRenderer>()->IsEnabled(); }
  // The building fires now burning.
  static std::vector<GameObject*> Burning() {
    // Returned as a fresh list, so a test can keep one from before a blast and compare it with a
    // later one to find the fire that was added.
    std::vector<GameObject*> copies;
    for (GameObject* copy : city::FxControl::ins->_FX[static_cast<std::size_t>(city::EffectId::kBuildingFire)].fx) {
      // A pool slot may be null, so the pointer is tested first; a copy counts as burning while
      // its object is switched on.
      if (copy != nullptr && copy->IsActiveSelf()) copies.push_back(copy);
    }
    return copies;
  }
};

TEST_F(DestructionTest, EveryFloorHasItsFragmentsWindowAndPiecesInChildOrder) {
  for (int b = 0; b < 2; ++b) {
    city::BuildingControl& building = Building(0, b);
    // Stops the test if the count is wrong, because the check for k == 2 further down takes the
    // third floor to be the top one.
    ASSERT_EQ(building._FloorControl.size(), 3u);
    EXPECT_EQ(building._Material->color, platform::Vec4(0.8f, 0.5f, 0.3f, 1.0f)) << "the layout's paint";
    for (std::size_t k = 0; k < building._FloorControl.size(); ++k) {
      const city::FloorControl& floor = *building._FloorControl[k];
      const GameObject& object = floor.GetGameObject();
      SCOPED_TRACE("building " + std::to_string(b) + " floor " + std::to_string(k));
      EXPECT_EQ(&object, building.GetGameObject().GetChild(k)) << "floors are the building's first children, lowest first";
      // Floor heights are local to the building: floor 0 at 0, floor 1 at kFloorHeight, floor 2 at
      // twice that.
      EXPECT_FLOAT_EQ(object.GetLocalPosition().y, kFloorHeight * static_cast<float>(k));
      EXPECT_EQ(object.GetLayer(), kFloorsLayer);
      EXPECT_EQ(floor._id, static_cast<int>(k));

      // Child 0 of a floor is the holder of its fragments and child 1 its window; code that finds
      // them by index depends on this order.
      const GameObject& holder = *object.GetChild(0);
      EXPECT_EQ(holder.GetLayer(), kFloorsLayer);
      ASSERT_EQ(floor._Fragments.size(), 4u);
      for (std::size_t i = 0; i < floor._Fragments.size(); ++i) {
        const GameObject& fragment = *floor._Fragments[i];
        EXPECT_EQ(fragment.GetParent(), &holder);
        // Entry i of _Fragments is also child i of the holder, so the list and the hierarchy can
        // be walked side by side as long as nothing has left the floor.
        EXPECT_EQ(fragment.GetSiblingIndex(), i);
        EXPECT_NE(fragment.GetComponent<platform::MeshFilter>()->GetMesh(), nullptr);
        EXPECT_TRUE(Kinematic(fragment));
        EXPECT_EQ(fragment.GetLayer(), kInLayer);
        EXPECT_EQ(Record(fragment).status, city::FragmentStatus::kInFloor);
      }
      EXPECT_EQ(floor._Window, object.GetChild(1));
      EXPECT_GT(floor._Window->GetComponent<platform::MeshFilter>()->GetMesh()->GetTriangleCount(), 0u);
      // A curtain floor is its slab; the top one carries the roof too.
      ASSERT_EQ(floor._SingleMeshs.size(), k == 2 ? 2u : 1u);
      for (const GameObject* single : floor._SingleMeshs) {
        EXPECT_EQ(single->GetParent()->GetName(), "Mesh of Building") << "intact floors draw as the building's mesh";
      }
      // Holder, window and one more child for each entry of _SingleMeshs: 3 children on floors 0
      // and 1, 4 on the top floor.
      EXPECT_EQ(object.GetChildCount(), 2 + floor._SingleMeshs.size());
      EXPECT_TRUE(Kinematic(object));
    }
    EXPECT_GT(building._MeshJoiner->GetCombinedMesh()->GetTriangleCount(), 0u);
  }
}

TEST_F(DestructionTest, EveryNamedEffectIsThePoolOfThatEffect) {
  using city::EffectId;
  // The table names each effect once and its length must equal the number of pools, so a new
  // effect needs a row here as well as a pool.
  const struct {
    EffectId id;
    const char* name;
  } effects[] = {{EffectId::kFloorDust, "Floor Dust"},   {EffectId::kFloorHit, "Floor Hit"},
                 {EffectId::kTrapBlast, "Trap Blast"},   {EffectId::kPlaneBlast, "Plane Blast"},
                 {EffectId::kSmoke, "Smoke"},            {EffectId::kHitFlash, "Hit Flash"},
                 {EffectId::kBuildingFire, "Building Fire"}, {EffectId::kBigBlast, "Big Blast"},
                 {EffectId::kFireBlast, "Fire Blast"},       {EffectId::kElectricBlast, "Electric Blast"},
                 {EffectId::kIceBlast, "Ice Blast"},         {EffectId::kLandingDust, "Landing Dust"}};
  const std::vector<city::FxControl::FX>& pools = city::FxControl::ins->_FX;
  ASSERT_EQ(pools.size(), std::size(effects));
  for (const auto& e : effects) {
    const auto k = static_cast<std::size_t>(e.id);
    // Guards the index on the next line: an enumerator beyond the last pool would read outside the
    // vector.
    ASSERT_LT(k, pools.size()) << e.name;
    EXPECT_EQ(pools[k].name, e.name);
    EXPECT_NE(city::FxControl::ins->GetFX(e.id), nullptr) << e.name << ": a free copy is ready";
  }
}

// The blast hits the middle of three floors, which gives one floor below that must stand, one that
// is hit, and one above that merely loses its support.
TEST_F(DestructionTest, ABlastMakesItsFloorAndTheFloorsAboveFallLowestFirst) {
  Blast(SlabOf(0, 0, 1), 2.0f);
  const auto& floors = Building(0, 0)._FloorControl;
  EXPECT_FALSE(floors[0]->_ActivePhysics);
  EXPECT_TRUE(Kinematic(floors[0]->GetGameObject())) << "the floor below stands";
  for (int k : {1, 2}) {
    EXPECT_TRUE(floors[static_cast<std::size_t>(k)]->_ActivePhysics) << k;
    EXPECT_FALSE(Kinematic(floors[static_cast<std::size_t>(k)]->GetGameObject())) << k;
    EXPECT_FALSE(floors[static_cast<std::size_t>(k)]->_Window->IsActiveSelf()) << k;
  }
  EXPECT_TRUE(floors[1]->_Destroyed);
  EXPECT_FALSE(floors[2]->_Destroyed) << "falling is not being destroyed";
  // The neighbouring building is out of reach of a blast of radius 2, and a fall in one building
  // must not spread to another.
  for (const city::FloorControl* floor : Building(0, 1)._FloorControl) EXPECT_FALSE(floor->_ActivePhysics);

  // Each floor that starts to fall takes the next free copy of the floor dust at its own height.
  const auto& falls = city::FxControl::ins->_FX[static_cast<std::size_t>(city::EffectId::kFloorDust)].fx;
  // Copies 0 and 1 belong to floors 1 and 2 because no dust was used earlier in this test; had the
  // upper floor started first, the heights would be the other way round.
  EXPECT_LT(falls[0]->GetPosition().y, falls[1]->GetPosition().y);
  EXPECT_NEAR(falls[0]->GetPosition().y, SlabOf(0, 0, 1).y, 1.0f);
}

TEST_F(DestructionTest, FloorsThatFallInOneFrameRecombineTheBuildingMeshOnceAtItsEnd) {
  // A blast on floor k of a three-floor building brings down k and every floor above it.
  for (const int blasted : {0, 1, 2}) {
    SCOPED_TRACE("blast on floor " + std::to_string(blasted));
    // Each pass needs an intact building again, and the frames after the reload let its mesh be
    // rebuilt before the triangle and combine counts are read.
    Maps().Reload();
    Frames(3);
    city::BuildingControl& building = Building(0, 0);
    platform::MeshCombiner& mesh = *building._MeshJoiner;
    const std::size_t intact = mesh.GetCombinedMesh()->GetTriangleCount();
    const std::uint64_t before = mesh.GetCombineCount();
    Blast(SlabOf(0, 0, blasted), 2.0f);
    const auto falling = std::count_if(building._FloorControl.begin(), building._FloorControl.end(),
                                       [](const city::FloorControl* f) { return f->_ActivePhysics; });
    // Blasting floor 0 brings down 3 floors, floor 1 brings down 2, and floor 2 only itself.
    EXPECT_EQ(falling, 3 - blasted);
    EXPECT_EQ(mesh.GetCombineCount(), before) << "the combine waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(mesh.GetCombineCount(), before + 1);
    const std::size_t drawn = mesh.GetCombinedMesh()->GetTriangleCount();
    EXPECT_LT(drawn, intact) << "the falling floors left the building mesh";
    // Combining again by hand must give the same triangle count; a floor missed by the first
    // combine would drop out now and lower it. This stays after the count check so that the extra
    // combine cannot disturb it.
    EXPECT_EQ(mesh.Combine(), drawn) << "the one combine saw every floor that fell";
  }
}

// Ratios 0 and 100 are the two extremes, where all the fragments hit must end up alike, so neither
// case depends on which of them are picked.
TEST_F(DestructionTest, FragmentsTakeTheStateOfTheTableWhenABlastReachesThem) {
  const struct {
    float ratio;
    const char* container;
    bool shown;
    city::FragmentStatus status;
  } cases[] = {
      {0.0f, "Fragments Not Combiner", true, city::FragmentStatus::kLoose},
      {100.0f, "Fragments Active False", false, city::FragmentStatus::kInFloor},
  };
  for (const auto& c : cases) {
    base::Data::ins->FragmentInactiveRatio = c.ratio;
    Maps().Reload();
    Frames(3);
    city::FloorControl& floor = Floor(0, 0, 1);
    // Taken before the blast, since a fragment that is hit changes parent; whether it still hangs
    // under this holder is how the loop tells the two groups apart.
    GameObject& holder = *floor.GetHolder();
    Blast(SlabOf(0, 0, 1), 2.0f);
    int hit = 0;
    for (GameObject* fragment : floor._Fragments) {
      SCOPED_TRACE("ratio " + std::to_string(c.ratio) + " " + fragment->GetName());
      // An untouched fragment stays hidden and a trigger even though its floor is now falling: the
      // floor moves as one body, with its fragments carried along.
      if (fragment->GetParent() == &holder) {
        EXPECT_EQ(fragment->GetLayer(), kInLayer);
        EXPECT_EQ(Record(*fragment).status, city::FragmentStatus::kInFloor);
        EXPECT_TRUE(Kinematic(*fragment));
        EXPECT_FALSE(Drawn(*fragment));
        EXPECT_TRUE(fragment->GetComponent<platform::BoxCollider>()->IsTrigger());
        continue;
      }
      ++hit;
      EXPECT_EQ(fragment->GetParent()->GetName(), c.container);
      EXPECT_EQ(fragment->GetLayer(), kOutLayer);
      EXPECT_EQ(fragment->IsActiveSelf(), c.shown);
      // A switched-off fragment keeps kInFloor although it has left the holder, so the status
      // alone does not say whether a fragment is still in place.
      EXPECT_EQ(Record(*fragment).status, c.status);
      if (c.shown) {
        EXPECT_FALSE(Kinematic(*fragment));
        EXPECT_FALSE(fragment->IsStatic());
        EXPECT_TRUE(Drawn(*fragment));
        EXPECT_FALSE(fragment->GetComponent<platform::MeshRenderer>()->GetCastShadows());
        EXPECT_FALSE(fragment->GetComponent<platform::BoxCollider>()->IsTrigger());
      }
    }
    // Without this the test would pass on a blast that reached nothing, as the checks for hit
    // fragments would never run.
    EXPECT_GT(hit, 0) << "the blast reached the floor";
    EXPECT_TRUE(floor._ActivePhysics) << "switched-off fragments still bring the floor down";
  }
}

TEST_F(DestructionTest, DebrisAtRestJoinsTheBuildingMeshAndLeavesItWhenItsSupportGoes) {
  // One fragment of the second building, loosened by hand onto its own roof.
  city::BuildingControl& building = Building(0, 1);
  GameObject& roof = Floor(0, 1, 2).GetGameObject();
  GameObject& piece = *Floor(0, 1, 0)._Fragments[0];
  // Moves the fragment out of its floor and into the loose debris without a blast, so the rest of
  // the building, its roof included, stays intact.
  building.AddFragmentNotCombiner(piece);
  // Fragments in a floor are triggers, which make no contacts; left as one, the piece would drop
  // straight through the roof.
  piece.GetComponent<platform::BoxCollider>()->SetTrigger(false);
  piece.SetPosition(roof.GetPosition() + platform::Vec3(0.0f, 2.5f, 0.0f));
  Seconds(6.0f);
  EXPECT_EQ(Record(piece).status, city::FragmentStatus::kAtRest);
  EXPECT_EQ(piece.GetParent(), &building._FragmentsNeedCombinerParent->GetGameObject());
  EXPECT_TRUE(piece.IsStatic());
  EXPECT_FALSE(Drawn(piece)) << "the rest mesh draws it";
  EXPECT_GT(building._FragmentsNeedCombinerParent->GetCombinedMesh()->GetTriangleCount(), 0u);

  // The roof goes; on the next pass the first surface below is a whole floor down.
  roof.SetActive(false);
  // Waits one full processing interval and a little more, so that at least one debris pass runs
  // after the roof has gone.
  Seconds(base::Data::ins->FragmentsProcessingRate + 0.1f);
  EXPECT_EQ(Record(piece).status, city::FragmentStatus::kLoose);
  EXPECT_EQ(piece.GetParent(), building._FragmentsNotCombinerParent);
  EXPECT_EQ(Record(piece)._TimeCombine, 0.0);
  EXPECT_TRUE(Drawn(piece));
}

TEST_F(DestructionTest, AReloadPutsEveryFragmentBack) {
  struct State {
    platform::Vec3 position;
    platform::Quat rotation;
    int layer;
    GameObject* parent;
    city::FragmentStatus status;
  };
  // Keyed by address, which works because a reload puts the same objects back instead of creating
  // new ones; replacing them would leave these pointers dangling.
  std::map<GameObject*, State> before;
  for (int b = 0; b < 2; ++b) {
    for (GameObject* f : Fragments(Building(0, b))) {
      before[f] = {f->GetLocalPosition(), f->GetLocalRotation(), f->GetLayer(), f->GetParent(), Record(*f).status};
    }
  }
  std::vector<std::size_t> intactTriangles;
  for (int b = 0; b < 2; ++b) intactTriangles.push_back(Building(0, b)._MeshJoiner->GetCombinedMesh()->GetTriangleCount());
  // A ratio between the extremes, so that the reload may have to restore both switched-off and
  // loose fragments.
  base::Data::ins->FragmentInactiveRatio = 30.0f;
  Blast(SlabOf(0, 0, 0), 3.5f);
  // One building is hit at its ground floor and the other at its top, so the reload faces a full
  // collapse as well as a partial one.
  Blast(SlabOf(0, 1, 2), 3.5f);
  Seconds(4.0f);
  int moved = 0;
  for (const auto& [f, state] : before) moved += f->GetParent() != state.parent ? 1 : 0;
  // Makes sure the blasts did take fragments out of their floors; otherwise the comparisons after
  // the reload would prove nothing.
  ASSERT_GT(moved, 0);

  Maps().Reload();
  Frames(3);
  for (const auto& [f, state] : before) {
    SCOPED_TRACE(f->GetName());
    // Positions are local to the parent, so they mean the same place only together with the parent
    // check below.
    EXPECT_TRUE(platform::Approximately(f->GetLocalPosition(), state.position));
    EXPECT_TRUE(platform::Approximately(f->GetLocalRotation(), state.rotation));
    EXPECT_EQ(f->GetLayer(), state.layer);
    EXPECT_EQ(f->GetParent(), state.parent);
    EXPECT_EQ(Record(*f).status, state.status);
    EXPECT_TRUE(f->IsActiveSelf());
    EXPECT_TRUE(Kinematic(*f));
    EXPECT_FALSE(Drawn(*f));
  }
  for (int b = 0; b < 2; ++b) {
    for (const city::FloorControl* floor : Building(0, b)._FloorControl) {
      EXPECT_FALSE(floor->_ActivePhysics);
      EXPECT_FALSE(floor->_Destroyed);
      EXPECT_TRUE(floor->_Window->IsActiveSelf());
      EXPECT_TRUE(Kinematic(floor->GetGameObject()));
      EXPECT_TRUE(platform::Approximately(floor->GetGameObject().GetLocalPosition(), floor->_DefaultPosition));
    }
    EXPECT_FALSE(Building(0, b)._Destroyed);
    // The whole building is drawn again by its one mesh.
    EXPECT_EQ(Building(0, b)._MeshJoiner->GetCombinedMesh()->GetTriangleCount(), intactTriangles[static_cast<std::size_t>(b)]);
  }
}

// A second hit that takes a floor's last fragments before the first hit's recombine: that
// recombine finds nothing in place, and the floor must not hand its collider the empty mesh (no
// hull can be made of it), neither then nor when the reload switches the collider on again; the
// reload's own recombine gives it the whole floor back.
TEST_F(DestructionTest, AFloorEmptiedBeforeItsRecombineHasNoEmptyShapeAndGetsItsOwnBackAtReload) {
  // Capturing starts before the first blast, so an error logged by either recombine is seen.
  test_support::LogCapture log;
  city::FloorControl& floor = Floor(0, 0, 1);
  GameObject& holder = *floor.GetHolder();
  const std::size_t whole = holder.GetChildCount();
  const platform::Vec3 slab = SlabOf(0, 0, 1);
  // The house reaches 3 from its centre, so a point at 2.8 on both axes with radius 0.3 touches
  // just the corner.
  Blast(slab + platform::Vec3(2.8f, 0.0f, 2.8f), 0.3f);
  ASSERT_GT(holder.GetChildCount(), 0u);
  ASSERT_LT(holder.GetChildCount(), whole) << "the first hit takes a corner of the floor";
  // No frame runs between the two blasts. The recombine asked for by the first is still waiting
  // when this one empties the holder, which is the order of events under test.
  Blast(slab, 5.0f);
  ASSERT_EQ(holder.GetChildCount(), 0u) << "the second hit takes the rest at once";
  Frames(3);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});

  Maps().Reload();
  Frames(3);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  // Across the slab, on the floors' layer, the first thing met is this floor's whole shape.
  platform::RaycastHit hit;
  // Starts 10 to the left of the house, half of kSlabTop below the slab point, and runs 20 to the
  // right, so it crosses the whole floor from outside and ends 10 beyond the centre.
  const platform::Vec3 side = Building(0, 0).GetGameObject().GetPosition() + platform::Vec3(-10.0f, slab.y - 0.5f * kSlabTop, 0.0f);
  ASSERT_TRUE(physics.Raycast(side, platform::axis::kRight, hit, 20.0f, 1u << kFloorsLayer));
  EXPECT_EQ(hit.collider, floor._Collider);
}

}  // namespace

// Floors that came down onto a lower floor and fell asleep there, then lose that support: each
// must come down again, 5 s of fixed steps later no higher than the slabs still below it.
TEST_F(DestructionTest, FallenFloorsComeDownAgainWhenTheirSupportGoes) {
  const struct {
    const char* name;
    void (*takeAway)(city::FloorControl& support);
  } cases[] = {
      {"the support is hidden, as a floor below the cut-off", [](city::FloorControl& support) {
         // Switches off the whole object, so its collider goes with it.
         support.GetGameObject().SetActive(false);
       }},
      {"the support's last fragment left it", [](city::FloorControl& support) {
         // Here the object stays active and just its collider goes, so a wake-up tied to hiding
         // the object would miss this case.
         support._Collider->SetEnabled(false);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Loads the city afresh for each case, because the previous one left floor 0 without its
    // support and the upper floors fallen.
    Maps().LoadMap(0);
    Frames(8);
    // One corner fragment of floor 1: it and floor 2 fall onto floor 0 and settle there.
    Blast(SlabOf(0, 0, 1) + platform::Vec3(2.5f, 0.0f, 2.5f), 0.4f);
    Seconds(4.0f);
    const auto& floors = Building(0, 0)._FloorControl;
    // The floor has to be asleep first: a sleeping body is not simulated, so it may hang in the
    // air when its support goes, while one still moving would fall anyway.
    ASSERT_TRUE(floors[1]->_Body->IsSleeping()) << "the fallen floor is at rest on the one below";
    c.takeAway(*floors[0]);
    Seconds(5.0f);
    for (std::size_t k = 1; k < floors.size(); ++k) {
      // With floor 0 gone, floor 1 can rest on the street at 0 and floor 2 on one slab, at
      // kSlabTop; the 0.15 added below allows for contact slack and tilt.
      const float resting = static_cast<float>(k - 1) * kSlabTop;
      EXPECT_LT(floors[k]->GetGameObject().GetPosition().y, resting + 0.15f) << "floor " << k;
    }
  }
}

TEST_F(DestructionTest, FallenBuildingsBurnOnTheirOwnRemainsAndNotAllInOnePlaceOfTheirBases) {
  std::vector<platform::Vec3> offsets;
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(testing::Message() << "building " << index);
    // The first house still burns while the second falls, so the new fire is the one that was not
    // in this list.
    const std::vector<GameObject*> before = Burning();
    Blast(SlabOf(0, index, 1), 6.0f);
    ASSERT_TRUE(Building(0, index)._Destroyed);
    const GameObject* fire = nullptr;
    for (GameObject* copy : Burning()) {
      if (std::find(before.begin(), before.end(), copy) == before.end()) fire = copy;
    }
    ASSERT_NE(fire, nullptr);
    // Measured from the house itself, so that the two fires can be compared although the houses
    // stand in different places.
    const platform::Vec3 offset = fire->GetPosition() - Building(0, index).GetGameObject().GetPosition();
    // The fixture's houses are 6 by 6: the fire is on the house's own spot, off its centre line.
    EXPECT_LT(std::max(std::abs(offset.x), std::abs(offset.z)), 3.5f) << "the fire burns away from the house";
    // Height is left out: a fire high above the centre of the base would otherwise pass as being
    // off centre.
    EXPECT_GT(glm::length(platform::Vec3(offset.x, 0.0f, offset.z)), 0.3f) << "the fire sits on the centre of the base";
    offsets.push_back(offset);
  }
  EXPECT_GT(glm::length(offsets[0] - offsets[1]), 0.3f) << "both fires sit at the same place of their houses";
}

TEST_F(DestructionTest, AFallenBuildingBurnsWithEveryLayerOfItsFireAndThenDiesDown) {
  Blast(SlabOf(0, 0, 1), 6.0f);
  ASSERT_TRUE(Building(0, 0)._Destroyed);
  ASSERT_EQ(Burning().size(), 1u);
  GameObject& fire = *Burning().front();
  // The effect on the fire's root is one layer and each child holds another, so stopping the root
  // alone would leave the children looping.
  std::vector<const platform::ParticleEffect*> layers = {fire.GetComponent<platform::ParticleEffect>()};
  for (std::size_t k = 0; k < fire.GetChildCount(); ++k) layers.push_back(fire.GetChild(k)->GetComponent<platform::ParticleEffect>());
  ASSERT_GE(layers.size(), 3u) << "flames, smoke over them and the glow they cast";
  for (const platform::ParticleEffect* layer : layers) {
    // A child without an effect gives a null entry, which must stop the test before the next line
    // dereferences it.
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->IsLooping()) << "every layer burns on while the fire lasts";
  }
  // Waits just past the time held in FireFxTime[1], by which the layers must have stopped looping.
  Seconds(base::Data::ins->FireFxTime[1] + 0.1f);
  for (const platform::ParticleEffect* layer : layers) EXPECT_FALSE(layer->IsLooping()) << "every layer dies down";
  // A layer that no longer loops still shows the particles it has already emitted; these two
  // seconds let them fade and the copy switch off, which frees it for the pool.
  Seconds(2.0f);
  EXPECT_TRUE(Burning().empty());
}
