/*
 * A hash set of 64-bit keys that probes slot by slot. Zero marks a free slot, so it cannot be a
 * key.
 */
#include "platform/physics/detail/pair_set.hpp"

#include <algorithm>

namespace platform::physics_detail {

std::size_t PairSet::SlotOf(std::uint64_t key) const {
  // Fibonacci hashing spreads the packed ids; the table size is a power of two.
  const std::size_t mask = m_slots.size() - 1;
  // With 256 slots, key 1 starts at slot 185 (0xb9).
  std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (m_slots[slot] != 0 && m_slots[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

bool PairSet::Insert(std::uint64_t key) {
  // Keeps the table at most half full, so probing always meets a free slot: at 256 slots, the
  // 129th key doubles it.
  if ((m_count + 1) * 2 > m_slots.size()) Grow();
  const std::size_t slot = SlotOf(key);
  if (m_slots[slot] == key) return false;
  m_slots[slot] = key;
  ++m_count;
  return true;
}

// The count test comes first because a table without slots has no valid mask.
bool PairSet::Contains(std::uint64_t key) const { return m_count > 0 && m_slots[SlotOf(key)] == key; }

void PairSet::Clear() {
  if (m_count == 0) return;
  std::fill(m_slots.begin(), m_slots.end(), 0);
  m_count = 0;
}

void PairSet::Grow() {
  std::vector<std::uint64_t> old = std::move(m_slots);
  m_slots.assign(std::max<std::size_t>(old.size() * 2, 256), 0);
  // Reset because Insert counts each key again.
  m_count = 0;
  for (const std::uint64_t key : old) {
    if (key != 0) Insert(key);
  }
}

}  // namespace platform::physics_detail
