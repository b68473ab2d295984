// The real game, started from its loading screen into the game scene with every system the game
// binary has and the GL renderer (in a window when there is a display, offscreen otherwise), run
// on measured frame times as the desktop game runs: each frame is stepped by the time the last
// one took, with the frame loop's cap on physics steps, and with the renderer's frame-time
// governor on. A session behaviour plays it through the pointer as a player would.
//
// After every recorded frame the same frame is replayed with no game logic: the game's bodies,
// mirrored into a bare Bullet world (scene_mirror.hpp), take the same number of physics steps,
// and the frame's draw list is drawn again and shown. The ratio of the two is what the game adds
// over its physics and its drawing; the replay's time is kept out of the next frame's step.
// The draw list is then drawn once more without its point lights and once more with them: the
// two redraws say what the lights (fires, blast flashes) cost a frame.

#include "bench/game_bench.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_clock.hpp"
#include "bench/bench_folder.hpp"
#include "bench/bench_maps.hpp"
#include "bench/bench_stats.hpp"
#include "bench/scene_mirror.hpp"
#include "base/data.hpp"
#include "base/pref_keys.hpp"
#include "city/explosion_control.hpp"
#include "city/map_control.hpp"
#include "content/scenes/game_scene.hpp"
#include "content/scenes/game_systems.hpp"
#include "content/scenes/launch_scenes.hpp"
#include "content/scenes/pointer_play.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/device/quality_level.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/ui_point.hpp"
#include "progress/shop_control.hpp"
#include "progress/trap_bar_view.hpp"
#include "traps/black_hole.hpp"
#include "traps/select_trap.hpp"
#include "traps/tornado_control.hpp"
#include "traps/trap_frame.hpp"

namespace destroy::bench {
namespace {

// Game seconds the home screen runs before and while it is measured.
constexpr double kWarmSeconds = 1.0;
constexpr double kHomeSeconds = 8.0;
// A map load settles, a pressed button is looked at, and a trap cools down (the bomb and the
// crash both take 4 s) in these many game seconds.
constexpr double kSettle = 1.5;
constexpr double kLook = 0.5;
constexpr double kBetweenShots = 4.5;
// After the last shot the debris comes down and rests.
constexpr double kAfterSeconds = 3.0;
constexpr int kBombs = 3;
constexpr int kCrashes = 2;
// The holding traps are tapped this many times, each as soon as its cooldown (6 s) allows, so two
// of them are out at once. From each tapped point the city is shaken loose, every so often, by a
// mild beam straight into it, along the holes' reach: a blast would switch most of what it breaks
// off at a low graphics level, a beam frees it all, so hundreds of pieces fly within reach.
constexpr int kHolders = 3;
constexpr double kBetweenHolders = 6.5;
constexpr int kLoosenings = 12;
constexpr double kBetweenLoosenings = 0.5;
constexpr float kLoosenRadius = 5.0f;
constexpr float kLoosenForce = 20.0f;
constexpr float kAimHeight = 8.0f;
// No series of ours lasts this long, however slow the machine.
constexpr int kMostFrames = 20000;

enum class Plan { kHome, kLevel, kHolds };

// Fragments the black holes and the tornadoes hold now.
std::size_t HeldCount() {
  std::size_t held = 0;
  if (traps::BlackHole::ins != nullptr) {
    for (std::size_t i = 0; i < traps::BlackHole::ins->_FX.size(); ++i) held += traps::BlackHole::ins->GetHold(i).GetCount();
  }
  if (traps::TornadoControl::ins != nullptr) {
    for (std::size_t i = 0; i < traps::TornadoControl::ins->_Tornado.size(); ++i) {
      held += traps::TornadoControl::ins->GetHold(i).GetCount();
    }
  }
  return held;
}

// Counts the physics steps of each frame.
class StepCount final : public platform::System {
 public:
  /// Starts a frame's count.
  void BeginFrame() override { steps = 0; }
  /// One more step.
  void FixedStep(float /*dt*/) override { ++steps; }
  /// Steps of the frame so far.
  int steps = 0;
};

// One measured stretch of frames (the home screen, or one map's series).
struct Series {
  std::string name;
  std::vector<double> frameMs;
  std::vector<double> bareMs;
  std::vector<double> cpuMs;
  // The frame's draw list redrawn with and without its point lights.
  std::vector<double> litMs;
  std::vector<double> unlitMs;
  std::size_t pointLightsPeak = 0;
  // Fragments held in each frame (the holding series only).
  std::vector<double> held;
  std::uint32_t drawCallsPeak = 0;
  std::uint64_t trianglesPeak = 0;
  int stepsPeak = 0;
};

// Plays the plan through the pointer and says which series the frames belong to.
class BenchSession final : public platform::Copyable<BenchSession, platform::Behaviour> {
 public:
  /// Plays `plan`, adding a series to `series` for every stretch it measures.
  BenchSession(Plan plan, std::vector<Series>* series) : m_plan(plan), m_series(series) {}
  /// Whether the current frame is measured.
  bool recording = false;

