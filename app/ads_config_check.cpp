/*
 * Reads the ad configuration once, prints each fault under a prefix, and returns whether the read
 * gave a value.
 */
#include "app/ads_config_check.h"

#include <string>
#include <vector>

#include "ads/ads_config.h"

namespace app {

bool CheckAdsConfig(std::ostream& errors) {
  std::vector<std::string> faults;
  const bool sound = AdsConfig::Read(AdsConfig::File(), faults).has_value();
  for (const std::string& f : faults) errors << "rimshot: " << f << "\n";
  return sound;
}

}  // namespace app
