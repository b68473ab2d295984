// What a frame of the real game costs while a city comes down. The largest map, with the most
// fragments, is built by the game's own city scene builder as `--map` shows it, with the renderer's
// counting backend, and set up by its map control. Then a run of large blasts, at set times, on
// floors and buildings drawn from the seed, goes through ExplosionControl, the one way the city
// takes damage. After every frame the game's bodies are mirrored into a bare Bullet world
// (scene_mirror.hpp), which takes one step of its own: both see the same bodies on the same
// machine, frame by frame, and their ratio is what the destruction model costs over its physics.

#include "bench/city_bench.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "base/data.hpp"
#include "bench/bench_clock.hpp"
#include "bench/bench_maps.hpp"
#include "bench/bench_stats.hpp"
#include "bench/scene_mirror.hpp"
#include "city/building_control.hpp"
#include "city/explosion_control.hpp"
#include "city/floor_control.hpp"
#include "city/floor_landing.hpp"
#include "city/map_control.hpp"
#include "content/assets.hpp"
#include "content/scenes/city_scene.hpp"
#include "platform/core/world.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/mesh_combiner.hpp"
#include "platform/render/render_system.hpp"

namespace destroy::bench {
namespace {

using platform::Vec3;

constexpr int kSkyline = kLargestMap;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxSetupFrames = 120;
// Frames after the reload for the delayed combines of the building meshes.
constexpr int kCombineFrames = 4;
constexpr int kIntactFrames = 30;
constexpr int kBlasts = 16;
constexpr double kBlastEvery = 0.5;
// After the last blast the debris falls and comes to rest, which the debris passes must sort.
constexpr double kSettleSeconds = 2.5;
constexpr float kBlastRadius[2] = {7.0f, 11.0f};
constexpr float kBlastForce = 900.0f;
constexpr int kBlastFamily = 0;
// Where in its floor a blast goes off, above the floor's base.
constexpr float kBlastHeight = 1.5f;

// Marks where the timed sequences of a frame end: added first, so its EndFrame comes before drawing.
class SequencesEnd final : public platform::System {
 public:
  /// Notes the time.
  void EndFrame() override { at = Clock::now(); }
  /// When the last frame's sequences ended.
  Clock::time_point at;
};

// Sets the blasts off from inside the frame, as a trap would, each on a random floor still in
// place of a random building that has one. Made after the scene, it is the last per-frame hook to
// run, so it also marks where those hooks end.
class BlastPlan final : public platform::Copyable<BlastPlan, platform::Behaviour> {
 public:
  /// Game times of the blasts, in order.
  std::vector<double> times;
  /// The buildings blasts aim at.
  std::vector<city::BuildingControl*> buildings;
  /// Draws the targets and radii.
  platform::Random random;
  /// Blasts gone off so far.
  std::size_t fired = 0;
  /// Milliseconds the blasts of the last frame took.
  double blastMilliseconds = 0.0;
  /// When the last frame's per-frame hooks ended.
  Clock::time_point updatesEnd;

 protected:
  void OnUpdate() override {
    blastMilliseconds = 0.0;
    const double now = GetWorld().GetClock().GetTime();
    while (fired < times.size() && times[fired] <= now + 0.5 * kFrame) {
      const Clock::time_point start = Clock::now();
      Fire();
      blastMilliseconds += Milliseconds(Clock::now() - start);
      ++fired;
    }
    updatesEnd = Clock::now();
  }

