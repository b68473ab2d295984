/*
 * Turns UTF-8 text into quads on a DrawList2D. With a loaded face, Draw and MeasureWidth decode
 * codepoints and ask GlyphOf for each glyph, which rasterises it into the atlas on first use and
 * caches it by codepoint and whole pixel size. Without font data both go through DrawBuiltIn,
 * which emits untextured quads instead. Changes to the atlas raise its version, by which a
 * renderer can tell that its copy is stale.
 */
#include "platform/render/font.hpp"

#include <stb_easy_font.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/log/log.hpp"

namespace platform {
namespace {

constexpr int kAtlasSize = 1024;
// An empty texel between glyphs keeps smoothed sampling at one glyph's edge from picking up its
// neighbour.
constexpr int kPadding = 1;
// A small opaque block in the atlas corner for untextured shapes.
constexpr int kWhiteBlock = 4;
// The built-in face draws its capitals 7 units tall in a 12-unit line.
constexpr float kBuiltInUnits = 12.0f;

}  // namespace

struct Font::Face {
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
};

// Needs `at` inside the text. The lead byte is consumed even when it is bad, so loops over a text
// always advance. E4 BD A0 gives 4, then 0x13D, then 0x4F60.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks a sequence is not consumed: it is read again as the next lead, so a
    // valid character after a truncated one survives.
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(at++) & 0x3F);
  }
  return cp;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::shared_ptr<Font> font(new Font());
  font->m_face = std::make_unique<Face>();
  // A file that could not be opened reads as empty and takes the same error path as a malformed
  // one.
  const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (offset < 0 || stbtt_InitFont(&font->m_face->info, data.data(), offset) == 0) {
    Log::Error("font '" + path + "' is missing or unreadable");
    return nullptr;
  }
  font->m_data = std::move(data);
  // The info points into the data, which moved: initialise again on its final home.
  stbtt_InitFont(&font->m_face->info, font->m_data.data(), offset);
  stbtt_GetFontVMetrics(&font->m_face->info, &font->m_face->ascent, &font->m_face->descent, &font->m_face->lineGap);
  font->ResetAtlas();
  return font;
}

std::shared_ptr<Font> Font::LoadOrFallback(const std::string& path) {
  if (std::ifstream(path).good()) {
    // Load has already logged its own error when it returns null, so a failure still gives a
    // single line.
    if (std::shared_ptr<Font> font = Load(path)) return font;
  } else {
    Log::Error("font '" + path + "' is missing; using the built-in Latin face");
  }
  return CreateBuiltIn();
}

// Empty font data is what marks a face as built-in; its atlas stays unfilled.
std::shared_ptr<Font> Font::CreateBuiltIn() { return std::shared_ptr<Font>(new Font()); }

// Defined here because the unique_ptr to Face needs the complete type to delete it.
Font::~Font() = default;

void Font::ResetAtlas() {
  m_atlas.width = kAtlasSize;
  m_atlas.height = kAtlasSize;
  // White everywhere; the glyphs live in the alpha channel.
  m_atlas.pixels.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 255);
  for (std::size_t i = 3; i < m_atlas.pixels.size(); i += 4) m_atlas.pixels[i] = 0;
  for (int y = 0; y < kWhiteBlock; ++y) {
    for (int x = 0; x < kWhiteBlock; ++x) m_atlas.pixels[(static_cast<std::size_t>(y) * kAtlasSize + static_cast<std::size_t>(x)) * 4 + 3] = 255;
  }
  ++m_atlas.version;
  m_glyphs.clear();
  // The first glyph row shares its height with the white block: glyphs start at x = 5, and the row
  // counts as at least 4 texels tall.
  m_penX = kWhiteBlock + kPadding;
  m_penY = 0;
  m_rowHeight = kWhiteBlock;
}

// The middle of the block, 2 / 1024, so that smoothed sampling also reads opaque texels only.
Vec2 Font::GetWhiteUv() const { return Vec2(kWhiteBlock * 0.5f / kAtlasSize); }

float Font::GetAscent(float pixelSize) const {
  if (IsBuiltIn()) return pixelSize * 8.0f / kBuiltInUnits;
  return static_cast<float>(m_face->ascent) * stbtt_ScaleForPixelHeight(&m_face->info, pixelSize);
}

float Font::GetLineHeight(float pixelSize) const {
  if (IsBuiltIn()) return pixelSize;
  const float scale = stbtt_ScaleForPixelHeight(&m_face->info, pixelSize);
  // The descent is negative below the baseline, so subtracting it adds to the height.
  return static_cast<float>(m_face->ascent - m_face->descent + m_face->lineGap) * scale;
}

