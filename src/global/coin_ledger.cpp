/*
 * Reads and changes the coin balance in the preference store. Add goes through Set, so the log
 * line is made in a single place.
 */
#include "global/coin_ledger.h"

#include <algorithm>
#include <limits>
#include <string>

#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

using engine::Prefs;

int32_t CoinLedger::Balance() {
  return Prefs::GetInt(PrefKeys::kTotalLevelreward);
}

bool CoinLedger::Set(int32_t coins) {
  // An absent key also reads as 0, so this tells it apart from a stored 0: Set(0) on a new store
  // writes the key but logs no line.
  const bool stored = Prefs::HasKey(PrefKeys::kTotalLevelreward);
  const int32_t old = Balance();
  if (stored && old == coins) return true;
  if (!Prefs::SetInt(PrefKeys::kTotalLevelreward, coins)) return false;
  if (old != coins) {
    // The values are captured by copy, as the callback may run after Set has returned.
    Prefs::AfterCommit([old, coins] {
      engine::Log::Info(std::string(PrefKeys::kTotalLevelreward) + " " + std::to_string(old) +
                        " -> " + std::to_string(coins));
    });
  }
  return true;
}

bool CoinLedger::Add(int32_t coins) {
  // A balance pushed past what it can hold stops at its end rather than wrapping round.
  const int64_t sum = int64_t{Balance()} + coins;
  return Set(static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max())));
}
