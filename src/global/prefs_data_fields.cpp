/*
 * Fills a player record from a scene's object value, matching each key against a table of field
 * names. Each table entry pairs a name with a type-erased reader that knows the field's type, so
 * the loop in Read needs no case per field. Errors come back as a Status, with the field name put
 * in front on the way out. The record is changed in place as keys are read, so a failure leaves
 * the fields read before it already assigned.
 */
#include "global/prefs_data_fields.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

namespace {

using MemberRead = std::function<Status(Prefs_Data&, const SceneValue&, SceneReader&)>;

// One row of the table. The constructor picked by the field's type decides how the value is read:
// the template serves types with a FieldCodec that can read straight into the field, and the two
// plain overloads win over it for vector<bool> and DateTime.
struct Member {
  template <class V>
  Member(std::string_view name, V Prefs_Data::*field)
      : name(name), read([field](Prefs_Data& record, const SceneValue& v, SceneReader& r) {
          // The member pointer is bound to a record only here, at the call, so one table serves
          // every Prefs_Data.
          return FieldCodec<V>::Read(v, record.*field, r);
        }) {}
  Member(std::string_view name, std::vector<bool> Prefs_Data::*field)
      : name(name), read([field](Prefs_Data& record, const SceneValue& v, SceneReader& r) {
          // Element by element: a packed vector<bool> hands out no bool& to read into.
          if (!v.isArray()) return Status(Fail("expected an array, found " + v.Describe()));
          // Sized from the scene's array, so the scene decides how many levels or vehicles the
          // record has; an empty array is accepted and gives an empty vector.
          std::vector<bool> flags(v.size());
          for (size_t i = 0; i < v.size(); ++i) {
            bool flag = false;
            // Stops at the first bad element and reports its index, so in [true, 5, false] a
            // refused 5 is reported at index 1 and the third element is never read.
            if (Status s = FieldCodec<bool>::Read(v[i], flag, r); !s)
              return Status(AtIndex(i, s.error()));
            flags[i] = flag;
          }
          // Assigned only once all elements have been read, so a bad element leaves the record's
          // previous array whole.
          record.*field = std::move(flags);
          return Status();
        }) {}
  Member(std::string_view name, DateTime Prefs_Data::*field)
      : name(name), read([field](Prefs_Data& record, const SceneValue& v, SceneReader&) {
          // A value that is not a string takes the same path as text that does not parse, so both
          // end in the one error below and the field keeps its old time.
          std::optional<DateTime> parsed =
              v.isString() ? DateTime::Parse(v.string()) : std::nullopt;
          if (!parsed)
            return Status(
                Fail("expected a date-time \"MM/dd/yyyy HH:mm:ss\", found " + v.Describe()));
          record.*field = *parsed;
          return Status();
        }) {}

