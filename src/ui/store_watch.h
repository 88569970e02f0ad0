#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/result.h"
#include "platform/store/preference_store.h"

// Watches the store for writes it turns down during a run (a disk that fills, another program
// holding the file's write lock). After each frame in which one was turned down, the player is
// told that what was just earned is not saved (the scene's `StoreRefusedNotice`, shown over
// whatever that frame showed, a reward's congratulation among them). `kRetrySeconds` of run
// time after the first, the store is tried with a write again, unless a write has reached it
// meanwhile: a store that turns that one down too stays unwritable, and the run ends rather
// than play on paying nothing.
class StoreWatch {
 public:
  static constexpr double kRetrySeconds = 3;

  StoreWatch(engine::PreferenceStore& store, engine::Engine& engine)
      : store_(store), engine_(engine) {}

  // After each frame: an error, naming the store and its reason, once the run must end.
  engine::Status AfterFrame();

 private:
  void TellThePlayer() const;

  engine::PreferenceStore& store_;
  engine::Engine& engine_;
  uint64_t told_ = 0;              // the store's refusals the player has been told of
  std::optional<double> retryAt_;  // run time of the next try, while the store refuses
};