 protected:
  void OnStart() override { StartSequence(Play()); }

 private:
  platform::Sequence Play() {
    while (content::LoadingPanelsUp()) co_await platform::NextFrame();
    if (m_plan == Plan::kHome) {
      co_await platform::Wait(kWarmSeconds);
      Record("home");
      co_await platform::Wait(kHomeSeconds);
    } else if (m_plan == Plan::kLevel) {
      co_await StartSequence(Level());
    } else {
      co_await StartSequence(Holds());
    }
    recording = false;
    GetWorld().Quit();
  }

  platform::Sequence Level() {
    traps::TrapFrame* bomb = Trap("NuclearBomb");
    traps::TrapFrame* crash = Trap("PlaneCrash");
    // The bench's own data folder keeps the crash it is given.
    if (bomb == nullptr || crash == nullptr || !progress::ShopControl::ins->GrantTrap(crash->_Type, crash->_ID)) {
      platform::Log::Error("the level benchmark needs the nuclear bomb and the plane crash");
      co_return;
    }
    if (progress::TrapBarView::link != nullptr) progress::TrapBarView::link->UpdateTraps();
    co_await StartSequence(content::CloseAdvertisement(GetWorld()));
    content::PressAt(GetWorld(), platform::ScreenPointOf(*GetGameObject().GetScene().Find("Canvas/Home UI/Play")));
    co_await platform::Wait(kSettle);
    for (const int map : {0, kLargestMap}) {
      city::MapControl::ins->LoadMap(map);
      co_await platform::Wait(kSettle);
      Record("map" + std::to_string(map));
      co_await StartSequence(Shoot(*bomb, kBombs));
      co_await StartSequence(Shoot(*crash, kCrashes));
      co_await platform::Wait(kAfterSeconds);
      recording = false;
    }
  }

  // On map 0, whole again for each: a nuclear bomb loosens the front of the city, then the black
  // holes, and then the tornadoes, hold what lies there.
  platform::Sequence Holds() {
    traps::TrapFrame* bomb = Trap("NuclearBomb");
    traps::TrapFrame* holes = Trap("BlackHole");
    traps::TrapFrame* tornadoes = Trap("TornadoControl");
    if (bomb == nullptr || holes == nullptr || tornadoes == nullptr ||
        !progress::ShopControl::ins->GrantTrap(holes->_Type, holes->_ID) ||
        !progress::ShopControl::ins->GrantTrap(tornadoes->_Type, tornadoes->_ID)) {
      platform::Log::Error("the holding benchmark needs the nuclear bomb, the black hole and the tornado");
      co_return;
    }
    if (progress::TrapBarView::link != nullptr) progress::TrapBarView::link->UpdateTraps();
    co_await StartSequence(content::CloseAdvertisement(GetWorld()));
    content::PressAt(GetWorld(), platform::ScreenPointOf(*GetGameObject().GetScene().Find("Canvas/Home UI/Play")));
    co_await platform::Wait(kSettle);
    const std::array<traps::TrapFrame*, 2> holders{holes, tornadoes};
    for (traps::TrapFrame* holder : holders) {
      city::MapControl::ins->LoadMap(0);
      co_await platform::Wait(kSettle);
      co_await StartSequence(Shoot(*bomb, 1, kSettle));
      Record(std::string(holder->GetTrapName()));
      co_await StartSequence(Shoot(*holder, kHolders, kBetweenHolders, true));
      recording = false;
    }
  }

