#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

// What a run's coin ledger lines ("TotalLevelreward OLD -> NEW") say: each line must start from
// the balance the one before left, so the lines add up to the balance's change.
struct LedgerReading {
  int lines = 0;
  std::optional<long long> first;   // OLD of the first line
  std::optional<long long> last;    // NEW of the last line
  long long sum = 0;                // the sum of NEW - OLD
  std::vector<long long> balances;  // the first OLD, then every NEW, in order
  std::string broken;               // the first line that does not follow the one before, if any
};

inline LedgerReading ReadLedger(const std::string& out) {
  LedgerReading reading;
  std::istringstream in(out);
  const std::string prefix = "I TotalLevelreward ";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(prefix)) continue;
    std::istringstream fields(line.substr(prefix.size()));
    long long from = 0, to = 0;
    std::string arrow;
    if (!(fields >> from >> arrow >> to) || arrow != "->") {
      if (reading.broken.empty()) reading.broken = line;
      continue;
    }
    if (reading.last && *reading.last != from && reading.broken.empty()) reading.broken = line;
    if (!reading.first) {
      reading.first = from;
      reading.balances.push_back(from);
    }
    reading.balances.push_back(to);
    reading.last = to;
    reading.sum += to - from;
    ++reading.lines;
  }
  return reading;
}
