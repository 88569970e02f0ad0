#pragma once

#include <cstdint>

// Where one kind of ad stands. NotLoaded is also the state after an ad was shown or closed;
// NoInventory says the last request failed (no fill or an error).
enum class AdLoadingStatus : int32_t { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };
