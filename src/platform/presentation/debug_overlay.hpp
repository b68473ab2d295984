#pragma once
// The debug overlay: a small Dear ImGui window with what the last frame cost (frame time, draw
// calls, triangles) and, when the world has physics, its bodies. ImGui's triangles go into our
// own flat layer, so it draws through the renderer like the UI does; the primary pointer works
// it and F3 shows or hides it.

#include <string>
#include <vector>

#include "platform/core/system.hpp"
#include "platform/input/key.hpp"
#include "platform/render/draw_list_2d.hpp"
#include "platform/render/overlay_layer.hpp"
#include "platform/render/texture.hpp"

struct ImGuiContext;

namespace platform {

class Input;
class RenderSystem;
class World;

class DebugOverlay final : public System, public OverlayLayer {
 public:
  /// The key that shows and hides it.
  static constexpr Key kToggleKey = Key::kF3;

  /// An overlay on `render` reading `input`, with the physics of `world` when it has any (all
  /// three must outlive it); hidden until shown.
  DebugOverlay(World& world, const Input& input, RenderSystem& render);
  ~DebugOverlay() override;
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  /// Whether it is drawn.
  [[nodiscard]] bool IsVisible() const { return m_visible; }
  /// Shows or hides it.
  void SetVisible(bool visible) { m_visible = visible; }
  /// Whether it is shown and its window covers the pixel `screen` (origin bottom-left), as drawn
  /// in the last frame.
  [[nodiscard]] bool Covers(Vec2 screen) const;
  /// The figures it shows, one "name: value" per line.
  [[nodiscard]] std::vector<std::string> GetFigures() const;

  /// Measures the frame and toggles on the key.
  void BeginFrame() override;
  /// Runs the ImGui frame and appends its triangles.
  void BuildOverlay(DrawList2D& list, Vec2 pixelSize) override;

 private:
  void AppendDrawData(DrawList2D& list, float pixelHeight);

  World& m_world;
  const Input& m_input;
  RenderSystem& m_render;
  ImGuiContext* m_context = nullptr;
  Texture m_fontAtlas;
  bool m_visible = false;
  // The window's corners in pixels, origin bottom-left, as last drawn.
  Vec2 m_windowMin{0.0f};
  Vec2 m_windowMax{0.0f};
  double m_lastRealtime = -1.0;
  float m_frameSeconds = 0.0f;
  std::vector<Vertex2D> m_vertices;
  std::vector<std::uint32_t> m_indices;
};

}  // namespace platform
