#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/sdk/mobile_ads.h"

namespace engine {

// An engine with the advertising SDK in its frame, stepped at 60 frames a second, and a
// component that writes down the pause hooks it gets.
struct AdsFixture {
  struct PauseRecorder : Behaviour<PauseRecorder> {
    std::vector<bool>* seen = nullptr;
    void OnAppPause(bool paused) override { seen->push_back(paused); }
  };

  explicit AdsFixture(AdsSettings settings = {}) : ads(engine, std::move(settings)) {
    engine.AddSystem(ads);
    engine.CreateObject("Pauses").AddComponent<PauseRecorder>().seen = &pauses;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0f / 60);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Notes `what` with the thread it happened on.
  void Note(const std::string& what) {
    std::lock_guard lock(mutex);
    notes.push_back(what);
    onGameThread.push_back(std::this_thread::get_id() == gameThread);
  }
  std::vector<std::string> Notes() {
    std::lock_guard lock(mutex);
    return notes;
  }

  Engine engine;
  MobileAds ads;
  std::vector<bool> pauses;
  std::mutex mutex;
  std::vector<std::string> notes;
  std::vector<bool> onGameThread;
  std::thread::id gameThread = std::this_thread::get_id();
};

}  // namespace engine
