#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace engine {

// What a stand-in writes down for tests to read: the last `capacity` records, oldest first,
// and how many were written in all. A headless run may go on for days, so what it keeps must
// not grow with its length; a test reads a few records just after causing them.
template <class T>
class RecentRecords {
 public:
  explicit RecentRecords(size_t capacity) : capacity_(capacity) { assert(capacity > 0); }

  void Add(T record) {
    if (kept_.size() >= capacity_) kept_.pop_front();
    kept_.push_back(std::move(record));
    ++total_;
  }
  // Forgets the kept records and the count: a test starts over from here.
  void Clear() {
    kept_.clear();
    total_ = 0;
  }

  size_t capacity() const { return capacity_; }
  // Every record since the start or the last Clear, kept or not.
  uint64_t total() const { return total_; }

  size_t size() const { return kept_.size(); }
  bool empty() const { return kept_.empty(); }
  const T& operator[](size_t i) const { return kept_[i]; }
  const T& back() const { return kept_.back(); }
  auto begin() const { return kept_.begin(); }
  auto end() const { return kept_.end(); }

 private:
  size_t capacity_;
  std::deque<T> kept_;
  uint64_t total_ = 0;
};

}  // namespace engine
