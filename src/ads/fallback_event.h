#pragma once

#include <atomic>
#include <memory>
#include <vector>

// A multicast list of one operation of some target, filled from whichever thread makes a load
// request and emptied from the game thread. Add and remove never block: each builds a new list
// from the one it saw and publishes it with a compare-and-swap, starting again from the newer
// list when another thread got there first. Invoke runs the entries of one snapshot.
template <class Target>
class FallbackEvent {
 public:
  struct Entry {
    Target* target;
    void (Target::*operation)();
    bool operator==(const Entry&) const = default;
  };

  void Add(Entry entry) {
    Publish([&](std::vector<Entry>& entries) {
      entries.push_back(entry);
      return true;
    });
  }
  // Takes out the most recently added entry equal to `entry`; nothing when there is none.
  void Remove(Entry entry) {
    Publish([&](std::vector<Entry>& entries) {
      for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (*it != entry) continue;
        entries.erase(std::next(it).base());
        return true;
      }
      return false;
    });
  }
  void Clear() { list_.store(nullptr); }
  size_t size() const {
    const std::shared_ptr<const std::vector<Entry>> entries = list_.load();
    return entries ? entries->size() : 0;
  }
  // Each entry runs once, in the order they were added.
  void Invoke() const {
    const std::shared_ptr<const std::vector<Entry>> entries = list_.load();
    if (!entries) return;
    for (const Entry& entry : *entries) (entry.target->*entry.operation)();
  }

 private:
  template <class Change>
  void Publish(Change change) {
    std::shared_ptr<const std::vector<Entry>> seen = list_.load();
    for (;;) {
      auto next = seen ? std::make_shared<std::vector<Entry>>(*seen)
                       : std::make_shared<std::vector<Entry>>();
      if (!change(*next)) return;
      std::shared_ptr<const std::vector<Entry>> published =
          next->empty() ? nullptr : std::shared_ptr<const std::vector<Entry>>(std::move(next));
      if (list_.compare_exchange_weak(seen, published)) return;
    }
  }

  std::atomic<std::shared_ptr<const std::vector<Entry>>> list_;
};
