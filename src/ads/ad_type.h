#pragma once

#include <cstdint>

// Whether this device takes interstitials and banners at all, decided once at start-up from its
// memory. NOAds blocks every interstitial and banner load; rewarded and app-open ads ignore it.
enum class AdType : int32_t { NOAds = 0, Ads = 1 };
