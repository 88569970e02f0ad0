#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/store/preference_store.h"

namespace engine {

// The preference store as the game's static helpers reach it, without an engine at hand. main
// binds the store it owns; until something is bound, a store in memory stands in, so early or
// test code never crashes and never touches a player's file.
class Prefs {
 public:
  // Borrowed: the store must outlive the binding. Null goes back to the stand-in.
  static void Bind(PreferenceStore* store);
  static PreferenceStore& Store();

  static int32_t GetInt(std::string_view key, int32_t fallback = 0) {
    return Store().GetInt(key, fallback);
  }
  static float GetFloat(std::string_view key, float fallback = 0.0f) {
    return Store().GetFloat(key, fallback);
  }
  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return Store().GetString(key, fallback);
  }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static bool SetInt(std::string_view key, int32_t value) { return Store().SetInt(key, value); }
  static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
  static bool SetString(std::string_view key, std::string_view value) {
    return Store().SetString(key, value);
  }
  static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
  static bool DeleteAll() { return Store().DeleteAll(); }
  static bool Batch(const std::function<void()>& writes) { return Store().Batch(writes); }
  static void AfterCommit(std::function<void()> action) { Store().AfterCommit(std::move(action)); }

  // Binds a store for a scope and puts back whatever was bound before.
  class Binding {
   public:
    explicit Binding(PreferenceStore& store);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    ~Binding();

   private:
    PreferenceStore* previous_;
  };

 private:
  static PreferenceStore* bound_;
};

}  // namespace engine
