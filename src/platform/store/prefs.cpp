/*
 * Holds one process-wide pointer to the bound store; while it is null, calls reach an in-memory
 * store built on first use.
 */
#include "platform/store/prefs.h"

namespace engine {

PreferenceStore* Prefs::bound_ = nullptr;

void Prefs::Bind(PreferenceStore* store) {
  bound_ = store;
}

PreferenceStore& Prefs::Store() {
  if (bound_) return *bound_;
  static const std::unique_ptr<PreferenceStore> standIn = PreferenceStore::InMemory();
  return *standIn;
}

Prefs::Binding::Binding(PreferenceStore& store) : previous_(bound_) {
  bound_ = &store;
}

Prefs::Binding::~Binding() {
  bound_ = previous_;
}

}  // namespace engine
