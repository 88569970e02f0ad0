#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

// A multicast list of one operation of some target, filled from whichever thread makes a load
// request and emptied from the game thread and the SDK's. Add and remove never block: each
// builds a new list from the one it saw and publishes it with a compare-and-swap, starting again
// from the newer list when another thread got there first. Invoke runs the entries of one
// snapshot.
//
// A replaced list may still be read by a thread that saw it, so it is put aside, and freed by a
// later change made while no thread reads the event. Every reader (Invoke, size, a change
// copying the list) counts itself in `readers_` before it loads the list and out when done with
// it. A change takes all the lists put aside, then looks at the count: a thread that still
// holds one of them loaded it before it was replaced, so before it was put aside, and was
// counted since; a zero therefore means none of them is held, and a thread counted after that
// can only load a list still current. Otherwise they go back, for the next change to free.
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
    Publish([&](const std::vector<Entry>& seen, std::vector<Entry>& entries) {
      entries = seen;
      entries.push_back(entry);
      return true;
    });
  }
  // Takes out the most recently added entry equal to `entry`; nothing when there is none.
  void Remove(Entry entry) {
    Publish([&](const std::vector<Entry>& seen, std::vector<Entry>& entries) {
      entries = seen;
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
    Publish([](const std::vector<Entry>& seen, std::vector<Entry>&) { return !seen.empty(); });
  }
  // Empties the event and frees every list; only while no other thread uses it.
  void Clear() { FreeAll(); }
  size_t size() const {
    Reading reading(*this);
    const List* list = current_.load();
    return list ? list->entries.size() : 0;
  }
  // Each entry runs once, in the order they were added.
  void Invoke() const {
    Reading reading(*this);
    const List* list = current_.load();
    if (!list) return;
    for (const Entry& entry : list->entries) (entry.target->*entry.operation)();
  }
  // The lists replaced and not yet freed: none once a change has been made with no reader.
  // Only while no other thread changes the event.
  size_t listsPutAside() const {
    size_t count = 0;
    for (const List* list = aside_.load(); list; list = list->putAside) ++count;
    return count;
  }

 private:
  struct List {
    std::vector<Entry> entries;
    List* putAside = nullptr;
  };
  // Every operation on `readers_`, `current_` and `aside_` is sequentially consistent: the
  // argument above rests on one order of them all.
  class Reading {
   public:
    explicit Reading(const FallbackEvent& event) : readers_(event.readers_) { ++readers_; }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading() { --readers_; }

   private:
    std::atomic<int>& readers_;
  };

  // `change` makes the new entries from those seen, or returns false to leave the list as it is.
  template <class Change>
  void Publish(Change change) {
    static const std::vector<Entry> kNone;
    {
      Reading reading(*this);
      List* seen = current_.load();
      for (;;) {
        auto next = std::make_unique<List>();
        if (!change(seen ? seen->entries : kNone, next->entries)) return;
        if (current_.compare_exchange_weak(seen, next.get())) {
          next.release();
          if (seen) PutAside(seen, seen);
          break;
        }
      }
    }
    FreeAsideUnlessRead();
  }
  // Puts the chain `first` .. `last` (linked through putAside) on the lists put aside.
  void PutAside(List* first, List* last) {
    List* head = aside_.load();
    do {
      last->putAside = head;
    } while (!aside_.compare_exchange_weak(head, first));
  }
  void FreeAsideUnlessRead() {
    List* taken = aside_.exchange(nullptr);
    if (!taken) return;
    if (readers_.load() != 0) {
      List* last = taken;
      while (last->putAside) last = last->putAside;
      PutAside(taken, last);
      return;
    }
    while (taken) delete std::exchange(taken, taken->putAside);
  }
  void FreeAll() {
    delete current_.exchange(nullptr);
    List* list = aside_.exchange(nullptr);
    while (list) delete std::exchange(list, list->putAside);
  }

  std::atomic<List*> current_{nullptr};
  std::atomic<List*> aside_{nullptr};
  mutable std::atomic<int> readers_{0};
};
