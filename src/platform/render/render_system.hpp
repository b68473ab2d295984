#pragma once
// Draws the world at the end of every frame: culls the live mesh renderers against the main
// camera and the quality level's draw distance, sorts them into batches (one instanced call
// for many copies of a mesh and material, one packed call for the lone small meshes of a
// material, such as a building's loose debris), adds the sun's shadows, the strongest point
// lights, the sky, the particles and the overlay layers, hands it all to a backend and writes the screenshots asked for.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_rect.hpp"
#include "platform/core/system.hpp"
#include "platform/render/draw_list_2d.hpp"
#include "platform/render/live_list.hpp"
#include "platform/render/render_scale_governor.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/texture.hpp"

namespace platform {

class Camera;
class Device;
class GameObject;
class Light;
class MeshRenderer;
class OverlayLayer;
class ParticleEffect;
class PointLight;
struct QualityLevel;
class RenderTarget;

/// How a picture of one object is taken (a card's icon, a map's thumbnail).
struct PictureShot {
  /// Width and height of the picture in pixels (at most the window's).
  int width = 256;
  int height = 256;
  /// Which way the camera looks at the object; it stands back far enough to fit all of it.
  Vec3 viewDirection{0.6f, -0.45f, 1.0f};
  /// Vertical field of view in degrees.
  float fieldOfView = 30.0f;
  /// How many times closer than the distance that fits all of it (above 1 crops a long object).
  float zoom = 1.0f;
  /// Where the sun's light travels.
  Vec3 sunDirection{0.4f, -0.8f, 0.6f};
};

class RenderSystem final : public System {
 public:
  /// Meshes of at most this many vertices drawn alone are packed with others of their material.
  static constexpr std::size_t kPackedMeshVertices = 512;
  /// Items packed into one call at most.
  static constexpr std::uint32_t kPackedItems = 1024;

  /// Draws with `backend` into `target` (null: a fixed window size, see SetPixelSize), at the
  /// quality level of `device` (null: the default level).
  RenderSystem(std::unique_ptr<RenderBackend> backend, RenderTarget* target, const Device* device);
  ~RenderSystem() override;

  /// Ambient light, fog and sky of the scene.
  [[nodiscard]] RenderSettings& GetSettings() { return m_settings; }
  /// Sets the scene's sky (null: the camera's background colour).
  void SetSky(std::shared_ptr<SkyMaterial> sky) { m_settings.sky = std::move(sky); }

  /// Picture size in pixels: the size of the game rect, which the scene and the UI fill.
  [[nodiscard]] Vec2 GetPixelSize() const { return GetGameRect().size; }
  /// The window's size in pixels.
  [[nodiscard]] Vec2 GetWindowSize() const;
  /// Where the picture lies in the window.
  [[nodiscard]] GameRect GetGameRect() const { return GameRect::In(GetWindowSize()); }
  /// The window's size when there is no target.
  void SetPixelSize(Vec2 size) { m_pixelSize = glm::max(size, Vec2(1.0f)); }
  /// Whether frames really get drawn (false for the null backend).
  [[nodiscard]] bool IsDrawing() const { return m_drawing; }
  /// The backend's name.
  [[nodiscard]] const char* GetBackendName() const { return m_backend->GetName(); }
  /// What draws the pictures, as the graphics driver names it (empty for the null backend).
  [[nodiscard]] std::string GetRendererName() const { return m_backend->GetRendererName(); }
  /// Frees the backend's GPU resources and goes on with the null backend; call it before the
  /// GL context goes away.
  void DropBackend();

  /// Draws many copies of one mesh and material in one call, and packs lone small meshes of one
  /// material into one call (on by default).
  void SetInstancing(bool enabled) { m_instancing = enabled; }
  /// Whether instancing is on.
  [[nodiscard]] bool GetInstancing() const { return m_instancing; }

  /// Lets the frame-time governor choose the size the 3D scene is drawn at (off by default, and
  /// for runs at a fixed frame time, whose pictures must not depend on the machine's speed);
  /// switching it off draws at full size again.
  void SetRenderScaleGovernor(bool on);
  /// Draws one frame in `frames` and every frame whose picture is asked for (1, every frame, by
  /// default; 0 draws only the pictured ones): a run that nobody watches then goes as fast as the
  /// game allows while its drawing still runs now and then.
  void SetDrawInterval(int frames) { m_drawInterval = std::max(0, frames); }
  /// The share of the picture's width and height the 3D scene is drawn at now.
  [[nodiscard]] float GetRenderScale() const { return m_governed ? m_governor.GetScale() : 1.0f; }

