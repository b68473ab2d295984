/*
 * Reads a tune from data fields and renders it to samples. ReadNotesRecipe gives each value its
 * limits; RenderNotes sums the notes into a silent buffer, so their order is free, then runs the
 * effects over the whole mix.
 */
#include "content/audio/notes_recipe.hpp"

#include "content/audio/echo.hpp"
#include "content/audio/recipe_fields.hpp"
#include "content/audio/reverb.hpp"

namespace content {

NotesRecipe ReadNotesRecipe(const FieldReader& field) {
  NotesRecipe recipe;
  recipe.instrument = ReadInstrument(field.Field("instrument"));
  for (const FieldReader& note : field.Field("notes").Items(1, 64)) {
    // Filled by position, so these reads must keep the order of TuneNote's fields.
    recipe.notes.push_back({note.Field("at").Float(0.0f, 30.0f), note.Field("key").Int(12, 120),
                            note.Field("length").Float(0.005f, 10.0f), ReadLevel(note.Field("level"))});
  }
  recipe.echo = ReadLevel(field.Field("echo"));
  recipe.reverb = ReadLevel(field.Field("reverb"));
  return recipe;
}

std::vector<float> RenderNotes(const NotesRecipe& recipe, const SynthContext& context) {
  std::vector<float> samples(context.count, 0.0f);
  const float seconds = context.GetSeconds();
  for (const TuneNote& note : recipe.notes) {
    const Note played{KeyFrequency(static_cast<float>(note.key)), note.length, note.level};
    // A loop plays its tune again wherever its render runs on past the round.
    for (float at = note.at; at < seconds; at += context.IsLoop() ? context.loopSeconds : seconds) {
      // With a round of 4 s and a render of 5 s, a note at 0.5 plays at 0.5 and 4.5, one at 2 only
      // once.
      PlayNote(samples, static_cast<std::size_t>(at * context.GetRate()), recipe.instrument, played,
               context.sampleRate);
    }
  }
  // Echo runs first so that its repeats are reverberated too.
  ApplyEcho(samples, {0.12f, 0.35f, recipe.echo}, context.sampleRate);
  ApplyReverb(samples, {0.5f, 0.4f, recipe.reverb}, context.sampleRate);
  return samples;
}

}  // namespace content
