/*
 * Advances the whole game by one call per frame and hands the work to the lifecycle, scheduler,
 * scene loader and registered systems. Each step reads the clocks set at the top of the frame, so
 * their order matters. Destruction, quitting and scene loads wait for the frame's end, when no
 * hook is walking the objects. Once the engine has quit, further frames do nothing.
 */
#include "platform/core/engine.h"

#include <algorithm>

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Frames longer than this are cut short, so a stall cannot snowball into physics steps.
constexpr float kMaxFrameDelta = 1.0f / 3.0f;
}  // namespace

Engine::Engine(SceneList scenes) : loader_(std::move(scenes), *this, lifecycle_) {
  // Engines nest like a stack, so they must be destroyed in reverse order of creation for the
  // right one to become current again.
  previous_ = current_;
  current_ = this;
}

Engine::~Engine() {
  // Destroy hooks run while this engine is still the current one, so they can reach it through
  // Current().
  lifecycle_.DestroyAll();
  current_ = previous_;
}

Engine* Engine::Current() {
  return current_;
}

void Engine::AddSystem(System& system, int order) {
  // The first entry with a greater order: adding 0 to -100, 0, 100 inserts before 100, behind the
  // equal one.
  auto after = std::upper_bound(systems_.begin(), systems_.end(), order,
                                [](int o, const auto& entry) { return o < entry.first; });
  systems_.insert(after, {order, &system});
}

void Engine::RemoveSystem(System& system) {
  std::erase_if(systems_, [&](const auto& entry) { return entry.second == &system; });
}

GameObject* Engine::FindPath(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view root = path.substr(0, slash);
  for (const auto& o : objects()) {
    if (o->parent() || o->isTemplate() || o->name() != root) continue;
    if (slash == std::string_view::npos) return o.get();
    // A root that lacks the rest of the path does not end the search, since another root may share
    // its name.
    if (GameObject* found = o->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// --- application events

void Engine::SendAppPause(bool paused) {
  Lifecycle::Operation operation(lifecycle_);
  lifecycle_.ForEachActiveComponent(
      [&](Component& c) { GuardHook(c, "OnAppPause", [&] { c.OnAppPause(paused); }); });
}

void Engine::SendAppFocus(bool focused) {
  Lifecycle::Operation operation(lifecycle_);
  lifecycle_.ForEachActiveComponent(
      [&](Component& c) { GuardHook(c, "OnAppFocus", [&] { c.OnAppFocus(focused); }); });
}

void Engine::RequestQuit() {
  quitRequested_ = true;
  if (!lifecycle_.inFrame()) Quit();
}

void Engine::Quit() {
  if (hasQuit_) return;
  lifecycle_.ForEachActiveComponent(
      [&](Component& c) { GuardHook(c, "OnAppQuit", [&] { c.OnAppQuit(); }); });
  lifecycle_.DestroyAll();
  hasQuit_ = true;
}

// --- the frame

void Engine::Step(float realDeltaSeconds) {
  if (hasQuit_) return;
  lifecycle_.SetInFrame(true);
  ++time_.frameCount;
  for (auto& [order, s] : systems_) s->BeginFrame();

  const float real = std::clamp(realDeltaSeconds, 0.0f, kMaxFrameDelta);
  time_.timeScale = timeScale_;
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  time_.deltaTime = real * timeScale_;
  time_.time += time_.deltaTime;

  RunPhysicsSteps();
  // Physics has already run, so a component started here gets OnFrame this frame but its first
  // OnPhysicsStep in a later one.
  lifecycle_.RunStartPass();
  RunFrameHooks();
  scheduler_.RunDelayedCalls();
  scheduler_.RunRoutines();
  mainThread_.Drain();
  FinishFrame();
  lifecycle_.SetInFrame(false);
  // A quit in FinishFrame has destroyed the objects, so the systems' end-of-frame work, drawing
  // included, is skipped.
  if (!hasQuit_)
    for (auto& [order, s] : systems_) s->EndFrame();
}

void Engine::RunPhysicsSteps() {
  physicsAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  if (step <= 0) return;
  // With a 0.02 s step, a 0.05 s frame runs two steps and carries 0.01 s over; the tolerance keeps
  // rounding from delaying a step that is due.
  while (physicsAccumulator_ + kTimeEpsilon >= step) {
    physicsAccumulator_ -= step;
    time_.fixedTime += step;
    lifecycle_.ForEachActiveComponentOf(Component::kPhysicsStepHook, [&](Component& c) {
      if (c.started() && c.enabled()) GuardHook(c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); });
    });
    for (auto& [order, s] : systems_) s->Simulate(static_cast<float>(step));
  }
}

void Engine::RunFrameHooks() {
  lifecycle_.ForEachActiveComponentOf(Component::kFrameHook, [&](Component& c) {
    if (c.started() && c.enabled()) GuardHook(c, "OnFrame", [&] { c.OnFrame(); });
  });
}

void Engine::FinishFrame() {
  lifecycle_.DestroyPending();
  // Quitting takes precedence over a scene load requested in the same frame.
  if (quitRequested_) {
    Quit();
    return;
  }
  loader_.FinishFrame();
}

}  // namespace engine
