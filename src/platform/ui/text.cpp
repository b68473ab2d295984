/*
 * Splits the text into lines, places them as one block by the alignment, and draws each with its
 * optional rim beneath.
 */
#include "platform/ui/text.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "platform/render/font.hpp"

namespace platform {

void Text::Paint(DrawList2D& list, const Rect& screen, const UiPaintContext& context) {
  // The label's own font wins over the context's; with neither, nothing is drawn.
  Font* font = m_font != nullptr ? m_font.get() : context.font;
  if (font == nullptr || m_text.empty()) return;
  const float size = m_fontSize * context.scale;
  const float lineHeight = font->GetLineHeight(size);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = m_text.find('\n', start);
    // Views into the label's text, not copies; a trailing line break yields an empty last line,
    // which still counts towards the block's height.
    lines.emplace_back(std::string_view(m_text).substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Relies on Align listing its values row by row, three to a row: kRight is 5, so column 2 and
  // row 1.
  const int column = static_cast<int>(m_align) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(m_align) / 3;     // 0 top, 1 middle, 2 bottom
  const float block = lineHeight * static_cast<float>(lines.size());
  // The block's upper edge, y up: two lines of 40 centred on 300 make a block of 80 with its top
  // at 340.
  const float top = row == 0 ? screen.max.y : row == 1 ? screen.Center().y + block * 0.5f : screen.min.y + block;
  // Put the ascent's share of the line above the baseline, the rest below.
  const float lead = (lineHeight - size) * 0.5f + font->GetAscent(size);
  const Vec4 color = GetColor() * context.tint;
  const Vec4 rimColor = m_outlineColor * context.tint;
  const float rim = m_outlineWidth * context.scale;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float width = font->MeasureWidth(lines[i], size);
    const float left = column == 0 ? screen.min.x : column == 1 ? screen.Center().x - width * 0.5f : screen.max.x - width;
    const Vec2 at{left, top - lead - lineHeight * static_cast<float>(i)};
    // The rim is the line drawn first round its place in eight directions, then covered.
    if (rim > 0.0f) {
      for (int k = 0; k < 8; ++k) {
        // Steps of an eighth of a turn, in radians.
        const float angle = 0.785398f * static_cast<float>(k);
        font->Draw(list, lines[i], at + rim * Vec2(std::cos(angle), std::sin(angle)), size, rimColor);
      }
    }
    font->Draw(list, lines[i], at, size, color);
  }
}

}  // namespace platform
