/*
 * Turns designer JSON into physics settings and checks settings that were built in code. FromJson
 * walks the fields and hands each value to a reader; the first bad value throws a BadField, which
 * unwinds to FromJson and becomes the error text. The readers therefore return only accepted
 * values, and a failed read never hands out half-filled settings. Validate applies similar range
 * rules to a finished struct, without JSON or exceptions.
 */
#include "platform/physics/physics_settings.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Shown to the designer when a field is unknown, so it has to list the same names as the branches
// in FromJson.
constexpr std::string_view kFields = "gravity, sleepSpeed, sleepAngularSpeed, layerCollisions";

// Builds the one-line message of the first bad field and stops the reading.
struct BadField {
  std::string message;
};

// Objects are named rather than dumped. Other values are dumped compactly and cut after 40
// characters, so a long array ends in "...".
std::string Shown(const nlohmann::json& value) {
  if (value.is_object()) return "an object";
  std::string text = value.dump();
  constexpr std::size_t kShown = 40;  // keep the message one readable line
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return text;
}

// Being noreturn, it lets the readers use a value straight after their check without an else
// branch.
[[noreturn]] void Fail(std::string_view source, const std::string& field, std::string_view expected,
                       const nlohmann::json& got) {
  throw BadField{std::string(source) + ": " + field + ": expected " + std::string(expected) + ", got " + Shown(got)};
}

float ReadSpeed(const nlohmann::json& value, std::string_view source, const std::string& field) {
  // The type test comes first because get<double> throws the library's own exception on a
  // non-number, and FromJson catches only BadField.
  if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0) {
    Fail(source, field, "a number of 0 or more", value);
  }
  return value.get<float>();
}

Vec3 ReadVector(const nlohmann::json& value, std::string_view source, const std::string& field) {
  constexpr std::string_view kExpected = "an array of 3 finite numbers";
  if (!value.is_array() || value.size() != 3) Fail(source, field, kExpected, value);
  Vec3 v;
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& c = value[static_cast<std::size_t>(i)];
    if (!c.is_number() || !std::isfinite(c.get<double>())) Fail(source, field, kExpected, value);
    v[i] = c.get<float>();
  }
  return v;
}

int ReadLayer(const nlohmann::json& value, std::string_view source, const std::string& field) {
  // Only JSON integers pass, so 3.0 is refused although its value is whole. The range is tested on
  // 64 bits before narrowing to int, so a huge number cannot wrap into a valid layer.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
      value.get<std::int64_t>() >= LayerCollisionMatrix::kLayerCount) {
    Fail(source, field, "a layer number from 0 to 31", value);
  }
  return value.get<int>();
}

LayerCollisionMatrix ReadMatrix(const nlohmann::json& value, std::string_view source) {
  const std::string field = "layerCollisions";
  if (!value.is_object()) Fail(source, field, "an object of layer number: array of layer numbers", value);
  std::array<std::uint32_t, LayerCollisionMatrix::kLayerCount> rows{};
  // One bit per key that was present. It tells a layer listed with an empty array, which collides
  // with nothing, from a layer that is not listed at all; both have a zero row.
  std::uint32_t listed = 0;
  for (const auto& [key, row] : value.items()) {
    const std::string rowField = field + "." + key;
    int layer = -1;
    try {
      std::size_t used = 0;
      layer = std::stoi(key, &used);
      // stoi stops at the first character that is not a digit: "7x" yields 7 with used = 1, but
      // the key has 2 characters, so it is refused. Keys without a number, or with one too big for
      // int, throw and end up as -1 too.
      if (used != key.size()) layer = -1;
    } catch (const std::exception&) {
      layer = -1;
    }
    if (layer < 0 || layer >= LayerCollisionMatrix::kLayerCount) {
      Fail(source, rowField, "a key that is a layer number from 0 to 31", nlohmann::json(key));
    }
    if (!row.is_array()) Fail(source, rowField, "an array of layer numbers", row);
    for (std::size_t i = 0; i < row.size(); ++i) {
      const int other = ReadLayer(row[i], source, rowField + "[" + std::to_string(i) + "]");
      rows[static_cast<unsigned>(layer)] |= 1u << static_cast<unsigned>(other);
    }
    listed |= 1u << static_cast<unsigned>(layer);
  }
  const auto isListed = [listed](int layer) { return ((listed >> layer) & 1u) != 0; };
  const auto lists = [&rows](int layer, int other) {
    return ((rows[static_cast<unsigned>(layer)] >> other) & 1u) != 0;
  };
  constexpr int kLayers = LayerCollisionMatrix::kLayerCount;
  // Two listed layers must agree; a listed layer alone decides about one that is not listed.
  for (int a = 0; a < kLayers; ++a) {
    for (int b = 0; b < kLayers; ++b) {
      // Every ordered pair is visited, so testing one direction is enough. With "3": [5] and "5":
      // [], a = 3 and b = 5 fails, and the message blames layerCollisions.5 for not listing 3.
      if (isListed(a) && isListed(b) && lists(a, b) && !lists(b, a)) {
        const std::string other = std::to_string(b);
        Fail(source, field + "." + other,
             "to list " + std::to_string(a) + " as " + field + "." + std::to_string(a) + " lists " + other,
             value[other]);
      }
    }
  }
  LayerCollisionMatrix matrix;
  for (int a = 0; a < kLayers; ++a) {
    // The matrix starts with everything on, so pairs of two unlisted layers stay on. SetCollide
    // writes both directions, so "21": [] also switches layer 21 off in the rows of unlisted
    // layers. Listed pairs are written twice with the same value, thanks to the check above.
    if (!isListed(a)) continue;
    for (int b = 0; b < kLayers; ++b) matrix.SetCollide(a, b, lists(a, b));
  }
  return matrix;
}

}  // namespace

std::string PhysicsSettings::Validate() const {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
    return "physics settings: gravity must be a finite vector";
  }
  // NaN compares false with everything, so the sign test alone would let it through; isfinite
  // catches it.
  if (!std::isfinite(sleepSpeed) || sleepSpeed < 0.0f) return "physics settings: sleepSpeed must be 0 or more";
  if (!std::isfinite(sleepAngularSpeed) || sleepAngularSpeed < 0.0f) {
    return "physics settings: sleepAngularSpeed must be 0 or more";
  }
  return {};
}

std::optional<PhysicsSettings> PhysicsSettings::FromJson(const nlohmann::json& data, std::string_view source,
                                                         std::string& error) {
  try {
    if (!data.is_object()) throw BadField{std::string(source) + ": expected an object, got " + Shown(data)};
    PhysicsSettings settings;
    for (const auto& [key, value] : data.items()) {
      if (key == "gravity") {
        settings.gravity = ReadVector(value, source, key);
      } else if (key == "sleepSpeed") {
        settings.sleepSpeed = ReadSpeed(value, source, key);
      } else if (key == "sleepAngularSpeed") {
        settings.sleepAngularSpeed = ReadSpeed(value, source, key);
      } else if (key == "layerCollisions") {
        settings.layerCollisions = ReadMatrix(value, source);
      } else {
        // An unknown name is an error, so a misspelt field cannot silently leave its default in
        // force.
        throw BadField{std::string(source) + ": " + key + ": unknown field, expected one of " + std::string(kFields)};
      }
    }
    error.clear();
    return settings;
  } catch (const BadField& bad) {
    error = bad.message;
    return std::nullopt;
  }
}

}  // namespace platform
