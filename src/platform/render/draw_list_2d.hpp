#pragma once
// Flat geometry drawn over the 3D picture (the UI, the debug overlay): textured, tinted
// triangles in pixels with the origin at the bottom-left, grouped into commands by texture and clip.

#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/texture.hpp"

namespace platform {

/// One corner of a flat triangle.
struct Vertex2D {
  /// Position in pixels.
  Vec2 position{0.0f};
  /// Texture coordinate (v = 0 at the top row).
  Vec2 uv{0.0f};
  /// Tint, multiplied with the texture.
  Vec4 color{1.0f};
};

/// A run of triangles sharing a texture and a clip rectangle.
struct DrawCommand2D {
  /// Texture to sample; null samples plain white.
  const Texture* texture = nullptr;
  /// Clip rectangle in pixels (min.x, min.y, max.x, max.y); nothing outside it is drawn.
  Vec4 clip{0.0f};
  /// Whether `clip` applies.
  bool clipped = false;
  /// First index of the run.
  std::uint32_t firstIndex = 0;
  /// Number of indices (three per triangle).
  std::uint32_t indexCount = 0;
};

class DrawList2D {
 public:
  /// Drops everything, keeping the memory.
  void Clear();
  /// Sets the texture of what follows (null: plain white).
  void SetTexture(const Texture* texture);
  /// Clips what follows to a rectangle in pixels.
  void SetClip(Vec2 min, Vec2 max);
  /// Stops clipping what follows.
  void ClearClip();
  /// A rectangle from `min` to `max` with texture coordinates `uvMin` (top-left) to `uvMax`.
  void AddQuad(Vec2 min, Vec2 max, Vec4 color, Vec2 uvMin = Vec2(0.0f), Vec2 uvMax = Vec2(1.0f));
  /// A convex polygon as a fan around its first vertex.
  void AddFan(const Vertex2D* vertices, std::size_t count);
  /// Raw triangles: `indices` count from the first of `vertices`.
  void AddTriangles(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                    std::size_t indexCount);

  /// Every vertex.
  [[nodiscard]] const std::vector<Vertex2D>& GetVertices() const { return m_vertices; }
  /// Every index.
  [[nodiscard]] const std::vector<std::uint32_t>& GetIndices() const { return m_indices; }
  /// The commands in drawing order.
  [[nodiscard]] const std::vector<DrawCommand2D>& GetCommands() const { return m_commands; }

 private:
  /// The command the next triangles join, opened anew when the texture or clip changed.
  DrawCommand2D& Current();

  std::vector<Vertex2D> m_vertices;
  std::vector<std::uint32_t> m_indices;
  std::vector<DrawCommand2D> m_commands;
  DrawCommand2D m_state;
};

}  // namespace platform