  // Arms `trap` and taps it onto `shots` buildings spread along the street, `between` seconds
  // apart, shaking the city loose round each tapped point when `loosen` is set.
  platform::Sequence Shoot(const traps::TrapFrame& trap, int shots, double between = kBetweenShots, bool loosen = false) {
    co_await StartSequence(content::ArmTrap(*this, trap, kLook));
    const int count = static_cast<int>(content::BuildingsInPlay().size());
    for (int shot = 0; shot < shots; ++shot) {
      const platform::Vec2 pixel = content::BuildingPoint(GetWorld(), count * (2 * shot + 1) / (2 * shots), kAimHeight);
      content::PressAt(GetWorld(), pixel);
      if (loosen) StartSequence(Loosen(pixel));
      co_await platform::Wait(between);
    }
  }

  // Mild beams into the city, now and then, from where a tap at `pixel` lands on it.
  platform::Sequence Loosen(platform::Vec2 pixel) {
    const platform::Camera* camera = platform::Camera::GetMain(GetWorld());
    const platform::Ray ray = camera->ScreenPointToRay(pixel);
    platform::RaycastHit hit;
    if (!GetWorld().GetSystem<platform::PhysicsWorld>()->Raycast(ray.origin, ray.direction, hit,
                                                                 platform::PhysicsWorld::kUnlimited, base::Data::ins->LayerCanHit)) {
      co_return;
    }
    for (int k = 0; k < kLoosenings; ++k) {
      co_await platform::Wait(kBetweenLoosenings);
      city::ExplosionControl::ins->LazeExplosion(hit.point, platform::axis::kForward, kLoosenRadius, kLoosenForce, 0);
    }
  }

  static traps::TrapFrame* Trap(std::string_view name) {
    for (traps::TrapFrame* trap : traps::SelectTrap::ins->GetTraps()) {
      if (trap->GetTrapName() == name) return trap;
    }
    return nullptr;
  }

  void Record(std::string name) {
    m_series->emplace_back().name = std::move(name);
    recording = true;
  }

