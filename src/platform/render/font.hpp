#pragma once
// Text drawing from a TrueType font (collections included, so the CJK font works): glyphs are
// rasterised on first use, per size, into an atlas texture. Without a font file a small
// built-in Latin face stands in, so text never simply disappears.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/draw_list_2d.hpp"
#include "platform/render/texture.hpp"

namespace platform {

class Font {
 public:
  /// Where Debian keeps the CJK-capable default face.
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  /// The face in `path`; null with one error line when it is missing or unreadable.
  static std::shared_ptr<Font> Load(const std::string& path);
  /// The font at `path`, or the built-in face (after one error line) when it cannot be loaded.
  static std::shared_ptr<Font> LoadOrFallback(const std::string& path = kDefaultPath);
  /// The built-in Latin face, which needs no file.
  static std::shared_ptr<Font> CreateBuiltIn();
  ~Font();

  /// Whether this is the built-in face.
  [[nodiscard]] bool IsBuiltIn() const { return m_data.empty(); }
  /// Distance from the baseline up to the top of tall letters, at `pixelSize`.
  [[nodiscard]] float GetAscent(float pixelSize) const;
  /// Distance between two baselines, at `pixelSize`.
  [[nodiscard]] float GetLineHeight(float pixelSize) const;
  /// Width of one line of UTF-8 text.
  [[nodiscard]] float MeasureWidth(std::string_view text, float pixelSize);
  /// Appends one line of UTF-8 text starting at the left end of its baseline.
  void Draw(DrawList2D& list, std::string_view text, Vec2 baseline, float pixelSize, Vec4 color);
  /// The texture text is drawn with (null for the built-in face, which draws untextured).
  [[nodiscard]] const Texture* GetTexture() const { return IsBuiltIn() ? nullptr : &m_atlas; }
  /// A texture coordinate of that texture that samples opaque white, so that plain shapes
  /// can share one batch with text.
  [[nodiscard]] Vec2 GetWhiteUv() const;

 private:
  struct Glyph {
    Vec2 offset{0.0f};  // top-left of the bitmap from the pen, y down
    Vec2 size{0.0f};
    Vec2 uvMin{0.0f}, uvMax{0.0f};
    float advance = 0.0f;
  };
  struct Face;

  Font() = default;
  const Glyph& GlyphOf(char32_t codepoint, int pixelSize);
  void ResetAtlas();
  float DrawBuiltIn(DrawList2D* list, std::string_view text, Vec2 baseline, float pixelSize, Vec4 color) const;

  std::vector<unsigned char> m_data;
  std::unique_ptr<Face> m_face;
  Texture m_atlas;
  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
  int m_penX = 0, m_penY = 0, m_rowHeight = 0;
};

/// Next codepoint of UTF-8 text at `at`, which moves past it; bad bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& at);

}  // namespace platform
