#pragma once
// The components a system currently serves (live ones only), with O(1) add and remove.
// Each component keeps its place in a LiveSlot; copies of a component start outside any list.

#include <cstddef>
#include <limits>
#include <vector>

namespace platform {

/// A component's place in a LiveList.
class LiveSlot {
 public:
  /// Marks "in no list".
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  LiveSlot() = default;
  LiveSlot(const LiveSlot& /*other*/) {}
  LiveSlot& operator=(const LiveSlot& /*other*/) { return *this; }

  /// Whether the owner is in a list.
  [[nodiscard]] bool IsListed() const { return m_index != kNone; }

 private:
  template <class T>
  friend class LiveList;
  std::size_t m_index = kNone;
};

template <class T>
class LiveList {
 public:
  /// Adds `item` unless it is listed already.
  void Add(T& item, LiveSlot& slot) {
    if (slot.IsListed()) return;
    slot.m_index = m_items.size();
    m_items.push_back(&item);
    m_slots.push_back(&slot);
  }
  /// Takes the owner of `slot` out (order is not kept); nothing when it is not listed.
  void Remove(LiveSlot& slot) {
    if (!slot.IsListed()) return;
    const std::size_t i = slot.m_index;
    m_items[i] = m_items.back();
    m_slots[i] = m_slots.back();
    m_slots[i]->m_index = i;
    m_items.pop_back();
    m_slots.pop_back();
    slot.m_index = LiveSlot::kNone;
  }
  /// The listed items.
  [[nodiscard]] const std::vector<T*>& Items() const { return m_items; }

 private:
  std::vector<T*> m_items;
  std::vector<LiveSlot*> m_slots;
};

}  // namespace platform
