#pragma once
// Checks shared by the tests of the traps that carry debris: whether a fragment hangs on a
// carrier as held debris, or is its building's loose debris again.

#include <gtest/gtest.h>

#include "base/data.hpp"
#include "city/building_control.hpp"
#include "city/fragment_control.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"

namespace test_support {

/// Whether `fragment` is held on `carrier`: its child, kinematic, on the captured layer.
inline testing::AssertionResult IsHeldOn(const platform::GameObject& fragment, const platform::GameObject& carrier) {
  if (fragment.GetParent() != &carrier) return testing::AssertionFailure() << fragment.GetName() << " is not on " << carrier.GetName();
  if (!fragment.GetComponent<platform::RigidBody>()->IsKinematic()) return testing::AssertionFailure() << "a held body is simulated";
  if (fragment.GetLayer() != base::layers::kCaptured) return testing::AssertionFailure() << "on layer " << fragment.GetLayer();
  return testing::AssertionSuccess();
}

/// Whether `fragment` is loose debris of its building: in its loose container, a body, on the
/// layer of loose fragments.
inline testing::AssertionResult IsLooseDebris(const platform::GameObject& fragment) {
  const city::BuildingControl& building = *fragment.GetComponent<city::FragmentControl>()->_BuildingControl;
  if (fragment.GetParent() != building._FragmentsNotCombinerParent) {
    return testing::AssertionFailure() << fragment.GetName() << " is not in its building's loose debris";
  }
  if (fragment.GetComponent<platform::RigidBody>()->IsKinematic()) return testing::AssertionFailure() << "still kinematic";
  if (fragment.GetLayer() != base::layers::kFragmentsOut) return testing::AssertionFailure() << "on layer " << fragment.GetLayer();
  if (fragment.GetComponent<city::FragmentControl>()->status != city::FragmentStatus::kLoose) {
    return testing::AssertionFailure() << "not marked loose";
  }
  return testing::AssertionSuccess();
}

}  // namespace test_support
