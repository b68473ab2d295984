#include "destroy/runner.hpp"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "bench/bench_registry.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/world.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"

namespace destroy {
namespace {

constexpr const char* kFirstScene = "Empty";
constexpr std::int64_t kHeadlessFrames = 60;
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

int RunBench(const Options& options) {
  for (const bench::BenchEntry& entry : bench::AllBenches()) {
    if (entry.name == options.bench) return entry.run(bench::BenchContext{options.seed, std::cout});
  }
  std::string known;
  for (const bench::BenchEntry& entry : bench::AllBenches()) known += " " + entry.name;
  platform::Log::Error("unknown benchmark '" + options.bench + "'; known:" + (known.empty() ? " none" : known));
  return 2;
}

}  // namespace

void RegisterScenes(platform::World& world) {
  // The game's scenes arrive with its content; until then, an empty scene to run the engine on.
  world.RegisterScene(kFirstScene, {});
}

int Run(const Options& options) {
  using platform::Log;
  if (!options.bench.empty()) return RunBench(options);
  if (!options.headless) {
    Log::Error("the window is not available in this build yet; run with --headless");
    return 1;
  }
  const std::string root = platform::DataFolder::Resolve(options.dataDir);
  if (root.empty()) return 1;
  Log::OpenFile(platform::DataFolder(root).PathOf("destroy.log"));
  Log::Info("data folder: " + root);
  std::unique_ptr<platform::Storage> storage = platform::Storage::Open(root);
  if (storage == nullptr) return 1;

  platform::World world(options.seed);
  world.AddSystem(std::move(storage));
  RegisterScenes(world);
  if (!world.LoadScene(options.scene.empty() ? kFirstScene : options.scene)) return 1;

  platform::FrameLoopSettings loop;
  loop.frames = options.frames >= 0 ? options.frames : kHeadlessFrames;
  loop.fixedDt = options.fixedDt > 0.0f ? options.fixedDt : kHeadlessFrameTime;
  const std::int64_t frames = platform::RunFrameLoop(world, loop);

  std::ostringstream figures;
  figures << "scene: " << world.GetActiveScene().GetName() << "\n"
          << "frames: " << frames << "\n"
          << "game_time: " << world.GetClock().GetTime() << "\n";
  std::fputs(figures.str().c_str(), stdout);
  return 0;
}

}  // namespace destroy
