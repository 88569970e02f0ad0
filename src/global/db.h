#pragma once

#include <utility>

#include "global/prefs_data.h"
#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Keeps the saved player record: writes it on a first run (and on every start while the
// record's firstRun stays true), loads it otherwise, and writes it whenever the application
// goes to the background, comes back or quits.
class DB : public engine::Behaviour<DB> {
 public:
  static void Reflect(engine::TypeBuilder<DB>& t);

  Prefs_Data prefs;
  Prefs_Data& Prefs() { return prefs; }
  void Prefs(Prefs_Data value) { prefs = std::move(value); }

  // Reads every stored field of the record. Text under "ClassicMode_UnlockDateTime" that is
  // no date-time ends the load with one error line, every other field read by then.
  void LoadRecord();
  // Writes every stored field of the record in one transaction: after a crash the store holds
  // the whole old record or the whole new one. The daily reward writes "DailyRewardDay"
  // directly; the record takes the stored day first, so a save never puts back an older one.
  // False when the store refused the record (it wrote an error line and kept the old one).
  bool SaveRecord();

  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
};
