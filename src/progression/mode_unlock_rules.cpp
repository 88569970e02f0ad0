/*
 * Holds the table of progress rules and the flag and texts of each opening. Apply compares the
 * saved mode and its level index with the table, and a stored guard flag keeps a rule from
 * applying twice.
 */
#include "progression/mode_unlock_rules.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <string>

#include "global/array_prefs.h"
#include "global/constants.h"
#include "platform/core/log.h"

namespace ModeUnlockRules {

namespace {

// Modes count from 0 but the flag names from 1, so mode 1 is the first entry, under Mode2Unlock.
const std::array<Opening, 4> kOpenings = {{
    {Constants::Mode2Unlock,
     "Congratulations your Second Mode Unlock Enjoy with This Fantasic Mode ",
     "Mode Unlock Second"},
    {Constants::Mode3Unlock,
     "Congratulations your Third Mode Unlock Enjoy with This Fantasic Mode ", "Mode Unlock Third"},
    {Constants::Mode4Unlock,
     "Congratulations your Fourth Mode Unlock Enjoy with This Fantasic Mode ",
     "Mode Unlock Fourth"},
    {Constants::Mode5Unlock,
     "Congratulations your Fifth Mode Unlock Enjoy with This Fantasic Mode ", "Mode Unlock Fifth"},
}};

constexpr int kNoLimit = std::numeric_limits<int>::max();

const std::vector<Rule>& Rules() {
  using C = Constants;
  // In mode 1 at index 10 with no flags set, the second rule wins; the third can apply on a later
  // call in that mode, up to index 18.
  static const std::vector<Rule> rules = {
      {0, 4, 13, C::Mode2Unlock, {1}, {C::Mode2Unlock}, 1},
      {1, 4, kNoLimit, C::Mode3Unlock, {2}, {C::Mode2Unlock, C::Mode3Unlock}, 2},
      {1, 9, 18, C::Mode4Unlock, {3}, {C::Mode4Unlock}, 3},
      {3, 4, kNoLimit, C::Mode5Unlock, {1, 3, 4}, {C::Mode4Unlock, C::Mode5Unlock}, 4},
  };
  return rules;
}

}  // namespace

const Opening& Of(int mode) {
  assert(mode >= 1 && mode <= 4);
  // Where assert is compiled out, 0 is read as 1 and 9 as 4.
  return kOpenings[static_cast<size_t>(std::clamp(mode, 1, 4) - 1)];
}

const Rule* Apply(std::vector<bool>& modes) {
  const int m = Constants::Getprefs(Constants::lastselectedMode);
  const int level =
      Constants::Getprefs(std::string(Constants::lastUnlockedLevel) + std::to_string(m));
  for (const Rule& rule : Rules()) {
    if (m != rule.mode || level < rule.from || level > rule.to ||
        Constants::Getprefs(rule.guard) != 0)
      continue;
    for (int k : rule.opens)
      if (k < static_cast<int>(modes.size())) modes[static_cast<size_t>(k)] = true;
    // Stored before the flags, so a stop in between leaves the guard at 0 and the rule can apply
    // again.
    ArrayPrefs::SetBoolArray(PrefKeys::kModesUnlocked, modes);
    engine::Log::Info(Of(rule.announces).debugLine);
    for (std::string_view flag : rule.flags) Constants::SetPref(flag, 1);
    return &rule;
  }
  return nullptr;
}

}  // namespace ModeUnlockRules
