/*
 * Runs the scene, ad and web address checks one after another, none skipped when an earlier one
 * fails, gathering their faults in one text.
 */
#include "app/install_check.h"

#include <sstream>

#include "app/ads_config_check.h"
#include "app/scene_check.h"
#include "app/web_addresses_check.h"

namespace app {

InstallCheck CheckInstall() {
  std::ostringstream faults;
  InstallCheck check;
  check.scenes = LoadCheckedScenes(faults);
  check.adsSound = CheckAdsConfig(faults);
  check.webSound = CheckWebAddresses(faults);
  check.faults = faults.str();
  return check;
}

}  // namespace app
