#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/store/preference_store.h"

// Opens a store the test expects to open; a failure ends the test with the reason.
inline std::unique_ptr<engine::PreferenceStore> MustOpen(const std::filesystem::path& file) {
  engine::Result<std::unique_ptr<engine::PreferenceStore>> opened =
      engine::PreferenceStore::Open(file);
  if (!opened) throw std::runtime_error(opened.error());
  return std::move(*opened);
}
