#pragma once
// What the render system hands a graphics backend each frame, already culled and batched,
// and the backend interface itself. The GL backend draws it; the null backend only counts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/geometry/mesh.hpp"
#include "platform/render/draw_list_2d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/render_settings.hpp"

namespace platform {

/// One mesh to draw with one material at one pose.
struct DrawItem {
  /// The mesh (kept alive by its filter for the frame).
  const std::shared_ptr<Mesh>* mesh = nullptr;
  /// The material; never null (a default white one stands in).
  const Material* material = nullptr;
  /// Local-to-world matrix.
  Mat4 model{1.0f};
  /// Whether sun shadows fall on it.
  bool receiveShadows = true;
};

/// Consecutive items drawn together: copies of one mesh and material, or small meshes of one
/// material packed into one call.
struct DrawBatch {
  /// First item of the batch.
  std::uint32_t first = 0;
  /// Number of items.
  std::uint32_t count = 0;
  /// Copies of one mesh drawn as one instanced call.
  bool instanced = false;
  /// Different small meshes of one material drawn as one call: their vertices in one buffer,
  /// each item's pose looked up by the vertex (neither flag: one call per item).
  bool packed = false;
};

/// One billboard of a particle effect.
struct ParticleInstance {
  /// Centre in world space.
  Vec3 position{0.0f};
  /// Half-width in world units.
  float size = 1.0f;
  /// Colour and opacity.
  Vec4 color{1.0f};
  /// World-space length and direction to stretch along (zero: a round billboard facing the camera).
  Vec3 stretch{0.0f};
};

/// Point lights a frame hands the backend at most.
inline constexpr int kMaxPointLights = 4;

/// A light shining from a point (a fire, a blast's flash), fading to nothing at its range.
struct PointLightInstance {
  /// Where it shines from, in world space.
  Vec3 position{0.0f};
  /// Distance at which it has faded out, in world units.
  float range = 10.0f;
  /// Colour times brightness.
  Vec3 color{1.0f};
};

/// Particles drawn with one blend mode.
struct ParticleBatch {
  /// Adds light (fire, sparks) rather than covering (smoke, dust).
  bool additive = false;
  /// First instance.
  std::uint32_t first = 0;
  /// Number of instances.
  std::uint32_t count = 0;
};

/// Everything one frame draws.
struct FrameData {
  /// Picture size in pixels.
  Vec2 pixelSize{1.0f};
  /// Where the picture's bottom-left corner lies in the window, in pixels.
  Vec2 origin{0.0f};
  /// The window's size in pixels; what the picture leaves of it is drawn as dark bars.
  Vec2 windowSize{1.0f};
  /// Share of the picture's width and height the 3D scene is drawn at before it is stretched to
  /// the picture (1: drawn at full size); the overlay is always drawn at full size.
  float renderScale = 1.0f;
  /// Whether a camera looks at the scene (otherwise only the background and the overlay).
  bool hasCamera = false;
  /// Camera matrices and position.
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 cameraPosition{0.0f};
  Vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
  /// Ambient light, fog and sky.
  const RenderSettings* settings = nullptr;
  /// Sun direction of travel, and its colour times intensity (black without a sun).
  Vec3 sunDirection{0.0f, -1.0f, 0.0f};
  Vec3 sunColor{0.0f};
  /// Whether to draw sun shadows this frame, at what resolution, through which matrix.
  bool shadows = false;
  int shadowMapSize = 1024;
  Mat4 lightViewProjection{1.0f};
  /// The point lights lighting the scene (at most kMaxPointLights are drawn): the strongest few
  /// at the camera, none at the lowest quality level.
  std::vector<PointLightInstance> pointLights;
  /// Visible items sorted so that batches are runs of one mesh and material; the batches in
  /// drawing order: opaque ones nearest first, then see-through ones farthest first.
  std::vector<DrawItem> items;
  std::vector<DrawBatch> batches;
  /// Items that cast shadows into the view, batched the same way.
  std::vector<DrawItem> casters;
  std::vector<DrawBatch> casterBatches;
  /// Billboards and their blend groups.
  std::vector<ParticleInstance> particles;
  std::vector<ParticleBatch> particleBatches;
  /// Drawn last, over everything.
  const DrawList2D* overlay = nullptr;
};

/// What a frame costs; the same figures whichever backend draws it.
struct FrameStats {
  /// Draw calls of every pass (shadow, sky, scene, particles, overlay).
  std::uint32_t drawCalls = 0;
  /// Triangles submitted for the scene pass.
  std::uint64_t triangles = 0;
  /// Scene items drawn.
  std::uint32_t items = 0;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// Short name for logs ("gl", "null").
  [[nodiscard]] virtual const char* GetName() const = 0;
  /// What draws the pictures, as the graphics driver names it (empty when nothing does).
  [[nodiscard]] virtual std::string GetRendererName() const { return {}; }
  /// Draws the frame (the null backend draws nothing).
  virtual void Render(const FrameData& frame) = 0;
  /// Reads the last frame's pixels as RGBA rows, top row first; false when there are none.
  virtual bool ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) = 0;
};

/// A backend that draws nothing; layout, picking and the frame's counts still happen.
std::unique_ptr<RenderBackend> CreateNullBackend();

}  // namespace platform
