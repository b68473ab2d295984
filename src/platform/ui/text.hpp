#pragma once
// A text label: UTF-8 lines drawn in the element's rectangle with a chosen alignment.

#include <memory>
#include <string>

#include "platform/ui/ui_graphic.hpp"

namespace platform {

class Text final : public Copyable<Text, UiGraphic> {
 public:
  /// Where the lines sit in the rectangle.
  enum class Align : std::uint8_t { kTopLeft, kTop, kTopRight, kLeft, kCenter, kRight, kBottomLeft, kBottom, kBottomRight };

  /// A label that lets the pointer through.
  Text() : Copyable(false) {}
  /// A label showing `text`.
  explicit Text(std::string text) : Copyable(false), m_text(std::move(text)) {}

  /// The text shown.
  [[nodiscard]] const std::string& GetText() const { return m_text; }
  /// Sets the text; "\n" breaks lines.
  void SetText(std::string text) { m_text = std::move(text); }
  /// Letter height in canvas units.
  [[nodiscard]] float GetFontSize() const { return m_fontSize; }
  /// Sets the letter height.
  void SetFontSize(float size) { m_fontSize = size; }
  /// The alignment.
  [[nodiscard]] Align GetAlignment() const { return m_align; }
  /// Sets the alignment.
  void SetAlignment(Align align) { m_align = align; }
  /// The font, or null for the UI's default.
  [[nodiscard]] const std::shared_ptr<Font>& GetFont() const { return m_font; }
  /// Sets the font.
  void SetFont(std::shared_ptr<Font> font) { m_font = std::move(font); }

  /// Rims the letters with `color`, `width` canvas units wide (a width of 0 draws no rim).
  void SetOutline(Vec4 color, float width) {
    m_outlineColor = color;
    m_outlineWidth = width;
  }
  /// Colour of the rim round the letters.
  [[nodiscard]] Vec4 GetOutlineColor() const { return m_outlineColor; }
  /// Width of the rim round the letters, canvas units.
  [[nodiscard]] float GetOutlineWidth() const { return m_outlineWidth; }

  /// Appends the lines.
  void Paint(DrawList2D& list, const Rect& screen, const UiPaintContext& context) override;

 private:
  std::string m_text;
  float m_fontSize = 36.0f;
  Align m_align = Align::kCenter;
  std::shared_ptr<Font> m_font;
  Vec4 m_outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float m_outlineWidth = 0.0f;
};

}  // namespace platform
