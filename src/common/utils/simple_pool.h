#pragma once

#include <deque>

namespace Common {

/// Keeps elements for reuse. It owns them, never moves them and never resets them.
template <class T>
class SimplePool {
 public:
  T& GetFreeElement() {
    for (Slot& slot : _slots) {
      if (!slot.IsFree) continue;
      slot.IsFree = false;
      return slot.Element;
    }
    return _slots.emplace_back().Element;
  }

  /// Freeing twice is harmless, and so is freeing an element from elsewhere.
  void Free(const T& element) {
    for (Slot& slot : _slots) {
      if (&slot.Element == &element) slot.IsFree = true;
    }
  }

 private:
  struct Slot {
    T Element{};
    bool IsFree = false;
  };

  std::deque<Slot> _slots;
};

}  // namespace Common
