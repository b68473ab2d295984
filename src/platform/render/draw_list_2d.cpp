/*
 * Collects flat shapes into shared vertex and index arrays plus a list of draw commands. The
 * setters only change a pending state; the Add calls pass through Current, which extends the last
 * command or opens a new one, so neighbouring shapes with equal state become one draw.
 */
#include "platform/render/draw_list_2d.hpp"

namespace platform {

void DrawList2D::Clear() {
  m_vertices.clear();
  m_indices.clear();
  m_commands.clear();
  // The pending texture and clip go too, so the next shape starts untextured and unclipped.
  m_state = {};
}

void DrawList2D::SetTexture(const Texture* texture) { m_state.texture = texture; }

void DrawList2D::SetClip(Vec2 min, Vec2 max) {
  m_state.clip = Vec4(min, max);
  m_state.clipped = true;
}

void DrawList2D::ClearClip() { m_state.clipped = false; }

DrawCommand2D& DrawList2D::Current() {
  if (!m_commands.empty()) {
    DrawCommand2D& last = m_commands.back();
    // ClearClip leaves the old rectangle behind, so rectangles are compared only while clipping is
    // on.
    const bool sameClip = last.clipped == m_state.clipped && (!last.clipped || last.clip == m_state.clip);
    if (last.texture == m_state.texture && sameClip) return last;
  }
  DrawCommand2D& command = m_commands.emplace_back(m_state);
  // Callers append their indices after this call, so the run starts where those will land.
  command.firstIndex = static_cast<std::uint32_t>(m_indices.size());
  command.indexCount = 0;
  return command;
}

void DrawList2D::AddQuad(Vec2 min, Vec2 max, Vec4 color, Vec2 uvMin, Vec2 uvMax) {
  // uvMin belongs to the top-left corner, where y is largest.
  const Vertex2D corners[4] = {{{min.x, max.y}, uvMin, color},
                               {{max.x, max.y}, {uvMax.x, uvMin.y}, color},
                               {{max.x, min.y}, uvMax, color},
                               {{min.x, min.y}, {uvMin.x, uvMax.y}, color}};
  AddFan(corners, 4);
}

void DrawList2D::AddFan(const Vertex2D* vertices, std::size_t count) {
  if (count < 3) return;
  DrawCommand2D& command = Current();
  const auto base = static_cast<std::uint32_t>(m_vertices.size());
  m_vertices.insert(m_vertices.end(), vertices, vertices + count);
  // Four vertices at base 8 give (8, 9, 10) and (8, 10, 11), six indices.
  for (std::uint32_t i = 1; i + 1 < count; ++i) {
    m_indices.insert(m_indices.end(), {base, base + i, base + i + 1});
  }
  command.indexCount += static_cast<std::uint32_t>((count - 2) * 3);
}

void DrawList2D::AddTriangles(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                              std::size_t indexCount) {
  DrawCommand2D& command = Current();
  const auto base = static_cast<std::uint32_t>(m_vertices.size());
  m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
  for (std::size_t i = 0; i < indexCount; ++i) m_indices.push_back(base + indices[i]);
  command.indexCount += static_cast<std::uint32_t>(indexCount);
}

}  // namespace platform
