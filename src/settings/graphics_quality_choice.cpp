/*
 * Stores the chosen level as one integer preference and checks it against the level range on
 * reading, so callers get a usable index or their own suggestion.
 */
#include "settings/graphics_quality_choice.h"

#include <string>

#include "platform/core/log.h"
#include "platform/render/graphics_quality.h"
#include "platform/store/prefs.h"

namespace {
constexpr char kGraphicsQuality[] = "GraphicsQuality";
}  // namespace

void GraphicsQualityChoice::Save(int level) {
  engine::Prefs::SetInt(kGraphicsQuality, level);
}

int GraphicsQualityChoice::Saved(int suggested) {
  if (!engine::Prefs::HasKey(kGraphicsQuality)) return suggested;
  const int stored = engine::Prefs::GetInt(kGraphicsQuality);
  if (stored >= 0 && stored < engine::GraphicsQuality::kLevels) return stored;
  engine::Log::Error(
      std::string(kGraphicsQuality) + " " + std::to_string(stored) + " is no quality level (0 to " +
      std::to_string(engine::GraphicsQuality::kLevels - 1) + "); the device's level is used");
  // The bad value stays stored, so later calls log again until Save overwrites it.
  return suggested;
}
