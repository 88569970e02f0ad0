#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/recorder.h"

using engine::Component;
using engine::Engine;
using engine::GameObject;

namespace {

// A second base ahead of the component part, so that a component's T part may lie at an offset.
struct Payload {
  virtual ~Payload() = default;
  int value = 7;
};
struct Tool : engine::Behaviour<Tool> {};
struct Hammer : Payload, engine::Behaviour<Hammer> {};
struct Heavy : engine::Behaviour<Heavy, Tool> {};

// Many types, more than any table of remembered answers has room for, half of them tools.
template <int N>
struct Numbered : engine::Behaviour<Numbered<N>> {};
template <int N>
struct NumberedTool : engine::Behaviour<NumberedTool<N>, Tool> {};

template <int... N>
void AddNumbered(Engine& engine, std::integer_sequence<int, N...>) {
  (engine.CreateObject("plain").AddComponent<Numbered<N>>(), ...);
  (engine.CreateObject("tool").AddComponent<NumberedTool<N>>(), ...);
}

// Overrides no hook of every frame: the frame walks need not visit it.
struct Quiet : engine::Behaviour<Quiet> {
  int frames = 0;
};
// Inherits its frame hook from the class between it and Component.
struct Ticker : Component {
  int frames = 0;
  void OnFrame() override { ++frames; }
};
struct InheritsTick : engine::Behaviour<InheritsTick, Ticker> {};

TEST(ComponentSearch, FindsByExactAndBaseTypeAtWhateverOffsetAndNothingElse) {
  Engine engine;
  GameObject& object = engine.CreateObject("o");
  Hammer& hammer = object.AddComponent<Hammer>();
  Heavy& heavy = object.AddComponent<Heavy>();
  hammer.value = 42;
  // Asked in turns, so that a remembered answer for one type must not be given for another.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(object.GetComponent<Hammer>(), &hammer);
    ASSERT_NE(object.GetComponent<Payload>(), nullptr);
    EXPECT_EQ(object.GetComponent<Payload>()->value, 42);
    EXPECT_EQ(object.GetComponent<Payload>(), static_cast<Payload*>(&hammer));
    EXPECT_EQ(object.GetComponent<Tool>(), static_cast<Tool*>(&heavy));
    EXPECT_EQ(object.GetComponent<Heavy>(), &heavy);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    const GameObject& view = object;
    EXPECT_EQ(view.GetComponent<const Heavy>(), &heavy);
    EXPECT_EQ(object.GetComponents<Component>().size(), 2u);
    EXPECT_EQ(object.GetComponents<Tool>().size(), 1u);
  }
  GameObject& other = engine.CreateObject("other");
  Tool& plain = other.AddComponent<Tool>();
  EXPECT_EQ(other.GetComponent<Tool>(), &plain);
  EXPECT_EQ(other.GetComponent<Heavy>(), nullptr) << "a base is not the derived type";
  EXPECT_EQ(engine.FindFirstActive<Tool>(), static_cast<Tool*>(&heavy));
  object.SetActive(false);
  EXPECT_EQ(engine.FindFirstActive<Tool>(), &plain);
  EXPECT_EQ(engine.FindFirstActive<Hammer>(), nullptr);
}

TEST(ComponentSearch, ManyTypesAskedInTurnEachGetTheirOwnAnswer) {
  Engine engine;
  AddNumbered(engine, std::make_integer_sequence<int, 100>());
  for (int round = 0; round < 3; ++round)
    for (const auto& object : engine.objects()) {
      const bool tool = object->name() == "tool";
      Tool* found = object->GetComponent<Tool>();
      EXPECT_EQ(found != nullptr, tool) << "round " << round;
      if (found) {
        EXPECT_EQ(found, static_cast<Tool*>(&object->component(0)));
      }
    }
}

