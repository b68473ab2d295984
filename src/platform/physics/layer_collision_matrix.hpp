#pragma once
// Which layers collide with which: a symmetric table of 32 x 32 switches, all on at first.

#include <array>
#include <cstdint>

namespace platform {

class LayerCollisionMatrix {
 public:
  /// Number of layers the table covers (every object layer).
  static constexpr int kLayerCount = 32;

  /// Whether objects on layers `a` and `b` collide; false when either is outside 0 to 31.
  [[nodiscard]] bool Collide(int a, int b) const {
    return IsLayer(a) && IsLayer(b) && ((m_rows[static_cast<unsigned>(a)] >> static_cast<unsigned>(b)) & 1u) != 0;
  }
  /// Switches collisions between `a` and `b`, both ways; a layer outside 0 to 31 is refused with an error.
  bool SetCollide(int a, int b, bool collide);
  /// The layers `layer` collides with, one bit per layer (none for a layer outside 0 to 31).
  [[nodiscard]] std::uint32_t GetMask(int layer) const {
    return IsLayer(layer) ? m_rows[static_cast<unsigned>(layer)] : 0u;
  }
  /// Whether two tables hold the same switches.
  bool operator==(const LayerCollisionMatrix&) const = default;

 private:
  static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

  std::array<std::uint32_t, kLayerCount> m_rows = [] {
    std::array<std::uint32_t, kLayerCount> rows{};
    rows.fill(~0u);
    return rows;
  }();
};

}  // namespace platform
