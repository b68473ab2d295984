#include "platform/ui/image.hpp"

#include <cmath>

#include "platform/render/draw_list_2d.hpp"
#include "platform/render/font.hpp"

namespace platform {

void Image::Paint(DrawList2D& list, const Rect& screen, const UiPaintContext& context) {
  if (m_fill <= 0.0f) return;
  const Vec4 color = GetColor() * context.tint;
  Vec2 uvMin(0.0f), uvMax(1.0f);
  if (m_texture != nullptr) {
    list.SetTexture(m_texture.get());
  } else {
    // Untextured shapes sample the font's white texel, so they batch with the text.
    const Font* font = context.font;
    list.SetTexture(font != nullptr ? font->GetTexture() : nullptr);
    uvMin = uvMax = font != nullptr ? font->GetWhiteUv() : Vec2(0.0f);
  }
  const auto uvAt = [&](Vec2 p) {
    const Vec2 f = (p - screen.min) / glm::max(screen.Size(), Vec2(1e-6f));
    return Vec2(glm::mix(uvMin.x, uvMax.x, f.x), glm::mix(uvMax.y, uvMin.y, f.y));
  };
  if (m_fill >= 1.0f || m_method != Fill::kRadial) {
    Rect part = screen;
    if (m_method == Fill::kHorizontal) part.max.x = glm::mix(screen.min.x, screen.max.x, m_fill);
    if (m_method == Fill::kVertical) part.max.y = glm::mix(screen.min.y, screen.max.y, m_fill);
    const Vec2 topLeft = uvAt(Vec2(part.min.x, part.max.y));
    const Vec2 bottomRight = uvAt(Vec2(part.max.x, part.min.y));
    list.AddQuad(part.min, part.max, color, topLeft, bottomRight);
    return;
  }
  // Clockwise from twelve o'clock: a fan from the centre along the rectangle's edge.
  constexpr int kSteps = 32;
  Vertex2D fan[kSteps + 2];
  const Vec2 center = screen.Center();
  const Vec2 half = screen.Size() * 0.5f;
  fan[0] = {center, uvAt(center), color};
  const int steps = std::max(1, static_cast<int>(std::ceil(m_fill * kSteps)));
  for (int i = 0; i <= steps; ++i) {
    const float angle = 6.2831853f * m_fill * static_cast<float>(i) / static_cast<float>(steps);
    const Vec2 dir(std::sin(angle), std::cos(angle));
    // Stretch the unit direction out to the rectangle's border.
    const float reach = 1.0f / std::max(std::abs(dir.x), std::abs(dir.y));
    const Vec2 p = center + dir * reach * half;
    fan[i + 1] = {p, uvAt(p), color};
  }
  // The fan above runs clockwise; flat triangles have no facing, so the order does not matter.
  list.AddFan(fan, static_cast<std::size_t>(steps + 2));
}

}  // namespace platform
