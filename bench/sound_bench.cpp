/*
 * Times how long it takes to synthesize every clip of sounds.json and prints the clip count, the
 * length of the audio and the milliseconds spent.
 */
#include "bench/sound_bench.hpp"

#include <chrono>
#include <cstdlib>
#include <string>

#include "content/assets.hpp"
#include "content/audio/sound_library.hpp"
#include "content/audio/wav_file.hpp"
#include "platform/log/log.hpp"

namespace destroy::bench {

int RunSoundBench(const BenchContext& context) {
  content::SoundTable table;
  // A DataError from loading or parsing the table is logged and ends the run with 1, before any
  // figure is printed.
  try {
    table = content::ReadSoundTable(content::LoadDataFile(content::AssetPath("sounds.json")));
  } catch (const content::DataError& error) {
    platform::Log::Error(error.what());
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  const std::vector<content::NamedClip> clips = content::SynthesizeTable(table);
  // The clock is read straight after synthesis, so adding up lengths and writing files cost
  // nothing here.
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

  double seconds = 0.0;
  for (const content::NamedClip& clip : clips) seconds += clip.clip->GetSeconds();

  // Listening copies, outside the timing.
  if (const char* folder = std::getenv("DESTROY_WAV_DIR"); folder != nullptr && *folder != '\0') {
    for (const content::NamedClip& clip : clips) {
      const std::string path = std::string(folder) + "/" + clip.name + ".wav";
      // The first failed write ends the run without figures; files already written stay.
      if (!content::WriteWav(*clip.clip, path)) {
        platform::Log::Error("cannot write " + path);
        return 1;
      }
    }
    context.out << "wav_dir: " << folder << "\n";
  }

  context.out << "clips: " << clips.size() << "\n"
              << "seconds_of_audio: " << seconds << "\n"
              << "ms_synthesize: " << elapsed.count() << "\n";
  return 0;
}

}  // namespace destroy::bench