  /// Writes the picture of the current frame to a PNG once it is drawn; one error line when
  /// the backend cannot read pixels back.
  void RequestScreenshot(std::string path);
  /// Writes screenshots `factor` times smaller each way (1, the default: at full size).
  void SetScreenshotShrink(int factor) { m_shotShrink = std::max(factor, 1); }
  /// Appends a flat layer drawn over the scene; it must outlive the system or be removed.
  void AddOverlay(OverlayLayer& layer);
  /// Removes a layer.
  void RemoveOverlay(OverlayLayer& layer);

  /// What the last frame cost.
  [[nodiscard]] const FrameStats& GetStats() const { return m_stats; }
  /// The last frame as handed to the backend.
  [[nodiscard]] const FrameData& GetFrame() const { return m_frame; }

  /// Live cameras (maintained by the cameras themselves).
  [[nodiscard]] LiveList<Camera>& GetCameras() { return m_cameras; }
  /// Live, enabled mesh renderers.
  [[nodiscard]] LiveList<MeshRenderer>& GetRenderers() { return m_renderers; }
  /// Live lights.
  [[nodiscard]] LiveList<Light>& GetLights() { return m_lights; }
  /// Live point lights.
  [[nodiscard]] LiveList<PointLight>& GetPointLights() { return m_pointLights; }
  /// Live particle effects.
  [[nodiscard]] LiveList<ParticleEffect>& GetParticleEffects() { return m_effects; }

  /// Draws the shown meshes under `subject` (itself included, shown or not) alone, framed to
  /// fit, into `picture`, see-through where nothing was drawn; false, with `picture` untouched,
  /// when the backend draws no pixels or there is nothing to draw. Call it between frames: it
  /// borrows the window's picture, which the next frame draws over.
  bool DrawPicture(const GameObject& subject, const PictureShot& shot, Texture& picture);
  /// How many pictures DrawPicture has taken.
  [[nodiscard]] int GetPicturesDrawn() const { return m_picturesDrawn; }

  /// Draws the last frame again, exactly as it was handed to the backend (or without its point
  /// lights), and shows it: what the drawing costs with no game around it, and what the lights
  /// add to it (the benchmarks compare them).
  void DrawAgain(bool pointLights = true);

  /// Notes when the frame's work began (for the governor).
  void BeginFrame() override;
  /// Builds and draws the frame.
  void EndFrame() override;

 private:
  [[nodiscard]] QualityLevel Quality() const;
  // The six inward planes of the camera's view, built once a frame for all that is culled by it.
  using Planes = std::array<Vec4, 6>;
  void CollectItems(const Camera& camera, const Planes& planes);
  void Batch(std::vector<DrawItem>& items, std::vector<DrawBatch>& batches, bool inDrawingOrder) const;
  void FitShadow();
  void CollectPointLights(int most, const Planes& planes);
  void CollectParticles();
  void CountStats();
  void WriteScreenshots();

  std::unique_ptr<RenderBackend> m_backend;
  RenderTarget* m_target;
  const Device* m_device;
  bool m_drawing;
  bool m_instancing = true;
  int m_drawInterval = 1;
  std::int64_t m_framesCollected = 0;
  bool m_governed = false;
  int m_picturesDrawn = 0;
  int m_shotShrink = 1;
  RenderScaleGovernor m_governor;
  std::chrono::steady_clock::time_point m_frameStart;
  Vec2 m_pixelSize{1280.0f, 720.0f};
  RenderSettings m_settings;
  Material m_defaultMaterial;
  FrameData m_frame;
  FrameStats m_stats;
  DrawList2D m_overlay;
  std::vector<OverlayLayer*> m_layers;
  std::vector<std::string> m_screenshots;
  LiveList<Camera> m_cameras;
  LiveList<MeshRenderer> m_renderers;
  LiveList<Light> m_lights;
  LiveList<PointLight> m_pointLights;
  LiveList<ParticleEffect> m_effects;
};

}  // namespace platform