  Plan m_plan;
  std::vector<Series>* m_series;
};

void Print(std::ostream& out, const Series& s, const std::string& suffix) {
  double frames = 0.0;
  double bare = 0.0;
  for (std::size_t i = 0; i < s.frameMs.size(); ++i) {
    frames += s.frameMs[i];
    bare += s.bareMs[i];
  }
  const double median = Percentile(s.frameMs, 0.5);
  out << "frames" << suffix << ": " << s.frameMs.size() << "\n"
      << "frame_ms_median" << suffix << ": " << median << "\n"
      << "frame_ms_p99" << suffix << ": " << Percentile(s.frameMs, 0.99) << "\n"
      << "cpu_ms_median" << suffix << ": " << Percentile(s.cpuMs, 0.5) << "\n"
      << "draw_calls_peak" << suffix << ": " << s.drawCallsPeak << "\n"
      << "triangles_peak" << suffix << ": " << s.trianglesPeak << "\n"
      << "physics_steps_max_per_frame" << suffix << ": " << s.stepsPeak << "\n"
      << "frame_ratio_vs_bare" << suffix << ": " << (bare > 0.0 ? frames / bare : 0.0) << "\n"
      << "fps_median" << suffix << ": " << (median > 0.0 ? 1000.0 / median : 0.0) << "\n"
      << "point_lights_peak" << suffix << ": " << s.pointLightsPeak << "\n"
      << "redraw_ms_median" << suffix << ": " << Percentile(s.litMs, 0.5) << "\n"
      << "redraw_unlit_ms_median" << suffix << ": " << Percentile(s.unlitMs, 0.5) << "\n";
  if (s.held.empty()) return;
  out << "held_median" << suffix << ": " << Percentile(s.held, 0.5) << "\n"
      << "held_peak" << suffix << ": " << Percentile(s.held, 1.0) << "\n";
}

int RunGameBench(const BenchContext& context, Plan plan) {
  const std::string root = BenchDataFolder();
  std::unique_ptr<platform::Storage> storage = root.empty() ? nullptr : platform::Storage::Open(root);
  if (storage == nullptr) {
    platform::Log::Error("the game benchmark could not make its data folder");
    return 1;
  }
  // DESTROY_GRAPHICS_LEVEL plays at that graphics level, as a player who chose it in the
  // settings would, instead of the level picked for this machine on the first start.
  if (const char* level = std::getenv("DESTROY_GRAPHICS_LEVEL"); level != nullptr && *level != '\0') {
    storage->GetPreferences().SetInt(base::keys::kGraphics, std::clamp(std::atoi(level), platform::QualityLevel::kMin, platform::QualityLevel::kMax));
    storage->GetPreferences().SetInt(base::keys::kLoginCount, 1);
  }
  platform::World world(context.seed);
  platform::PresentationSettings look;
  look.headless = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
  look.silent = true;
  const std::unique_ptr<platform::Presentation> presentation = content::InstallGameSystems(world, std::move(storage), look);
  if (presentation == nullptr) return 1;
  platform::RenderSystem& render = presentation->GetRender();
  if (!render.IsDrawing()) {
    platform::Log::Error("the game benchmark needs a GL context, and none could be made");
    return 1;
  }
  render.SetRenderScaleGovernor(true);
  const StepCount& steps = world.AddSystem<StepCount>();
  content::RegisterLaunchScenes(world);
  content::RegisterGameScene(world);
  world.LoadScene(content::kLoadingSceneName);

  std::vector<Series> series;
  BenchSession* session = nullptr;
  std::unique_ptr<SceneMirror> mirror;
  float measured = 1.0f / 60.0f;
  for (int frame = 0; frame < kMostFrames && !world.IsQuitting(); ++frame) {
    if (session == nullptr && world.GetActiveScene().GetName() == content::kGameSceneName) {
      session = &world.GetActiveScene().CreateObject("Bench").AddComponent<BenchSession>(plan, &series);
    }
    const Clock::time_point start = Clock::now();
    const double cpuStart = ProcessCpuMilliseconds();
    world.Step(platform::CappedFrameTime(measured, world.GetClock().GetFixedDeltaTime()));
    const double cpu = ProcessCpuMilliseconds() - cpuStart;
    const Clock::time_point stop = Clock::now();
    measured = std::chrono::duration<float>(stop - start).count();
    if (session == nullptr || !session->recording) continue;
    Series& s = series.back();
    s.frameMs.push_back(Milliseconds(stop - start));
    s.cpuMs.push_back(cpu);
    s.drawCallsPeak = std::max(s.drawCallsPeak, render.GetStats().drawCalls);
    s.trianglesPeak = std::max(s.trianglesPeak, render.GetStats().triangles);
    s.stepsPeak = std::max(s.stepsPeak, steps.steps);
    if (plan == Plan::kHolds) s.held.push_back(static_cast<double>(HeldCount()));
    // The same frame again with no game: its bodies' steps in a bare world, its draw list redrawn.
    if (mirror == nullptr) {
      mirror = std::make_unique<SceneMirror>(world);
      mirror->Sync();
      mirror->Step(world.GetClock().GetFixedDeltaTime());  // the first step fills the broadphase: set-up
    }
    mirror->Sync();
    const Clock::time_point bareStart = Clock::now();
    for (int i = 0; i < steps.steps; ++i) mirror->Step(world.GetClock().GetFixedDeltaTime());
    render.DrawAgain();
    const Clock::time_point unlitStart = Clock::now();
    s.bareMs.push_back(Milliseconds(unlitStart - bareStart));
    render.DrawAgain(false);
    const Clock::time_point litStart = Clock::now();
    s.unlitMs.push_back(Milliseconds(litStart - unlitStart));
    render.DrawAgain();
    s.litMs.push_back(Milliseconds(Clock::now() - litStart));
    s.pointLightsPeak = std::max(s.pointLightsPeak, render.GetFrame().pointLights.size());
  }
  std::filesystem::remove_all(root);
  if (series.empty() || series.back().frameMs.empty()) {
    platform::Log::Error("the game benchmark measured no frames");
    return 1;
  }

  context.out << std::fixed << std::setprecision(2) << "renderer: " << render.GetRendererName() << "\n"
              << "resolution: " << render.GetPixelSize().x << "x" << render.GetPixelSize().y << "\n"
              << "graphics_level: " << presentation->GetDevice().GetQualityLevel() << "\n"
              << "render_scale_end: " << render.GetRenderScale() << "\n";
  // The first series is the headline (the home screen, or map 0); the others carry their name.
  for (std::size_t i = 0; i < series.size(); ++i) Print(context.out, series[i], i == 0 ? "" : "_" + series[i].name);
  return 0;
}

}  // namespace

int RunHomeBench(const BenchContext& context) { return RunGameBench(context, Plan::kHome); }

int RunLevelBench(const BenchContext& context) { return RunGameBench(context, Plan::kLevel); }

int RunHoldsBench(const BenchContext& context) { return RunGameBench(context, Plan::kHolds); }

}  // namespace destroy::bench