 private:
  void Fire() {
    std::vector<city::FloorControl*> standing;
    std::vector<city::BuildingControl*> targets;
    for (city::BuildingControl* building : buildings) {
      const auto& floors = building->_FloorControl;
      if (std::any_of(floors.begin(), floors.end(), [](const city::FloorControl* f) { return !f->_ActivePhysics; })) {
        targets.push_back(building);
      }
    }
    if (targets.empty()) targets = buildings;  // all down: blast what lies about
    city::BuildingControl& building = *targets[static_cast<std::size_t>(random.Range(0, static_cast<int>(targets.size())))];
    for (city::FloorControl* floor : building._FloorControl) {
      if (!floor->_ActivePhysics) standing.push_back(floor);
    }
    const platform::GameObject& at =
        standing.empty() ? building.GetGameObject()
                         : standing[static_cast<std::size_t>(random.Range(0, static_cast<int>(standing.size())))]->GetGameObject();
    city::ExplosionControl::ins->Explode(at.GetPosition() + Vec3(0.0f, kBlastHeight, 0.0f),
                                         random.Range(kBlastRadius[0], kBlastRadius[1]), kBlastForce, kBlastFamily, true);
  }
};

// Counts the recombines of the map's meshes: every combine bumps its mesh's version once.
class RecombineCount {
 public:
  /// Watches one combiner; a building mesh's are counted apart too.
  void Watch(const platform::MeshCombiner* combiner, bool building) {
    if (combiner != nullptr) m_watched.push_back({combiner, Version(combiner), building});
  }
  /// Recombines since the last call: all, and those of building meshes.
  std::pair<std::uint64_t, std::uint64_t> Take() {
    std::uint64_t all = 0;
    std::uint64_t buildings = 0;
    for (Watched& w : m_watched) {
      const std::uint64_t now = Version(w.combiner);
      all += now - w.version;
      if (w.building) buildings += now - w.version;
      w.version = now;
    }
    return {all, buildings};
  }

 private:
  struct Watched {
    const platform::MeshCombiner* combiner;
    std::uint64_t version;
    bool building;
  };
  static std::uint64_t Version(const platform::MeshCombiner* c) {
    return c->GetCombinedMesh() != nullptr ? c->GetCombinedMesh()->GetVersion() : 0;
  }
  std::vector<Watched> m_watched;
};

// The figures of one frame.
struct Sample {
  double frame = 0.0;
  double bare = 0.0;
  double physics = 0.0;
  double sequences = 0.0;
  double render = 0.0;
  double blast = 0.0;  // 0 when no blast went off
  bool debrisPass = false;
  std::uint64_t recombines = 0;
  std::uint64_t buildingRecombines = 0;
  std::uint32_t drawCalls = 0;
  std::size_t awake = 0;
};

// The figures of a stretch of frames.
struct Series {
  std::vector<double> frame, bare, physics, sequences, render, blast, debrisPass;
  std::uint64_t recombines = 0;
  std::uint64_t buildingRecombines = 0;
  std::uint32_t drawCallsPeak = 0;
  std::size_t awakePeak = 0;

  void Add(const Sample& s) {
    frame.push_back(s.frame);
    bare.push_back(s.bare);
    physics.push_back(s.physics);
    sequences.push_back(s.sequences);
    render.push_back(s.render);
    if (s.blast > 0.0) blast.push_back(s.blast);
    if (s.debrisPass) debrisPass.push_back(s.sequences);
    recombines += s.recombines;
    buildingRecombines += s.buildingRecombines;
    drawCallsPeak = std::max(drawCallsPeak, s.drawCalls);
    awakePeak = std::max(awakePeak, s.awake);
  }
};

// Times frames of the game, each followed by one step of the bare world holding the same bodies.
class FrameTimer {
 public:
  FrameTimer(platform::World& world, const SequencesEnd& sequencesEnd, const BlastPlan& plan, double reloadTime)
      : m_world(world),
        m_sequencesEnd(sequencesEnd),
        m_plan(plan),
        m_physics(*world.GetSystem<platform::PhysicsWorld>()),
        m_render(*world.GetSystem<platform::RenderSystem>()),
        m_mirror(world),
        m_period(base::Data::ins->FragmentsProcessingRate),
        m_nextPass(reloadTime + m_period) {
    m_mirror.Sync();
    m_mirror.Step(kFrame);  // the first step puts every body into the broadphase: set-up, not a frame
  }

  /// Watches the recombines of `combiner` (of a building mesh or not).
  void Watch(const platform::MeshCombiner* combiner, bool building) { m_recombines.Watch(combiner, building); }