// The returned reference lasts until the atlas is reset, which a later call may do; use it before
// asking for another glyph.
const Font::Glyph& Font::GlyphOf(char32_t codepoint, int pixelSize) {
  // The size takes the low 16 bits and the codepoint those above, so each size of a character has
  // its own entry.
  const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint64_t>(pixelSize);
  if (const auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
  const stbtt_fontinfo& info = m_face->info;
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
  const int cp = static_cast<int>(codepoint);
  int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
  stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  // Glyphs are packed in rows from left to right. A row is closed once the next glyph and its
  // padding would pass the right edge, and the new one starts below the tallest glyph so far.
  if (m_penX + w + kPadding > kAtlasSize) {
    m_penX = 0;
    m_penY += m_rowHeight + kPadding;
    m_rowHeight = 0;
  }
  if (m_penY + h + kPadding > kAtlasSize) {
    // Full: start over; glyphs still in use are rasterised again on demand.
    ResetAtlas();
    return GlyphOf(codepoint, pixelSize);
  }
  Glyph glyph;
  glyph.advance = static_cast<float>(advance) * scale;
  glyph.offset = Vec2(static_cast<float>(x0), static_cast<float>(y0));
  glyph.size = Vec2(static_cast<float>(w), static_cast<float>(h));
  // A space has no bitmap: its advance is cached, but it takes no atlas room and leaves the
  // version alone.
  if (w > 0 && h > 0) {
    std::vector<unsigned char> coverage(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    stbtt_MakeCodepointBitmap(&info, coverage.data(), w, h, w, scale, scale, cp);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::size_t at = (static_cast<std::size_t>(m_penY + y) * kAtlasSize + static_cast<std::size_t>(m_penX + x)) * 4;
        m_atlas.pixels[at + 3] = coverage[static_cast<std::size_t>(y * w + x)];
      }
    }
    ++m_atlas.version;
    glyph.uvMin = Vec2(static_cast<float>(m_penX), static_cast<float>(m_penY)) / static_cast<float>(kAtlasSize);
    glyph.uvMax = Vec2(static_cast<float>(m_penX + w), static_cast<float>(m_penY + h)) / static_cast<float>(kAtlasSize);
    m_penX += w + kPadding;
    m_rowHeight = std::max(m_rowHeight, h);
  }
  return m_glyphs.emplace(key, glyph).first->second;
}

float Font::MeasureWidth(std::string_view text, float pixelSize) {
  if (IsBuiltIn()) return DrawBuiltIn(nullptr, text, Vec2(0.0f), pixelSize, Vec4(0.0f));
  const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
  float width = 0.0f;
  for (std::size_t at = 0; at < text.size();) width += GlyphOf(NextCodepoint(text, at), size).advance;
  // Advances belong to the rounded size, so the sum is scaled back: at 14.4 pixels, glyphs of size
  // 14 are stretched by 14.4 / 14.
  return width * pixelSize / static_cast<float>(size);
}

void Font::Draw(DrawList2D& list, std::string_view text, Vec2 baseline, float pixelSize, Vec4 color) {
  if (IsBuiltIn()) {
    DrawBuiltIn(&list, text, baseline, pixelSize, color);
    return;
  }
  // Rasterise at the nearest whole size and place at pixel corners, so text stays crisp.
  const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
  const float fit = pixelSize / static_cast<float>(size);
  float penX = baseline.x;
  const float baseY = std::round(baseline.y);
  // The list keeps this pointer, so the font must outlive the drawing of the list. The atlas also
  // stays set for shapes added afterwards.
  list.SetTexture(&m_atlas);
  for (std::size_t at = 0; at < text.size();) {
    const Glyph& g = GlyphOf(NextCodepoint(text, at), size);
    if (g.size.x > 0.0f) {
      // Only the drawn edge is rounded; the pen keeps its fraction, so rounding errors do not add
      // up along the line.
      const float left = std::round(penX + g.offset.x * fit);
      // Glyph offsets count downwards and the list upwards: an offset of -10 puts the top 10
      // pixels above the baseline.
      const float top = baseY - g.offset.y * fit;
      list.AddQuad(Vec2(left, top - g.size.y * fit), Vec2(left + g.size.x * fit, top), color, g.uvMin, g.uvMax);
    }
    penX += g.advance * fit;
  }
}

float Font::DrawBuiltIn(DrawList2D* list, std::string_view text, Vec2 baseline, float pixelSize, Vec4 color) const {
  const float unit = pixelSize / kBuiltInUnits;
  std::string ascii;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t cp = NextCodepoint(text, at);
    // One character per codepoint; control characters, line breaks included, become question
    // marks, so the text stays on one line.
    ascii.push_back(cp >= 32 && cp < 127 ? static_cast<char>(cp) : '?');
  }
  const float width = static_cast<float>(stb_easy_font_width(ascii.data())) * unit;
  if (list == nullptr) return width;
  // Four vertices of 16 bytes per quad: x, y, z floats and a colour.
  static thread_local std::vector<float> buffer;
  buffer.resize(ascii.size() * 270 + 64);
  const int quads = stb_easy_font_print(0.0f, 0.0f, ascii.data(), nullptr, buffer.data(),
                                        static_cast<int>(buffer.size() * sizeof(float)));
  list->SetTexture(nullptr);
  // The face counts y down from the top of its capitals, which stand 7 units above the baseline.
  const float top = baseline.y + 7.0f * unit;
  for (int q = 0; q < quads; ++q) {
    // Each vertex takes four floats, so v[0] and v[8] begin the first and third corners, which lie
    // diagonally opposite and span the rectangle.
    const float* v = &buffer[static_cast<std::size_t>(q) * 16];
    const Vec2 a(baseline.x + v[0] * unit, top - v[1] * unit);
    const Vec2 b(baseline.x + v[8] * unit, top - v[9] * unit);
    list->AddQuad(glm::min(a, b), glm::max(a, b), color);
  }
  return width;
}

}  // namespace platform