TEST(ComponentSearch, HookOverridesAreKnownPerTypeAndFrameWalksReachEveryOverride) {
  EXPECT_EQ(Quiet().hooks(), 0);
  EXPECT_EQ(InheritsTick().hooks(), Component::kFrameHook)
      << "an override in the class between the component and Component counts";
  Recorder recorder;
  EXPECT_EQ(recorder.hooks(), Component::kFrameHook | Component::kPhysicsStepHook);

  Engine engine;
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0f / 60);
  };
  GameObject& quiet = engine.CreateObject("quiet");
  quiet.AddComponent<Quiet>();
  InheritsTick& inherited = engine.CreateObject("inherits").AddComponent<InheritsTick>();
  frames(2);
  EXPECT_EQ(inherited.frames, 2);
  // A hook that arrives on an object the walks skipped is walked from then on.
  Recorder& late = quiet.AddComponent<Recorder>();
  frames(6);
  EXPECT_EQ(late.frames, 6);
  EXPECT_GT(late.physicsSteps, 0);
  // Inactive objects are skipped and taken up again when they come back.
  quiet.SetActive(false);
  frames(1);
  EXPECT_EQ(late.frames, 6);
  quiet.SetActive(true);
  frames(1);
  EXPECT_EQ(late.frames, 7);
  // Objects that go shift the others in the walk's table; each keeps its own entry.
  GameObject& after = engine.CreateObject("after");
  Recorder& last = after.AddComponent<Recorder>();
  frames(1);
  engine.Destroy(quiet);
  frames(1);
  const int inheritedFrames = inherited.frames, lastFrames = last.frames;
  after.SetActive(false);
  frames(1);
  EXPECT_EQ(inherited.frames, inheritedFrames + 1);
  EXPECT_EQ(last.frames, lastFrames);
  after.SetActive(true);
  frames(1);
  EXPECT_EQ(last.frames, lastFrames + 1);
}

// Sets objects' activity from inside the frame walk, once.
struct Switcher : engine::Behaviour<Switcher> {
  std::vector<std::pair<GameObject*, bool>> changes;
  void OnFrame() override {
    for (auto [object, active] : changes) object->SetActive(active);
    changes.clear();
  }
};

TEST(ComponentSearch, AFrameWalkSeesTheActivityItsHooksChanged) {
  // An object the walk has not reached yet is visited when a hook activated it and skipped when
  // one deactivated it; one behind the hook waits for the next frame. The objects lie in
  // different words of the walk's bits, on both sides of the switching object.
  struct Case {
    size_t index;
    bool activeBefore, activeAfter;
    int framesInThatFrame;
  };
  const Case cases[] = {{10, false, true, 0},  {20, true, false, 1}, {70, false, true, 1},
                        {140, true, false, 0}, {190, true, true, 1}, {63, false, true, 0}};
  constexpr size_t kSwitcherAt = 64;
  Engine engine;
  std::vector<GameObject*> objects;
  for (size_t i = 0; i < 200; ++i) objects.push_back(&engine.CreateObject("o"));
  Switcher& switcher = objects[kSwitcherAt]->AddComponent<Switcher>();
  std::vector<Recorder*> recorders;
  for (const Case& c : cases) recorders.push_back(&objects[c.index]->AddComponent<Recorder>());
  engine.Step(kFrame);  // every recorder starts
  for (size_t n = 0; n < std::size(cases); ++n) {
    objects[cases[n].index]->SetActive(cases[n].activeBefore);
    switcher.changes.emplace_back(objects[cases[n].index], cases[n].activeAfter);
  }
  std::vector<int> before;
  for (const Recorder* r : recorders) before.push_back(r->frames);
  engine.Step(kFrame);
  for (size_t n = 0; n < std::size(cases); ++n)
    EXPECT_EQ(recorders[n]->frames - before[n], cases[n].framesInThatFrame)
        << "object " << cases[n].index;
  engine.Step(kFrame);
  for (size_t n = 0; n < std::size(cases); ++n)
    EXPECT_EQ(recorders[n]->frames - before[n],
              cases[n].framesInThatFrame + (cases[n].activeAfter ? 1 : 0))
        << "object " << cases[n].index << ", the next frame";
}

}  // namespace