  /// One frame of each world.
  Sample Frame() {
    Sample s;
    const Clock::time_point start = Clock::now();
    m_world.Step(kFrame);
    const Clock::time_point stop = Clock::now();
    s.frame = Milliseconds(stop - start);
    s.sequences = Milliseconds(m_sequencesEnd.at - m_plan.updatesEnd);
    s.render = Milliseconds(stop - m_sequencesEnd.at);
    s.physics = m_physics.GetCounters().stepMilliseconds;  // the frame before's: fine for a mean
    s.blast = m_plan.blastMilliseconds;
    // Every building of the map started its debris passes at the reload, so they run in one frame.
    const double now = m_world.GetClock().GetTime();
    if (now + 0.5 * kFrame >= m_nextPass) {
      s.debrisPass = true;
      m_nextPass = now + m_period;
    }
    std::tie(s.recombines, s.buildingRecombines) = m_recombines.Take();
    s.drawCalls = m_render.GetStats().drawCalls;
    s.awake = m_physics.GetCounters().awakeBodies;

    m_mirror.Sync();
    const Clock::time_point bareStart = Clock::now();
    m_mirror.Step(kFrame);
    s.bare = Milliseconds(Clock::now() - bareStart);
    return s;
  }

  /// The bare world.
  [[nodiscard]] const SceneMirror& GetMirror() const { return m_mirror; }

