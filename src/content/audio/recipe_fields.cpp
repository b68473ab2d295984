#include "content/audio/recipe_fields.hpp"

namespace content {

Wave ReadWave(const FieldReader& field) {
  // Named in the order of Wave.
  return static_cast<Wave>(field.Choice({"sine", "triangle", "saw", "square"}));
}

NoiseColour ReadNoiseColour(const FieldReader& field) {
  // Named in the order of NoiseColour.
  return static_cast<NoiseColour>(field.Choice({"white", "pink", "brown"}));
}

Instrument ReadInstrument(const FieldReader& field) {
  // Named in the order of Instrument.
  return static_cast<Instrument>(field.Choice({"bell", "keys", "pluck", "chip", "brass", "pad", "bass", "lead"}));
}

float ReadFrequency(const FieldReader& field) { return field.Float(10.0f, 20000.0f); }

float ReadLevel(const FieldReader& field) { return field.Float(0.0f, 1.0f); }

}  // namespace content
