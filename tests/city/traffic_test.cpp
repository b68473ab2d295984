// The ambient planes and cars of the fixture city.

#include "base/data.hpp"
#include "city/car_control.hpp"
#include "city/explosion_control.hpp"
#include "city/plane_control.hpp"
#include "city_fixture.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace {

using platform::GameObject;

class TrafficTest : public test_support::CityTest {
 protected:
  city::PlaneControl& Plane(std::size_t i) { return *Maps()._Plane[i]; }
  // Slot 2 of the summary's amounts counts planes brought down; it is a float, hence the
  // comparisons with 1.0f and 2.0f.
  float PlanesDown() { return city::Summary::ins->_Amount[2]; }
  // Looks the car up by name in map 0's street and dereferences without a check, so the fixture
  // must keep an object called "Car 0" with this component.
  city::CarControl& Car() { return *Maps()._Streets[0]->Find("Car 0")->GetComponent<city::CarControl>(); }
};

TEST_F(TrafficTest, TheFirstPlaneIsLaunchedWhenTheMapLoadsAndFliesAcross) {
  city::PlaneControl& plane = Plane(0);
  ASSERT_TRUE(plane.GetGameObject().IsActiveSelf());
  EXPECT_FALSE(Plane(1).GetGameObject().IsActiveSelf()) << "the second waits for the next launch";
  const float x = plane.GetGameObject().GetPosition().x;
  Seconds(1.0f);
  // The distance is taken without its sign, so the test holds for a plane crossing in either
  // direction.
  EXPECT_GT(std::abs(plane.GetGameObject().GetPosition().x - x), 5.0f);
  // One child of the plane's first child is not among the fragments, hence the extra one.
  EXPECT_EQ(plane._Fragments.size() + 1, plane.GetGameObject().GetChild(0)->GetChildCount());
}

TEST_F(TrafficTest, ABlastBurstsAPlaneIntoItsPiecesAndCountsItOnce) {
  city::PlaneControl& plane = Plane(0);
  // Kept by value so that the second blast strikes the same point, whatever has become of the
  // plane by then.
  const platform::Vec3 at = plane.GetGameObject().GetPosition();
  city::ExplosionControl::ins->Explode(at, 3.0f, 100.0f, 0, true);
  // No frame has run since the blast: the burst, the count and the pieces' new layer all come
  // within the call. The rigid bodies are looked for only after the frames below.
  EXPECT_TRUE(plane._Destroyed);
  EXPECT_FALSE(plane._Models->IsActiveSelf());
  EXPECT_EQ(PlanesDown(), 1.0f);
  for (const GameObject* piece : plane._Fragments) {
    EXPECT_EQ(piece->GetLayer(), 0) << "no longer a plane to later blasts";
    EXPECT_TRUE(piece->GetComponent<platform::MeshRenderer>()->IsEnabled());
  }
  city::ExplosionControl::ins->Explode(at, 3.0f, 100.0f, 0, true);
  Frames(2);
  EXPECT_EQ(PlanesDown(), 1.0f);
  for (const GameObject* piece : plane._Fragments) EXPECT_NE(piece->GetComponent<platform::RigidBody>(), nullptr);

  Maps().Reload();
  Frames(1);
  EXPECT_FALSE(plane._Destroyed);
  EXPECT_TRUE(plane._Models->IsActiveSelf());
  for (std::size_t i = 0; i < plane._Fragments.size(); ++i) {
    EXPECT_EQ(plane._Fragments[i]->GetComponent<platform::RigidBody>(), nullptr);
    // _Pos runs parallel to _Fragments and holds each piece's local position in the whole plane,
    // to which the reload must return it.
    EXPECT_TRUE(platform::Approximately(plane._Fragments[i]->GetLocalPosition(), plane._Pos[i]));
  }
}

TEST_F(TrafficTest, APieceOfABurstPlaneSetsOffAPlaneNearby) {
  GameObject& second = Plane(1).GetGameObject();
  // Plane 1 is still waiting hidden, so it is placed by hand four units from plane 0 and switched
  // on.
  second.SetPosition(Plane(0).GetGameObject().GetPosition() + platform::Vec3(0.0f, 0.0f, 4.0f));
  second.SetActive(true);
  Plane(0).Explosion();
  // The burst must not spread inside the call itself; the neighbour goes in the frames that
  // follow, and both then count.
  EXPECT_FALSE(Plane(1)._Destroyed);
  Frames(2);
  EXPECT_TRUE(Plane(1)._Destroyed);
  EXPECT_EQ(PlanesDown(), 2.0f);
}