 private:
  platform::World& m_world;
  const SequencesEnd& m_sequencesEnd;
  const BlastPlan& m_plan;
  const platform::PhysicsWorld& m_physics;
  const platform::RenderSystem& m_render;
  SceneMirror m_mirror;
  RecombineCount m_recombines;
  double m_period;
  double m_nextPass;
};

// Builds the city scene open on the map and runs it until the map is set up and reloaded; the
// game time of the reload, which starts the debris passes, or nothing when it never came.
std::optional<double> LoadMap(platform::World& world, const std::vector<content::CityLayout>& cities,
                              const content::GameData& data) {
  world.RegisterScene(content::kCitySceneName, platform::SceneRecipe{{[&cities, &data](platform::Scene& scene) {
                        content::BuildCityScene(scene, cities, data, kSkyline);
                      }}});
  world.LoadScene(content::kCitySceneName);
  for (int i = 0; i < kMaxSetupFrames; ++i) {
    world.Step(kFrame);
    if (city::MapControl::ins == nullptr || city::MapControl::ins->_MapPlaying != kSkyline) continue;
    const double reloadTime = world.GetClock().GetTime();
    for (int j = 0; j < kCombineFrames; ++j) world.Step(kFrame);
    return reloadTime;
  }
  return std::nullopt;
}

}  // namespace

int RunCityBench(const BenchContext& context) {
  std::vector<content::CityLayout> cities;
  std::optional<content::GameData> data;
  try {
    cities = content::LoadCityLayouts();
    data.emplace(content::LoadGameData());
  } catch (const content::DataError& error) {
    platform::Log::Error(error.what());
    return 1;
  }
  if (static_cast<int>(cities.size()) <= kSkyline) {
    platform::Log::Error("the city benchmark needs map " + std::to_string(kSkyline) + "; maps.json has fewer");
    return 1;
  }

  platform::World world(context.seed);
  const SequencesEnd& sequencesEnd = world.AddSystem<SequencesEnd>();
  const platform::PhysicsWorld& physics = world.AddSystem<platform::PhysicsWorld>(world);
  // The counting backend: frames are culled, sorted and batched as for a screen, then counted.
  world.AddSystem<platform::RenderSystem>(platform::CreateNullBackend(), nullptr, nullptr);
  const std::optional<double> reloadTime = LoadMap(world, cities, *data);
  if (!reloadTime) {
    platform::Log::Error("the city benchmark's map was never loaded");
    return 1;
  }

  const std::vector<city::BuildingControl*>& buildings = city::MapControl::ins->_Building[kSkyline].building;
  // With the game's one-second debris period, blasts every half second from a quarter period
  // after a pass never share a frame with a pass, nor do the floors' delayed recombines.
  const double period = base::Data::ins->FragmentsProcessingRate;
  platform::Clock& clock = world.GetClock();
  BlastPlan& plan = world.GetActiveScene().CreateObject("Blast Plan").AddComponent<BlastPlan>();
  plan.buildings = buildings;
  plan.random = platform::Random(context.seed);
  const double quiet = clock.GetTime() + kIntactFrames * kFrame;
  const double firstBlast = *reloadTime + std::ceil((quiet - *reloadTime) / period) * period + 0.25 * period;
  for (int i = 0; i < kBlasts; ++i) plan.times.push_back(firstBlast + i * kBlastEvery);

  FrameTimer timer(world, sequencesEnd, plan, *reloadTime);
  std::size_t floors = 0;
  std::size_t fragments = 0;
  for (const city::BuildingControl* building : buildings) {
    timer.Watch(building->_MeshJoiner, true);
    timer.Watch(building->_FragmentsNeedCombinerParent, false);
    for (const city::FloorControl* floor : building->_FloorControl) {
      timer.Watch(floor->_FragmentsMeshJoiner, false);
      fragments += floor->_Fragments.size();
      ++floors;
    }
  }

  Series intact;
  Series blasting;
  std::uint32_t drawCallsIntact = 0;
  const double end = plan.times.back() + kSettleSeconds;
  while (clock.GetTime() < end) {
    const Sample sample = timer.Frame();
    if (plan.fired == 0) drawCallsIntact = sample.drawCalls;
    (plan.fired == 0 ? intact : blasting).Add(sample);
  }

  const double frameMean = Mean(blasting.frame);
  const double bareMean = Mean(blasting.bare);
  const auto perFrame = [&blasting](std::uint64_t count) {
    return static_cast<double>(count) / static_cast<double>(blasting.frame.size());
  };
  context.out << "map: " << cities[kSkyline].name << "\n"
              << "buildings: " << buildings.size() << "\n"
              << "floors: " << floors << "\n"
              << "fragments: " << fragments << "\n"
              << "blasts: " << plan.fired << "\n"
              << "landing_breaks: " << city::FloorLanding::ins->GetBroken() << "\n"
              << "frames_intact: " << intact.frame.size() << "\n"
              << "frames: " << blasting.frame.size() << "\n"
              << "bodies: " << physics.GetCounters().bodies << "\n"
              << "bare_bodies: " << timer.GetMirror().GetBodyCount() << "\n"
              << "awake_bodies_peak: " << blasting.awakePeak << "\n"
              << "awake_bodies_end: " << physics.GetCounters().awakeBodies << "\n"
              << "bare_awake_bodies_end: " << timer.GetMirror().GetAwakeCount() << "\n"
              << "intact_frame_ms: " << Mean(intact.frame) << "\n"
              << "intact_bare_ms: " << Mean(intact.bare) << "\n"
              << "intact_frame_ratio: " << Mean(intact.frame) / Mean(intact.bare) << "\n"
              << "frame_ms: " << frameMean << "\n"
              << "bare_ms: " << bareMean << "\n"
              << "physics_step_ms: " << Mean(blasting.physics) << "\n"
              << "blast_ms: " << Mean(blasting.blast) << "\n"
              << "blast_ms_max: " << Percentile(blasting.blast, 1.0) << "\n"
              << "debris_pass_ms: " << Mean(blasting.debrisPass) << "\n"
              << "debris_pass_ms_max: " << Percentile(blasting.debrisPass, 1.0) << "\n"
              << "sequences_ms: " << Mean(blasting.sequences) << "\n"
              << "render_ms: " << Mean(blasting.render) << "\n"
              << "recombines_per_frame: " << perFrame(blasting.recombines) << "\n"
              << "building_recombines_per_blast: "
              << static_cast<double>(blasting.buildingRecombines) / static_cast<double>(plan.fired) << "\n"
              << "draw_calls_intact: " << drawCallsIntact << "\n"
              << "draw_calls_peak: " << blasting.drawCallsPeak << "\n"
              << "draw_call_ratio: " << static_cast<double>(drawCallsIntact) / static_cast<double>(fragments) << "\n"
              << "frame_ms_max: " << Percentile(blasting.frame, 1.0) << "\n"
              << "p99_frame_ms: " << Percentile(blasting.frame, 0.99) << "\n"
              << "frame_ratio_vs_bare_physics: " << frameMean / bareMean << "\n";
  return 0;
}

}  // namespace destroy::bench
