#include "app/scene_check.h"

#include <algorithm>
#include <iostream>

#include "app/ads_config_check.h"
#include "app/web_addresses_check.h"
#include "progression/gun_selection_gun.h"
#include "scenes/component_types.h"

namespace app {

std::optional<engine::SceneCatalog> LoadCheckedScenes(std::ostream& errors) {
  std::vector<std::string> faults;
  engine::SceneCatalog catalog = engine::SceneCatalog::ReadAll(engine::ScenesDir(), faults);
  for (std::string& f : catalog.Check(scenes::MakeComponentRegistry()))
    faults.push_back(std::move(f));
  // The records are data like the scenes: a bad one stops the start as a bad scene does.
  for (std::string& f : GunSelection_Gun::CheckAll()) faults.push_back(std::move(f));
  // A file several scenes include is read by each: its fault is told once.
  std::vector<std::string> told;
  for (const std::string& f : faults) {
    if (std::find(told.begin(), told.end(), f) != told.end()) continue;
    errors << "rimshot: " << f << "\n";
    told.push_back(f);
  }
  if (!faults.empty()) return std::nullopt;
  return catalog;
}

int RunCheckCommand() {
  auto catalog = LoadCheckedScenes(std::cerr);
  const bool adsSound = CheckAdsConfig(std::cerr);
  const bool webSound = CheckWebAddresses(std::cerr);
  // All three checks have run by now, so a failure in one does not hide the faults of the others.
  if (!catalog || !adsSound || !webSound) return 2;
  std::cout << "rimshot check: " << catalog->scenes().size() << " scenes in "
            << catalog->dir().string() << ", ads.json and web.json are sound\n";
  return 0;
}

}  // namespace app
