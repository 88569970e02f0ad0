#include "scenes/demo_scene.h"

#include <string>

#include "platform/core/log.h"

namespace scenes {

namespace {

// Writes a heartbeat line every second of game time, so a headless run shows the loop going.
class Heartbeat : public engine::Behaviour<Heartbeat> {
 public:
  void OnStart() override {
    engine::Log::Info("Demo started");
    InvokeRepeating("Beat", 1.0f, 1.0f,
                    [this] { engine::Log::Info("Demo heartbeat " + std::to_string(++beats_)); });
  }

 private:
  int beats_ = 0;
};

}  // namespace

void BuildDemo(engine::Engine& engine) {
  engine.CreateObject("Demo").AddComponent<Heartbeat>();
}

}  // namespace scenes
