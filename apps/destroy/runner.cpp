#include "destroy/runner.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "bench/bench_registry.hpp"
#include "destroy/version.hpp"
#include "content/assets.hpp"
#include "content/scenes/city_scene.hpp"
#include "content/scenes/demo_session.hpp"
#include "content/scenes/game_systems.hpp"
#include "content/scenes/game_scene.hpp"
#include "content/scenes/launch_scenes.hpp"
#include "content/scenes/soak_session.hpp"
#include "content/scenes/tour_session.hpp"
#include "content/ui/panels_scene.hpp"
#include "content/scenes/shop_scene.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/world.hpp"
#include "platform/demo/demo_scene.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/files/storage.hpp"
#include "platform/input/input.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/input/session_record.hpp"
#include "platform/log/log.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/render_system.hpp"
#include "shell/loading.hpp"

namespace destroy {
namespace {

constexpr const char* kEmptyScene = "Empty";
constexpr std::int64_t kHeadlessFrames = 60;
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
// A headless soak draws one frame in this many (a third of a second of play).
constexpr int kSoakDrawInterval = 20;

int RunBench(const Options& options) {
  for (const bench::BenchEntry& entry : bench::AllBenches()) {
    if (entry.name == options.bench) {
      const int code = entry.run(bench::BenchContext{options.seed, std::cout});
      std::cout.flush();
      return code;
    }
  }
  std::string known;
  for (const bench::BenchEntry& entry : bench::AllBenches()) known += " " + entry.name;
  platform::Log::Error("unknown benchmark '" + options.bench + "'; known:" + (known.empty() ? " none" : known));
  return 2;
}

// The scene asked for; else the map viewer when a map is named; else the launch, from the splash
// or, skipping it, from the loading screen.
std::string FirstScene(const Options& options) {
  if (!options.scene.empty()) return options.scene;
  if (options.map >= 0 && !options.tour) return content::kCitySceneName;
  return options.skipSplash || options.SelfRunning() ? content::kLoadingSceneName : content::kSplashSceneName;
}

// The data folder of this run, made ready (empty after an error line when it cannot be): the one
// given; else, for a session that plays by itself (the demo, the tour), a fresh folder of its own,
// so that it never spends the player's gold and every session starts from a first launch; else the
// environment's or the system's default.
std::string DataFolderOf(const Options& options) {
  if (!options.dataDir.empty() || !options.SelfRunning()) return platform::DataFolder::Resolve(options.dataDir);
  const std::string session = options.demo ? "demo" : "tour";
  std::string pattern = (std::filesystem::temp_directory_path() / ("destroy-" + session + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    platform::Log::Error("data folder: cannot make a fresh folder for the " + session + " at '" + pattern +
                         "': " + std::strerror(errno));
    return {};
  }
  return platform::DataFolder::Resolve(pattern);
}

}  // namespace

void RegisterScenes(platform::World& world, int viewedMap) {
  // An empty scene to run the engine on, the engine's demo, the game, the city and the panels.
  world.RegisterScene(kEmptyScene, {});
  platform::demo::Register(world);
  content::RegisterLaunchScenes(world);
  content::RegisterGameScene(world);
  content::RegisterCityScene(world, viewedMap);
  content::ui::RegisterPanelsScene(world);
  content::ui::RegisterShopScene(world);
}

int Run(const Options& given) {
  using platform::Log;
  Options options = given;
  // A replay runs the recorded session: its seed, its options, its wall clock and frame times.
  std::unique_ptr<platform::RecordedSession> replay;
  if (!options.replay.empty()) {
    replay = platform::LoadSession(options.replay, kGameVersion);
    if (replay == nullptr) return 2;
    if (const std::string error = TakeSessionWords(replay->header.words, options); !error.empty()) {
      Log::Error(options.replay + ": " + error);
      return 2;
    }
    options.seed = replay->header.seed;
  }
  if (!options.assetsDir.empty()) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.assetsDir, error)) {
      Log::Error("--assets: '" + options.assetsDir + "' is not a folder");
      return 2;
    }
    content::SetAssetsFolder(options.assetsDir);
  }
  if (!options.bench.empty()) return RunBench(options);
  const std::string root = DataFolderOf(options);
  if (root.empty()) return 1;
  Log::OpenFile(platform::DataFolder(root).PathOf("destroy.log"));
  Log::Info("data folder: " + root);
  Log::Info("assets folder: " + content::AssetsFolder());
  std::unique_ptr<platform::Storage> storage = platform::Storage::Open(root);
  if (storage == nullptr) return 1;
  shell::Loading::ForgetEarlierRuns(*storage);

  platform::ScriptedInput script;
  if (!options.script.empty() && !script.LoadFile(options.script)) return 2;
  platform::World world(options.seed);
  platform::Clock& clock = world.GetClock();
  using Milliseconds = std::chrono::milliseconds;
  const auto start = replay != nullptr ? platform::Clock::WallTime(Milliseconds(replay->header.wallMilliseconds))
                                       : std::chrono::time_point_cast<Milliseconds>(clock.GetWallClock());
  const bool recorded = replay != nullptr || !options.record.empty();
  if (options.SelfRunning() || recorded) {
    // A self-running or recorded session keeps time by its own frames: the wall clock follows the
    // frames from the start, so the loading panels close on the same frame and it plays alike on
    // every machine and in its replay.
    clock.FollowFrames(start);
  }
  // So do the real-time waits of a recorded session (the reminders' check).
  if (recorded) clock.SetRealtimeSource([&clock] { return clock.GetUnscaledTime(); });
  platform::PresentationSettings look;
  look.liveInput = replay == nullptr;
  // A demo plays in the window when there is one; ./run asks for it headless where there is none.
  const bool headless = options.headless;
  look.headless = headless;
  look.overlay = options.overlay;
  look.width = options.WindowOrDefault().width;
  look.height = options.WindowOrDefault().height;
  const std::unique_ptr<platform::Presentation> presentation = content::InstallGameSystems(world, std::move(storage), look);
  if (presentation == nullptr) return 1;
  presentation->AddScript(replay != nullptr ? replay->input : script);
  std::unique_ptr<platform::SessionRecorder> recorder;
  if (!options.record.empty()) {
    const platform::SessionHeader header{std::string(kGameVersion), options.seed,
                                         std::chrono::duration_cast<Milliseconds>(start.time_since_epoch()).count(),
                                         SessionWords(options)};
    recorder = platform::SessionRecorder::Open(options.record, header);
    if (recorder == nullptr) return 2;
    presentation->GetInput().SetRecorder(
        [&recorder](std::uint64_t frame, const platform::InputEvent& event) { recorder->Record(frame, event); });
  }
  RegisterScenes(world, std::max(options.map, 0));
  const std::string first = FirstScene(options);
  if (!world.LoadScene(first)) return 1;
  content::DemoFigures demo;
  content::TourFigures tour;
  content::SoakFigures soak;
  bool sessionStarted = false;

  platform::FrameLoopSettings loop;
  // A headless run lasts long enough for its screenshots and script; a window runs until closed.
  std::int64_t lastFrame = std::max(kHeadlessFrames, static_cast<std::int64_t>(script.GetLastFrame()) + 1);
  for (const Options::Screenshot& shot : options.screenshots) lastFrame = std::max(lastFrame, shot.frame);
  // A demo ends by itself.
  loop.frames = options.frames >= 0 ? options.frames : options.demo || options.tour ? -1 : headless ? lastFrame : -1;
  loop.fixedDt = options.fixedDt > 0.0f ? options.fixedDt : headless ? kHeadlessFrameTime : 0.0f;
  // Frames at measured times keep to their budget by the scene's size; fixed-time runs draw
  // the same pictures on every machine.
  presentation->GetRender().SetRenderScaleGovernor(loop.fixedDt <= 0.0f);
  // Nobody watches a headless demo: it draws only the frames it is asked to picture, so it ends
  // as soon as the machine has played it. A headless soak still draws now and then, so the
  // drawing's own paths stay under its watch, at a pace set by the game rather than the pixels.
  presentation->GetRender().SetDrawInterval(!headless ? 1 : options.demo ? 0 : options.soak ? kSoakDrawInterval : 1);
  presentation->GetRender().SetScreenshotShrink(options.shotShrink);
  if (recorder != nullptr) {
    loop.frameTime = [&recorder, &clock](float dt) {
      recorder->FrameTime(clock.GetFrameCount() + 1, dt);
      return dt;
    };
  }
  if (replay != nullptr) {
    loop.frames = static_cast<std::int64_t>(replay->frameTimes.size());
    loop.frameTime = [&replay, &clock](float) { return replay->frameTimes[clock.GetFrameCount()]; };
  }
  loop.beforeFrame = [&] {
    if (options.SelfRunning() && !sessionStarted && world.GetActiveScene().GetName() == content::kGameSceneName) {
      platform::GameObject& session = world.GetActiveScene().CreateObject(options.demo ? "Demo" : options.tour ? "Tour" : "Soak");
      if (options.demo) {
        session.AddComponent<content::DemoSession>(&demo);
      } else if (options.tour) {
        session.AddComponent<content::TourSession>(options.tourTraps, std::max(options.map, 0), &tour);
      } else {
        session.AddComponent<content::SoakSession>(options.seed, &soak);
      }
      sessionStarted = true;
    }
    const auto next = static_cast<std::int64_t>(world.GetClock().GetFrameCount()) + 1;
    for (const Options::Screenshot& shot : options.screenshots) {
      if (shot.frame == next) presentation->GetRender().RequestScreenshot(shot.path);
    }
    return presentation->PumpEvents();
  };
  const std::int64_t frames = platform::RunFrameLoop(world, loop);

  std::ostringstream figures;
  figures << "scene: " << world.GetActiveScene().GetName() << "\n"
          << "frames: " << frames << "\n"
          << "game_time: " << world.GetClock().GetTime() << "\n";
  if (options.demo) {
    figures << "trial_uses: " << demo.trialUses << "\n"
            << "map_played: " << demo.mapPlayed << "\n"
            << "destroy_percent: " << demo.destroyPercent << "\n"
            << "floors_destroyed: " << demo.floorsDestroyed << "\n"
            << "buildings_destroyed: " << demo.buildingsDestroyed << "\n"
            << "gold_before: " << demo.goldBefore << "\n"
            << "gold_after: " << demo.goldAfter << "\n";
  }
  if (options.tour) {
    for (const content::TourResult& trap : tour.traps) {
      figures << "tour_" << trap.name << "_floors: " << trap.floors << "\n"
              << "tour_" << trap.name << "_fragments: " << trap.fragments << "\n"
              << "tour_" << trap.name << "_uses: " << trap.uses << "\n"
              << "tour_" << trap.name << "_p99_frame_ms: " << trap.p99FrameMs << "\n";
    }
    figures << "tour_traps: " << tour.traps.size() << "\n";
  }
  if (options.soak) {
    figures << "soak_traps: " << soak.traps << "\n"
            << "soak_traps_armed: " << soak.armed.size() << "\n"
            << "soak_presses: " << soak.presses << "\n";
    if (!soak.error.empty()) Log::Error(soak.error);
  }
  std::fputs(figures.str().c_str(), stdout);
  if (recorder != nullptr) {
    presentation->GetInput().SetRecorder(nullptr);
    if (!recorder->Finish()) {
      Log::Error("recording '" + options.record + "' could not be written in full");
      return 1;
    }
  }
  std::fflush(stdout);  // figures must reach the pipe even if a sanitizer ends the process at exit
  if (options.demo && !demo.finished) {
    Log::Error("the demo session did not reach its end");
    return 1;
  }
  if (options.tour && !tour.finished) {
    Log::Error(tour.error.empty() ? "the tour did not reach its end" : tour.error);
    return 1;
  }
  // A start-up that a bad data file stopped is a failure, whatever ran before it.
  return world.GetExitStatus();
}

}  // namespace destroy
