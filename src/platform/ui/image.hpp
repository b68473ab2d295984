#pragma once
// A coloured, optionally textured rectangle, optionally filled only in part (a cooldown
// overlay, a progress bar).

#include <memory>

#include "platform/render/texture.hpp"
#include "platform/ui/ui_graphic.hpp"

namespace platform {

class Image final : public Copyable<Image, UiGraphic> {
 public:
  /// How a partial fill is cut.
  enum class Fill : std::uint8_t { kHorizontal, kVertical, kRadial };

  Image() = default;
  /// An image of `color`.
  explicit Image(Vec4 color) { SetColor(color); }

  /// The texture, or null for the plain colour.
  [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  /// Sets the texture.
  void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
  /// The part shown, 0 to 1.
  [[nodiscard]] float GetFillAmount() const { return m_fill; }
  /// Sets the part shown; values outside 0 to 1 are clamped.
  void SetFillAmount(float amount) { m_fill = Clamp01(amount); }
  /// How the fill is cut.
  [[nodiscard]] Fill GetFillMethod() const { return m_method; }
  /// Sets how the fill is cut (left to right, bottom to top, or clockwise from the top).
  void SetFillMethod(Fill method) { m_method = method; }

  /// Appends the visible part.
  void Paint(DrawList2D& list, const Rect& screen, const UiPaintContext& context) override;

 private:
  std::shared_ptr<Texture> m_texture;
  float m_fill = 1.0f;
  Fill m_method = Fill::kHorizontal;
};

}  // namespace platform
