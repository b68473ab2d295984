/*
 * Formats floats through std::to_chars without a precision, so CountOf(2.5, 3) gives "2.5/3"
 * whatever the locale.
 */
#include "progress/number_text.hpp"

#include <array>
#include <charconv>

namespace progress {

std::string ShortNumber(float value) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  // to_chars writes no terminator; the end pointer sets the length.
  return std::string(text.data(), result.ptr);
}

std::string CountOf(float count, float target) { return ShortNumber(count) + "/" + ShortNumber(target); }

}  // namespace progress
