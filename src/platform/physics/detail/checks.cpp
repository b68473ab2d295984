/*
 * Tests numbers before they reach physics. A good value passes silently; a bad one is formatted
 * into one error line, and the caller gets false.
 */
#include "platform/physics/detail/checks.hpp"

#include <cmath>
#include <sstream>

#include "platform/log/log.hpp"

namespace platform::physics_detail {
namespace {

std::string ToText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string ToText(Vec3 v) { return "(" + ToText(v.x) + ", " + ToText(v.y) + ", " + ToText(v.z) + ")"; }

// Returns false in every case, so a check can place it after ||, where it runs only once the test
// has failed. A mass of -2 on "rigid body" logs "rigid body: mass must be a positive finite
// number, got -2". The value's type picks the ToText overload.
template <class Value>
bool Refuse(const std::string& who, const char* what, const char* expected, Value value) {
  Log::Error(who + ": " + what + " must be " + expected + ", got " + ToText(value));
  return false;
}

}  // namespace

bool CheckPositive(float value, const char* what, const std::string& who) {
  // The comparison alone would let infinity through; NaN fails both tests.
  return (std::isfinite(value) && value > 0.0f) || Refuse(who, what, "a positive finite number", value);
}

bool CheckNonNegative(float value, const char* what, const std::string& who) {
  return (std::isfinite(value) && value >= 0.0f) || Refuse(who, what, "a finite number of 0 or more", value);
}

bool CheckFinite(Vec3 value, const char* what, const std::string& who) {
  return (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) ||
         Refuse(who, what, "finite", value);
}

bool CheckNonNegative(Vec3 value, const char* what, const std::string& who) {
  // One bad axis refuses the whole vector, and the line shows all three.
  const bool ok = std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && value.x >= 0.0f &&
                  value.y >= 0.0f && value.z >= 0.0f;
  return ok || Refuse(who, what, "finite and 0 or more on every axis", value);
}

}  // namespace platform::physics_detail
