/*
 * Times one demo scene drawn three ways: with instancing off, with instancing on, and with its
 * boxes merged by a mesh combiner. All three runs share one world and renderer, so each starts
 * from the state the last one left. Combining has to come last, since nothing here undoes it. The
 * results go to the context's stream as one "name: value" pair per line.
 */
#include "bench/render_bench.hpp"

#include <chrono>
#include <iomanip>

#include "platform/core/world.hpp"
#include "platform/demo/demo_scene.hpp"
#include "platform/log/log.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/mesh_combiner.hpp"
#include "platform/render/render_system.hpp"

namespace destroy::bench {
namespace {

constexpr int kWarmFrames = 10;
constexpr int kTimedFrames = 120;
constexpr float kFrameTime = 1.0f / 60.0f;

struct Run {
  double fps = 0.0;
  std::uint32_t drawCalls = 0;
};

// Steps the world untimed first, so that one-off costs of a mode just switched on stay out of the
// rate. The rate is frames over wall time: 120 frames in 0.5 s give 240 fps. The draw calls are
// read once, after the last frame, not summed here.
Run Measure(platform::World& world, const platform::RenderSystem& render) {
  for (int i = 0; i < kWarmFrames; ++i) world.Step(kFrameTime);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimedFrames; ++i) world.Step(kFrameTime);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return {kTimedFrames / spent.count(), render.GetStats().drawCalls};
}

}  // namespace

int RunRenderBench(const BenchContext& context) {
  platform::World world(context.seed);
  platform::PresentationSettings settings;
  settings.headless = true;
  settings.silent = true;
  const std::unique_ptr<platform::Presentation> presentation = platform::Presentation::Install(world, settings);
  if (presentation == nullptr) return 1;
  platform::RenderSystem& render = presentation->GetRender();
  if (!render.IsDrawing()) {
    platform::Log::Error("the render benchmark needs a GL context, and none could be made");
    return 1;
  }
  platform::demo::Register(world);
  world.LoadScene(platform::demo::kSceneName);
  // Keeps the cost of the first step after loading out of every run.
  world.Step(kFrameTime);

  render.SetInstancing(false);
  const Run oneByOne = Measure(world, render);
  render.SetInstancing(true);
  const Run instanced = Measure(world, render);
  platform::GameObject* boxes = world.GetActiveScene().FindRoot(platform::demo::kBoxesName);
  auto& combiner = boxes->AddComponent<platform::MeshCombiner>();
  combiner.SetMaterial(std::make_shared<platform::Material>());
  combiner.SetBakeChildColors(true);
  // Only the merge itself is timed; adding and setting up the combiner is left out.
  const auto combineStart = std::chrono::steady_clock::now();
  const std::size_t triangles = combiner.Combine();
  const std::chrono::duration<double, std::milli> combineTime = std::chrono::steady_clock::now() - combineStart;
  // Instancing is still on here, so this run differs from the second only by the merge.
  const Run combined = Measure(world, render);

  context.out << std::fixed << std::setprecision(2)
              << "boxes: " << platform::demo::kBoxCount << "\n"
              << "resolution: 1280x720\n"
              << "combined_triangles: " << triangles << "\n"
              << "ms_combine: " << combineTime.count() << "\n"
              << "draw_calls_one_by_one: " << oneByOne.drawCalls << "\n"
              << "draw_calls_instanced: " << instanced.drawCalls << "\n"
              << "draw_calls_combined: " << combined.drawCalls << "\n"
              << "fps_one_by_one: " << oneByOne.fps << "\n"
              << "fps_instanced: " << instanced.fps << "\n"
              << "fps_combined: " << combined.fps << "\n"
              << "speedup_instanced: " << instanced.fps / oneByOne.fps << "\n"
              << "speedup_combined: " << combined.fps / oneByOne.fps << "\n";
  return 0;
}

}  // namespace destroy::bench
