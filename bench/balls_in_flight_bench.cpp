// Frame time of the real game in its window with many balls in the air at once: level 0 of
// GamePlay2 at 540x960 and the top quality level, with 0, 4, 16 or 64 balls thrown from the
// launcher at the hoop on a steady cycle, so that goals, rim and board hits and the effects
// they set off all come up. Each count starts from a fresh load of the level with the same seed.
#include <benchmark/benchmark.h>

#include <vector>

#include "gameplay_window.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "shooting/goal_hoop.h"
#include "shooting/shooter.h"
#include "shooting/shot_ball.h"
#include "window_bench.h"

namespace {

constexpr float kGravity = 9.81f;
// Each ball is thrown again this long after its last throw.
constexpr double kCycleSeconds = 2.4;

// Keeps `count` balls flying: each is thrown from near the shot point at the rim's center with
// a random flight time and aim error, throws spread evenly over the cycle.
class BallThrower : public engine::Behaviour<BallThrower> {
 public:
  // From the next frame on, keeps `count` balls flying, the first thrown at once.
  void Start(int count) {
    balls_.assign(static_cast<size_t>(count), {});
    startedAt_ = -1;
  }

  void OnFrame() override {
    if (!shooter_) shooter_ = engine().FindFirstActive<Shooter>();
    if (!hoop_) hoop_ = engine().FindFirstActive<GoalHoop>();
    if (!shooter_ || !shooter_->ballPrefab || !shooter_->shotPoint || !hoop_) return;
    const double now = engine().time().time;
    if (startedAt_ < 0) startedAt_ = now;
    for (size_t i = 0; i < balls_.size(); ++i) {
      Slot& slot = balls_[i];
      const double firstThrow =
          startedAt_ + static_cast<double>(i) * kCycleSeconds / static_cast<double>(balls_.size());
      if (now < firstThrow || (slot.ball && now - slot.thrownAt < kCycleSeconds)) continue;
      Throw(slot, now);
    }
  }

 private:
  struct Slot {
    engine::Ref<engine::GameObject> ball;
    double thrownAt = 0;
  };

  void Throw(Slot& slot, double now) {
    engine::Random& random = engine().random();
    if (!slot.ball) {
      engine::GameObject& ball = engine().Instantiate(*shooter_->ballPrefab);
      ball.AddComponent<ShotBall>().MarkLaunched();
      slot.ball = ball;
    }
    const glm::vec3 from = shooter_->shotPoint->transform().position() +
                           glm::vec3(random.Range(-0.6f, 0.6f), random.Range(0.0f, 0.4f), 0.0f);
    const glm::vec3 rim = hoop_->transform().TransformPoint(GoalHoop::RingCenter()) +
                          glm::vec3(random.Range(-0.5f, 0.5f), 0.0f, random.Range(-0.5f, 0.5f));
    const float flight = random.Range(0.8f, 1.3f);
    const glm::vec3 velocity =
        (rim - from) / flight + glm::vec3(0.0f, 0.5f * kGravity * flight, 0.0f);
    slot.ball->transform().SetPosition(from);
    if (auto* body = slot.ball->GetComponent<engine::Rigidbody>()) {
      body->SetVelocity(velocity);
      body->SetAngularVelocity(glm::vec3(random.Range(-5.0f, 5.0f), 0.0f, 0.0f));
    }
    slot.thrownAt = now;
  }

  engine::Ref<Shooter> shooter_;
  engine::Ref<GoalHoop> hoop_;
  std::vector<Slot> balls_;
  double startedAt_ = -1;
};

GameplayWindow* game = nullptr;
BallThrower* thrower = nullptr;

void BM_BallsInFlight(benchmark::State& state) {
  engine::Engine& engine = game->runtime.engine;
  engine.random().Seed(1);
  engine.LoadScene("GamePlay2");
  thrower->Start(static_cast<int>(state.range(0)));
  // Uploads and shaders, and one whole cycle so that every ball is in the air.
  const int warmUp = static_cast<int>(kCycleSeconds * 60) + 30;
  for (int i = 0; i < warmUp; ++i) game->runtime.Step(1.0f / 60);
  MeasureFrames(
      state, [] { game->runtime.Step(1.0f / 60); },
      [] { return game->window.renderer().drawCalls(); });
}
BENCHMARK(BM_BallsInFlight)
    ->Arg(0)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, [] {
    engine::Log::SetEcho(false);
    auto g = std::make_unique<GameplayWindow>();
    game = g.get();
    engine::GameObject& object = game->runtime.engine.CreateObject("BallThrower");
    game->runtime.engine.DontDestroyOnLoad(object);
    thrower = &object.AddComponent<BallThrower>();
    return g;
  });
}
