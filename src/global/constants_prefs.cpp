// The preference and unlock operations of Constants.
#include <algorithm>
#include <string>
#include <vector>

#include "global/array_encoding.h"
#include "global/array_prefs.h"
#include "global/coin_ledger.h"
#include "global/constants.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace {

constexpr char kGunsUnlocked[] = "GunsUnlocked";

// Stores `guns` as given, each ball of `given` named in one line once the store holds it. A ball
// given while it is lent is the player's for good: the trial's end has nothing to take back.
void Give(const std::vector<bool>& guns, const std::vector<int>& given) {
  engine::Prefs::Batch([&] {
    ArrayPrefs::SetBoolArray(kGunsUnlocked, guns);
    const int lent = engine::Prefs::GetInt(Constants::TyrweaponNo);
    if (lent > 0 && std::find(given.begin(), given.end(), lent) != given.end())
      engine::Prefs::SetInt(Constants::TyrweaponNo, 0);
    engine::Prefs::AfterCommit([given] {
      for (int ball : given) engine::Log::Info("Ball " + std::to_string(ball) + " given");
    });
  });
}

}  // namespace

void Constants::SetPref(std::string_view KeyName, int Value) {
  // The balance has one way in, so no change of it goes unlogged.
  if (KeyName == Totalreward) {
    CoinLedger::Set(Value);
    return;
  }
  engine::Prefs::SetInt(KeyName, Value);
}

int Constants::Getprefs(std::string_view KeyName) {
  return engine::Prefs::GetInt(KeyName);
}

void Constants::SetPrefstring(std::string_view KeyName, std::string_view _val) {
  engine::Prefs::SetString(KeyName, _val);
}

std::string Constants::Getprefstring(std::string_view KeyName) {
  return engine::Prefs::GetString(KeyName);
}

bool Constants::SetBoolpref(std::string_view name, bool value) {
  return ArrayPrefs::SetBool(name, value);
}

bool Constants::GetBoolpref(std::string_view name) {
  return engine::Prefs::GetInt(name) == 1;
}

void Constants::DeletePref(std::string_view pref) {
  engine::Prefs::DeleteKey(pref);
}

void Constants::RemoveAds() {
  engine::Prefs::SetInt(removeAds, 1);
}

void Constants::Set_unlockAllModes() {
  ArrayPrefs::SetBoolArray(PrefKeys::kModesUnlocked, Modes);
}

void Constants::unlocklevels() {
  engine::Prefs::Batch([] {
    // Modes bounds the loop, not TotallevelofMode: its sixth entry has no mode.
    for (size_t m = 0; m < Modes.size(); ++m)
      engine::Prefs::SetInt(std::string(lastUnlockedLevel) + std::to_string(m),
                            TotallevelofMode[m] - 1);
  });
}

void Constants::unlockguns() {
  std::vector<int> every(Guns.size());
  for (size_t k = 0; k < every.size(); ++k) every[k] = static_cast<int>(k);
  Give(Guns, every);
}

void Constants::UnLocKEveryThing() {
  engine::Prefs::Batch([] {
    RemoveAds();
    Set_unlockAllModes();
    unlocklevels();
    unlockguns();
  });
}

void Constants::SpecificGun(int id) {
  if (id < 0 || id >= ArrayEncoding::kMaxPaddedCount) return;
  std::vector<bool> guns = ArrayPrefs::GetBoolArray(kGunsUnlocked);
  // The daily reward may give a ball before the ball panel has first stored the array.
  if (guns.size() <= static_cast<size_t>(id)) guns.resize(static_cast<size_t>(id) + 1, false);
  guns[static_cast<size_t>(id)] = true;
  Give(guns, {id});
}

bool Constants::AreAllGunsUnlocked() {
  const std::vector<bool> guns = ArrayPrefs::GetBoolArray(kGunsUnlocked);
  return std::find(guns.begin(), guns.end(), false) == guns.end();
}

void Constants::Freecoins_Onwatchvieo() {}
