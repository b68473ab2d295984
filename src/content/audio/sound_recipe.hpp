#pragma once
// A sound's recipe: which family of sound it is and that family's settings.

#include <variant>
#include <vector>

#include "content/audio/blast_recipe.hpp"
#include "content/audio/drone_recipe.hpp"
#include "content/audio/grains_recipe.hpp"
#include "content/audio/notes_recipe.hpp"
#include "content/audio/sweep_recipe.hpp"
#include "content/audio/synth_context.hpp"
#include "content/audio/voice_recipe.hpp"
#include "content/data_file.hpp"

namespace content {

/// One of the recipe families, with its settings.
using SoundRecipe = std::variant<BlastRecipe, GrainsRecipe, DroneRecipe, SweepRecipe, VoiceRecipe, NotesRecipe>;

/// The recipe in `field`: "kind" names the family, the other fields are that family's settings.
SoundRecipe ReadSoundRecipe(const FieldReader& field);
/// The recipe rendered into `context`: exactly `context.count` samples, not yet normalized.
std::vector<float> RenderRecipe(const SoundRecipe& recipe, const SynthContext& context);

}  // namespace content
