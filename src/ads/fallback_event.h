#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

// A multicast list of one operation of some target, filled from whichever thread makes a load
// request and emptied from the game thread. Add and remove never block: each builds a new list
// from the one it saw and publishes it with a compare-and-swap, starting again from the newer
// list when another thread got there first. Invoke runs the entries of one snapshot.
//
// A replaced list may still be read by a thread that saw it, so it is only put aside, and the
// lists put aside are freed when the event is cleared or goes: a few small lists per load
// request for the run.
template <class Target>
class FallbackEvent {
 public:
  struct Entry {
    Target* target;
    void (Target::*operation)();
    bool operator==(const Entry&) const = default;
  };

  FallbackEvent() = default;
  FallbackEvent(const FallbackEvent&) = delete;
  FallbackEvent& operator=(const FallbackEvent&) = delete;
  ~FallbackEvent() { FreeAll(); }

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
  // Takes out every entry, as lock-free as the other changes: safe inside an Invoke.
  void RemoveAll() {
    Publish([](std::vector<Entry>& entries) {
      if (entries.empty()) return false;
      entries.clear();
      return true;
    });
  }
  // Empties the event and frees every list; only while no other thread uses it.
  void Clear() { FreeAll(); }
  size_t size() const {
    const List* list = current_.load(std::memory_order_acquire);
    return list ? list->entries.size() : 0;
  }
  // Each entry runs once, in the order they were added.
  void Invoke() const {
    const List* list = current_.load(std::memory_order_acquire);
    if (!list) return;
    for (const Entry& entry : list->entries) (entry.target->*entry.operation)();
  }

 private:
  struct List {
    std::vector<Entry> entries;
    List* putAside = nullptr;
  };

  template <class Change>
  void Publish(Change change) {
    List* seen = current_.load(std::memory_order_acquire);
    for (;;) {
      auto next = std::make_unique<List>();
      if (seen) next->entries = seen->entries;
      if (!change(next->entries)) return;
      if (current_.compare_exchange_weak(seen, next.get(), std::memory_order_acq_rel,
                                         std::memory_order_acquire)) {
        next.release();
        if (seen) PutAside(seen);
        return;
      }
    }
  }
  // Only the thread that replaced `list` puts it aside.
  void PutAside(List* list) {
    List* head = aside_.load(std::memory_order_relaxed);
    do {
      list->putAside = head;
    } while (!aside_.compare_exchange_weak(head, list, std::memory_order_release,
                                           std::memory_order_relaxed));
  }
  void FreeAll() {
    delete current_.exchange(nullptr, std::memory_order_acq_rel);
    List* list = aside_.exchange(nullptr, std::memory_order_acq_rel);
    while (list) delete std::exchange(list, list->putAside);
  }

  std::atomic<List*> current_{nullptr};
  std::atomic<List*> aside_{nullptr};
};