TEST_F(TrafficTest, APlaneFlyingIntoATowerBurstsAgainstIt) {
  // Plane 1 flies level along -X from between the two towers, at the height of their middle floor.
  city::PlaneControl& plane = Plane(1);
  GameObject& object = plane.GetGameObject();
  object.SetPosition({-50.0f, 1.5f * kFloorHeight, 12.0f});
  // Half a turn about Y points the plane's own +X, the way it flies, along the world's -X.
  object.SetEuler({0.0f, 180.0f, 0.0f});
  object.SetActive(true);
  plane.StartMove();
  Seconds(1.5f);
  EXPECT_TRUE(plane._Destroyed) << "flew on to x " << object.GetPosition().x;
  EXPECT_EQ(PlanesDown(), 1.0f);
  // From the start at -50 this allows less than ten units of flight.
  EXPECT_GT(object.GetPosition().x, -60.0f) << "burst at the tower's face, not past it";
}

TEST_F(TrafficTest, ACarHitByABodyStopsAndBlowsUpAMomentLater) {
  city::CarControl& car = Car();
  ASSERT_TRUE(car._Moving);
  GameObject& crate = world.GetActiveScene().CreateObject("Crate");
  crate.SetLayer(22);
  // The crate is one unit high, so its underside starts 1.1 above the car's origin; at 8 units a
  // second it falls at least 1.2 in the first wait.
  crate.SetPosition(car.GetGameObject().GetPosition() + platform::Vec3(0.0f, 1.6f, 0.0f));
  crate.AddComponent<platform::BoxCollider>(platform::Vec3(1.0f));
  crate.AddComponent<platform::RigidBody>().SetVelocity({0.0f, -8.0f, 0.0f});
  // The two waits bracket the delay: at 0.15 s the car has stopped but is still shown, and by 0.45
  // s it is gone. A longer first wait could miss the middle state.
  Seconds(0.15f);
  EXPECT_FALSE(car._Moving);
  EXPECT_TRUE(car.GetGameObject().IsActiveSelf());
  Seconds(0.3f);
  EXPECT_FALSE(car.GetGameObject().IsActiveSelf());
}

TEST_F(TrafficTest, ACarPastAnEndOfTheStreetTurnsBack) {
  const base::Data& street = *base::Data::ins;
  const struct {
    float x;
    float heading;
    float turnedTo;
  } cases[] = {{street.LimitXTo + 0.5f, 0.0f, 180.0f}, {street.LimitXFrom - 0.5f, 180.0f, 0.0f}};
  // Each case puts the car half a unit past a limit, still heading outward: beyond LimitXTo a
  // heading of 0 must become 180 within one frame, beyond LimitXFrom 180 must become 0.
  for (const auto& c : cases) {
    GameObject& car = Car().GetGameObject();
    car.SetPosition({c.x, car.GetPosition().y, car.GetPosition().z});
    car.SetEuler({0.0f, c.heading, 0.0f});
    Frames(1);
    EXPECT_NEAR(car.GetEuler().y, c.turnedTo, 1e-3f) << c.x;
  }
}

TEST_F(TrafficTest, CarsInOneLaneNeverDriveIntoEachOther) {
  // A second car in the fixture's street; each case starts both, and the bodies (four long)
  // must never touch.
  GameObject& first = Car().GetGameObject();
  // A copy of the first car under the same parent, with a CarControl of its own.
  GameObject& second = world.Instantiate(first, first.GetParent());
  const struct {
    const char* what;
    float secondX;
    float secondHeading;
    bool secondMoving;
  } cases[] = {
      {"head on", -40.0f, 180.0f, true},
      {"towards a car stopped in the lane", -40.0f, 0.0f, false},
      {"towards a car turning at the street's end", -2.0f, 0.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    first.SetPosition({-60.0f, first.GetPosition().y, first.GetPosition().z});
    first.SetEuler({0.0f, 0.0f, 0.0f});
    second.SetPosition({c.secondX, first.GetPosition().y, first.GetPosition().z});
    second.SetEuler({0.0f, c.secondHeading, 0.0f});
    // Set again for each case, since a car may have stopped in the one before.
    Car()._Moving = true;
    second.GetComponent<city::CarControl>()->_Moving = c.secondMoving;
    float closest = std::abs(second.GetPosition().x - first.GetPosition().x);
    for (int frame = 0; frame < 600; ++frame) {
      Frames(1);
      // The smallest gap over all frames is kept, because cars that had passed through each other
      // could end far apart.
      closest = std::min(closest, std::abs(second.GetPosition().x - first.GetPosition().x));
    }
    // Measured between centres: bodies four long touch at 4, so 6 leaves two units clear between
    // them.
    EXPECT_GT(closest, 6.0f);
  }
}

}  // namespace
