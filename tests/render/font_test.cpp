/*
 * Checks that UTF-8 text is split into codepoints, and that fonts load, measure and draw text into
 * a DrawList2D, whose vertices and indices can be inspected without a window. Log captures are
 * opened before loading, so errors raised by the load are counted.
 */
#include "platform/render/font.hpp"

#include <gtest/gtest.h>

#include "support/log_capture.hpp"

namespace platform {
namespace {

TEST(FontTest, ReadsUtf8IncludingBrokenBytes) {
  struct Case {
    std::string text;
    std::vector<char32_t> codepoints;
  };
  // A broken sequence yields U+FFFD and reading goes on after it. "\xFF" and "a" are separate
  // literals because a hex escape would take the "a" as one more digit.
  const Case cases[] = {
      {"Ab", {U'A', U'b'}},
      {"\xE6\x91\xA7\xE6\xAF\x81", {U'\u6467', U'\u6BC1'}},  // 摧毁
      {"\xC3\xA9!", {U'\u00E9', U'!'}},
      {"\xE6\x91", {0xFFFD}},  // cut short
      {"\xFF" "a", {0xFFFD, U'a'}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    // The loop has no step of its own: NextCodepoint moves `at` forward, and must do so on broken
    // bytes too, or this would never end.
    for (std::size_t at = 0; at < c.text.size();) got.push_back(NextCodepoint(c.text, at));
    EXPECT_EQ(got, c.codepoints) << c.text;
  }
}

TEST(FontTest, AMissingFontFallsBackToTheBuiltInFaceWithOneError) {
  test_support::LogCapture log;
  const std::shared_ptr<Font> font = Font::LoadOrFallback("/nowhere/missing.ttf");
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->IsBuiltIn());
  // Asserted, not just expected, because the next line reads the first entry.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("/nowhere/missing.ttf"), std::string::npos);
  // It still writes Latin text, wider for longer words.
  EXPECT_GT(font->MeasureWidth("Press", 20.0f), font->MeasureWidth("P", 20.0f));
  DrawList2D list;
  font->Draw(list, "Hi", Vec2(0.0f), 20.0f, Vec4(1.0f));
  EXPECT_FALSE(list.GetIndices().empty());
}

TEST(FontTest, TheDefaultFaceHasChineseGlyphs) {
  test_support::LogCapture log;
  const std::shared_ptr<Font> font = Font::Load(Font::kDefaultPath);
  ASSERT_NE(font, nullptr) << "the CJK font package is a dependency";
  EXPECT_TRUE(log.Errors().empty());
  const float chinese = font->MeasureWidth("\xE6\x91\xA7\xE6\xAF\x81\xE5\x9F\x8E\xE5\xB8\x82", 32.0f);  // 摧毁城市
  // Square ideographs: each well over half the letter height wide, and no wider than it.
  EXPECT_GT(chinese, 4 * 0.6f * 32.0f);
  EXPECT_LT(chinese, 4 * 1.05f * 32.0f);
  DrawList2D list;
  font->Draw(list, "\xE6\x91\xA7", Vec2(10.0f, 10.0f), 32.0f, Vec4(1.0f));
  ASSERT_EQ(list.GetVertices().size(), 4u);
  EXPECT_GT(list.GetVertices()[0].position.y, 10.0f) << "the glyph stands on its baseline";
}

}  // namespace
}  // namespace platform
