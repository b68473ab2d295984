/*
 * Joins the recipe families behind one reader and one renderer. The "kind" field picks which
 * family reads the remaining fields, and the variant remembers that choice until std::visit sends
 * the recipe to its family's renderer.
 */
#include "content/audio/sound_recipe.hpp"

namespace content {
namespace {

// Overloads picked by std::visit, one per family.
std::vector<float> Render(const BlastRecipe& recipe, const SynthContext& context) {
  return RenderBlast(recipe, context);
}
std::vector<float> Render(const GrainsRecipe& recipe, const SynthContext& context) {
  return RenderGrains(recipe, context);
}
std::vector<float> Render(const DroneRecipe& recipe, const SynthContext& context) {
  return RenderDrone(recipe, context);
}
std::vector<float> Render(const SweepRecipe& recipe, const SynthContext& context) {
  return RenderSweep(recipe, context);
}
std::vector<float> Render(const VoiceRecipe& recipe, const SynthContext& context) {
  return RenderVoice(recipe, context);
}
std::vector<float> Render(const NotesRecipe& recipe, const SynthContext& context) {
  return RenderNotes(recipe, context);
}

}  // namespace

SoundRecipe ReadSoundRecipe(const FieldReader& field) {
  // Cases go by position in this list, so names and cases must be reordered together; "notes", the
  // last, is the default.
  switch (field.Field("kind").Choice({"blast", "grains", "drone", "sweep", "voice", "notes"})) {
    case 0:
      return ReadBlastRecipe(field);
    case 1:
      return ReadGrainsRecipe(field);
    case 2:
      return ReadDroneRecipe(field);
    case 3:
      return ReadSweepRecipe(field);
    case 4:
      return ReadVoiceRecipe(field);
    default:
      return ReadNotesRecipe(field);
  }
}

std::vector<float> RenderRecipe(const SoundRecipe& recipe, const SynthContext& context) {
  // Every family in the variant needs a Render overload above, or this does not compile.
  return std::visit([&context](const auto& family) { return Render(family, context); }, recipe);
}

}  // namespace content