  // A view, not a copy: the text passed in must outlive the entry, which the string literals in
  // the table do.
  std::string_view name;
  MemberRead read;
};

// The names are the keys that scenes use, so they must stay as spelt even where the spelling is
// odd. A field without an entry cannot be set from a scene, and its key would be refused as
// unknown.
const std::vector<Member>& Members() {
  // Built on the first call and kept for the rest of the run, so later reads reuse the same
  // readers.
  static const std::vector<Member> members = {
      Member("gameAudio", &Prefs_Data::gameAudio),
      Member("gameSound", &Prefs_Data::gameSound),
      Member("soundVolume", &Prefs_Data::soundVolume),
      Member("musicVolume", &Prefs_Data::musicVolume),
      Member("goldCoins", &Prefs_Data::goldCoins),
      Member("highScore", &Prefs_Data::highScore),
      Member("RetryLifes", &Prefs_Data::RetryLifes),
      Member("playerName", &Prefs_Data::playerName),
      Member("fbLoggedIn", &Prefs_Data::fbLoggedIn),
      Member("soundMute", &Prefs_Data::soundMute),
      Member("firstRun", &Prefs_Data::firstRun),
      Member("tutorialShowed", &Prefs_Data::tutorialShowed),
      Member("appRated", &Prefs_Data::appRated),
      Member("userConsent", &Prefs_Data::userConsent),
      Member("lastLevelStartAnimation", &Prefs_Data::lastLevelStartAnimation),
      Member("lastSelectedGameMode", &Prefs_Data::lastSelectedGameMode),
      Member("lastSelectedGameModeCar", &Prefs_Data::lastSelectedGameModeCar),
      Member("lastSelectedLevel_Mode1", &Prefs_Data::lastSelectedLevel_Mode1),
      Member("lastSelectedLevel_Mode2", &Prefs_Data::lastSelectedLevel_Mode2),
      Member("lastSelectedLevel_Mode3", &Prefs_Data::lastSelectedLevel_Mode3),
      Member("lastSelectedLevel_Mode4", &Prefs_Data::lastSelectedLevel_Mode4),
      Member("lastSelectedLevel_Mode5", &Prefs_Data::lastSelectedLevel_Mode5),
      Member("lastSelectedLevel_Mode6", &Prefs_Data::lastSelectedLevel_Mode6),
      Member("TotalorginalLevelsMode1", &Prefs_Data::TotalorginalLevelsMode1),
      Member("levelsUnlocked_Mode1", &Prefs_Data::levelsUnlocked_Mode1),
      Member("levelsStars_Mode1", &Prefs_Data::levelsStars_Mode1),
      Member("TotalorginalLevelsMode2", &Prefs_Data::TotalorginalLevelsMode2),
      Member("levelsUnlocked_Mode2", &Prefs_Data::levelsUnlocked_Mode2),
      Member("levelsStars_Mode2", &Prefs_Data::levelsStars_Mode2),
      Member("TotalorginalLevelsMode3", &Prefs_Data::TotalorginalLevelsMode3),
      Member("levelsUnlocked_Mode3", &Prefs_Data::levelsUnlocked_Mode3),
      Member("levelsStars_Mode3", &Prefs_Data::levelsStars_Mode3),
      Member("TotalorginalLevelsMode4", &Prefs_Data::TotalorginalLevelsMode4),
      Member("levelsUnlocked_Mode4", &Prefs_Data::levelsUnlocked_Mode4),
      Member("levelsStars_Mode4", &Prefs_Data::levelsStars_Mode4),
      Member("TotalorginalLevelsMode5", &Prefs_Data::TotalorginalLevelsMode5),
      Member("levelsUnlocked_Mode5", &Prefs_Data::levelsUnlocked_Mode5),
      Member("levelsStars_Mode5", &Prefs_Data::levelsStars_Mode5),
      Member("TotalorginalLevelsMode6", &Prefs_Data::TotalorginalLevelsMode6),
      Member("levelsUnlocked_Mode6", &Prefs_Data::levelsUnlocked_Mode6),
      Member("levelsStars_Mode6", &Prefs_Data::levelsStars_Mode6),
      Member("mode2Unlocked", &Prefs_Data::mode2Unlocked),
      Member("mode3Unlocked", &Prefs_Data::mode3Unlocked),
      Member("mode4Unlocked", &Prefs_Data::mode4Unlocked),
      Member("MuiltplayerMode2", &Prefs_Data::MuiltplayerMode2),
      Member("MuiltPlayerMode1", &Prefs_Data::MuiltPlayerMode1),
      Member("noAdsPurchased", &Prefs_Data::noAdsPurchased),
      Member("lastSelectedVehicle", &Prefs_Data::lastSelectedVehicle),
      Member("vehiclesUnlocked", &Prefs_Data::vehiclesUnlocked),
      Member("lastSelectedVehicleFormuala", &Prefs_Data::lastSelectedVehicleFormuala),
      Member("vehiclesUnlockedFormuala", &Prefs_Data::vehiclesUnlockedFormuala),
      Member("lastSelectedVehiclemoster", &Prefs_Data::lastSelectedVehiclemoster),
      Member("vehiclesUnlockedmoster", &Prefs_Data::vehiclesUnlockedmoster),
      Member("lastSelectedVehiclesupercar", &Prefs_Data::lastSelectedVehiclesupercar),
      Member("vehiclesUnlockedSupercar", &Prefs_Data::vehiclesUnlockedSupercar),
      Member("lastSelectedVehicleCityCars", &Prefs_Data::lastSelectedVehicleCityCars),
      Member("vehiclesUnlockedCityCars", &Prefs_Data::vehiclesUnlockedCityCars),
      Member("lastSelectedVehicleCityBuses", &Prefs_Data::lastSelectedVehicleCityBuses),
      Member("vehiclesUnlockedCitybuses", &Prefs_Data::vehiclesUnlockedCitybuses),
      Member("lastSelectedVehicleCityTrucks", &Prefs_Data::lastSelectedVehicleCityTrucks),
      Member("vehiclesUnlockedCityTrucks", &Prefs_Data::vehiclesUnlockedCityTrucks),
      Member("dailyRewardDay", &Prefs_Data::dailyRewardDay),
      Member("nextDailyRewardTime", &Prefs_Data::nextDailyRewardTime),
      Member("classicMode_unlockDateTime", &Prefs_Data::classicMode_unlockDateTime),
      Member("dynamicDailyRewardItemNumber1", &Prefs_Data::dynamicDailyRewardItemNumber1),
      Member("scheduledNotificationId", &Prefs_Data::scheduledNotificationId),
      Member("HeroNumber", &Prefs_Data::HeroNumber),
      Member("Levels", &Prefs_Data::Levels),
      Member("CheckPoint", &Prefs_Data::CheckPoint),
      Member("AnimalHero", &Prefs_Data::AnimalHero),
      Member("AnimslModeLevel", &Prefs_Data::AnimslModeLevel),
      Member("FetchDataComplete", &Prefs_Data::FetchDataComplete),
      Member("LoadAd", &Prefs_Data::LoadAd),
      Member("analyticsDependenciesChecked", &Prefs_Data::analyticsDependenciesChecked),
      Member("analyticsInitialized", &Prefs_Data::analyticsInitialized),
  };
  return members;
}

}  // namespace

// Does not reset `out` first: a key that is absent leaves its field alone, so an empty object
// succeeds and changes nothing.
Status FieldCodec<Prefs_Data>::Read(const SceneValue& value, Prefs_Data& out, SceneReader& reader) {
  if (!value.isObject())
    return Fail("expected an object of record fields, found " + value.Describe());
  for (const auto& [key, member] : value.members()) {
    const auto& members = Members();
    const std::string_view name = key;  // a lambda may not capture a structured binding in clang 14
    // Compares the whole name, case included, in a linear search per key. The table is small, so
    // the order of its entries affects neither the result nor, noticeably, the speed.
    auto it = std::find_if(members.begin(), members.end(),
                           [&](const Member& m) { return m.name == name; });
    // An unknown key is an error rather than skipped, so a misspelt field name shows up at load
    // instead of silently leaving the default in place.
    if (it == members.end()) return Fail("unknown record field \"" + std::string(key) + "\"");
    // The key is put before the reader's own message, so a bad entry in vehiclesUnlocked is
    // reported as "vehiclesUnlocked: " followed by the element's error.
    if (Status s = it->read(out, member, reader); !s)
      return Fail(std::string(key) + ": " + s.error());
  }
  return {};
}

}  // namespace engine
