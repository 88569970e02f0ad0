#pragma once

#include <map>
#include <string>

#include "ads/ads_config.h"

// The eCPM tier ("high", "medium", "low") of every ad unit of the configuration, by unit
// identifier: what the stand-in advertising SDK's per-tier outcomes go by.
std::map<std::string, std::string> AdUnitTiers(const AdsConfig& config);
