#pragma once
// A set of collider pairs in one flat table: no allocation per step once it has grown to size.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::physics_detail {

class PairSet {
 public:
  /// The key of the pair of colliders `a` and `b` (ids above zero), the same either way round.
  static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
  }

  /// Adds `key`; false when it was there already.
  bool Insert(std::uint64_t key);
  /// Whether `key` is in the set.
  [[nodiscard]] bool Contains(std::uint64_t key) const;
  /// Empties the set, keeping its room.
  void Clear();
  /// Number of keys.
  [[nodiscard]] std::size_t Size() const { return m_count; }

 private:
  [[nodiscard]] std::size_t SlotOf(std::uint64_t key) const;
  void Grow();

  std::vector<std::uint64_t> m_slots;  // 0 marks a free slot
  std::size_t m_count = 0;
};

}  // namespace platform::physics_detail
