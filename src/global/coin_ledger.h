#pragma once

#include <cstdint>

// The coin balance, "TotalLevelreward": every change of it goes through here, and each one that
// reaches the store writes one info line, "TotalLevelreward OLD -> NEW", once the file holds it
// (inside a batch, when the batch commits), so a log read after a kill never shows a payment
// the store lost, and summing NEW - OLD over a run gives the balance's change exactly.
class CoinLedger {
 public:
  static int32_t Balance();
  // Writes `coins` as the balance; false when the store refused it (nothing changed, no line).
  // Writing the balance it already holds changes nothing and writes no line.
  static bool Set(int32_t coins);
  // Adds `coins` (a charge when negative) to the balance.
  static bool Add(int32_t coins);
};
