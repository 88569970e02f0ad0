#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"

// A component that writes each hook it receives into a shared journal as "name:hook".
class Recorder : public engine::Behaviour<Recorder> {
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>& journal, std::string name)
      : journal_(&journal), name_(std::move(name)) {}

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override {
    ++frames;
    if (logFrames) Note("frame");
  }
  void OnPhysicsStep() override { ++physicsSteps; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }

  int frames = 0;
  int physicsSteps = 0;
  bool logFrames = false;

 private:
  void Note(const char* hook) {
    if (journal_) journal_->push_back(name_ + ":" + hook);
  }
  std::vector<std::string>* journal_ = nullptr;
  std::string name_;
};

// A recorder of a derived type, for searches by base type.
class DerivedRecorder : public engine::Behaviour<DerivedRecorder, Recorder> {
 public:
  using Behaviour::Behaviour;
};

inline constexpr float kFrame = 1.0f / 60.0f;
