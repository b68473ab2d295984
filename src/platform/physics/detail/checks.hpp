#pragma once
// The checks that keep bad numbers out of Bullet: each logs one error line naming the setting
// and its owner ("rigid body on 'Crate': mass must be ...") and says whether the value may pass.

#include <string>

#include "platform/core/math.hpp"

namespace platform::physics_detail {

/// Finite and above zero.
bool CheckPositive(float value, const char* what, const std::string& who);
/// Finite and 0 or more.
bool CheckNonNegative(float value, const char* what, const std::string& who);
/// Finite on every axis.
bool CheckFinite(Vec3 value, const char* what, const std::string& who);
/// Finite and 0 or more on every axis.
bool CheckNonNegative(Vec3 value, const char* what, const std::string& who);

}  // namespace platform::physics_detail
