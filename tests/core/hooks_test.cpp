/*
 * Pins down when the engine calls a component's hooks and in what order, across scene loads,
 * activation, copying, destruction, pause and quit. Most tests give recorders a shared journal,
 * drive the engine by hand through LoadScene, SetActive or Step, and compare the journal's
 * "name:hook" lines with the expected sequence. Creation and enabling happen inside the triggering
 * call, starts wait for a step, and removal asked for in a frame or load waits until that is over.
 * The journal is declared ahead of the engine, so it outlives the recorders that refer to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/recorder.h"
#include "platform/core/log.h"

using engine::Engine;
using engine::GameObject;
using engine::SceneList;
using Journal = std::vector<std::string>;

namespace {

// The scene's builder keeps a reference to the journal, so the journal must outlive the returned
// list and the engine that takes it over.
SceneList TwoObjectScene(Journal& journal) {
  SceneList scenes;
  scenes.Add("Level", [&journal](Engine& e) -> engine::Status {
    e.CreateObject("a").AddComponent<Recorder>(journal, "a");
    GameObject& b = e.CreateObject("b");
    b.AddComponent<Recorder>(journal, "b");
    GameObject& sleeper = e.CreateObject("sleeper");
    // Switched off before it gets its recorder, so no hook is due until a test activates it.
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>(journal, "sleeper");
    return {};
  });
  return scenes;
}

}  // namespace

TEST(Hooks, SceneLoadRunsEveryCreateAndEnableBeforeAnyStart) {
  Journal journal;
  Engine engine(TwoObjectScene(journal));
  engine.LoadScene("Level");
  // Hooks go object by object: a is created and enabled before b is created.
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "b:create", "b:enable"}))
      << "no start runs inside the load, and inactive objects get no hooks";
  // The second step would expose a start hook that runs again.
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:start"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:start"), 1);
  // Four lines from the load plus two starts. Frames leave no line here because logFrames is not
  // set.
  EXPECT_EQ(journal.size(), 6u);
}

TEST(Hooks, ActivationRunsCreateAndEnableInsideTheCallAndStartBeforeTheFirstFrameHook) {
  Journal journal;
  Engine engine(TwoObjectScene(journal));
  engine.LoadScene("Level");
  engine.Step(kFrame);
  // Drops the lines of a and b, so that what follows comes from the activation alone.
  journal.clear();

  GameObject* sleeper = engine.FindPath("sleeper");
  ASSERT_NE(sleeper, nullptr);
  auto* rec = sleeper->GetComponent<Recorder>();
  rec->logFrames = true;
  sleeper->SetActive(true);
  EXPECT_EQ(journal, (Journal{"sleeper:create", "sleeper:enable"}));
  engine.Step(kFrame);
  EXPECT_EQ(journal,
            (Journal{"sleeper:create", "sleeper:enable", "sleeper:start", "sleeper:frame"}));

  // Again: enable and disable repeat, creation and start never do.
  journal.clear();
  sleeper->SetActive(false);
  sleeper->SetActive(true);
  engine.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"sleeper:disable", "sleeper:enable", "sleeper:frame"}));
}

TEST(Hooks, ComponentAddedToAnActiveObjectStartsAtTheNextStartPass) {
  Journal journal;
  Engine engine;
  GameObject& o = engine.CreateObject("o");
  auto& rec = o.AddComponent<Recorder>(journal, "late");
  EXPECT_EQ(journal, (Journal{"late:create", "late:enable"}));
  // The add has already run creation and enabling, but the start waits for the step. There it
  // comes ahead of the frame hook, which is why one step yields both started() and a frame count
  // of 1.
  EXPECT_FALSE(rec.started());
  engine.Step(kFrame);
  EXPECT_TRUE(rec.started());
  EXPECT_EQ(rec.frames, 1);
}

TEST(Hooks, ParentActivityGovernsChildrenAndDisabledComponentsSkipFrames) {
  Journal journal;
  Engine engine;
  GameObject& parent = engine.CreateObject("parent");
  GameObject& child = engine.CreateObject("child", &parent);
  auto& rec = child.AddComponent<Recorder>(journal, "child");
  engine.Step(kFrame);
  parent.SetActive(false);
  // activeSelf is the object's own switch and stays on; activeInHierarchy also takes the parent
  // into account.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(journal.back(), "child:disable");
  engine.Step(kFrame);
  EXPECT_EQ(rec.frames, 1);
  parent.SetActive(true);
  // The child is active again by now, so the frame count stays at 1 because of the component's own
  // switch. This call accounts for the last "child:disable" in the journal.
  rec.SetEnabled(false);
  engine.Step(kFrame);
  EXPECT_EQ(rec.frames, 1);
  EXPECT_EQ(journal, (Journal{"child:create", "child:enable", "child:start", "child:disable",
                              "child:enable", "child:disable"}));
}

TEST(Hooks, DestructionIsDeferredToTheEndOfTheFrameAndEmptiesReferences) {
  Journal journal;
  Engine engine;
  class Destroyer : public engine::Behaviour<Destroyer> {
   public:
    // The reference empties once the object is gone, which the guard in OnFrame tests before
    // dereferencing it.
    engine::Ref<GameObject> victim;
    bool stillThereAfterCall = false;
    void OnFrame() override {
      if (!victim) return;
      engine().Destroy(*victim);
      // Read within the same hook, right after the request, to show that Destroy leaves the object
      // in place until the frame ends.
      stillThereAfterCall = static_cast<bool>(victim);
    }
  };
  GameObject& victim = engine.CreateObject("victim");
  // The recorder sits on a child that nobody destroys directly, so its last two lines prove that
  // children go with their parent, disabled first and then destroyed.
  engine.CreateObject("victimChild", &victim).AddComponent<Recorder>(journal, "child");
  auto& destroyer = engine.CreateObject("destroyer").AddComponent<Destroyer>();
  destroyer.victim = victim;
  engine::Ref<GameObject> ref(victim);
  engine.Step(kFrame);
  EXPECT_TRUE(destroyer.stillThereAfterCall);
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.FindPath("victim"), nullptr);
  EXPECT_EQ(journal, (Journal{"child:create", "child:enable", "child:start", "child:disable",
                              "child:destroy"}));
}

TEST(Hooks, FindFirstActiveSearchesActiveObjectsInCreationOrderIncludingDerivedTypes) {
  Engine engine;
  GameObject& hidden = engine.CreateObject("hidden");
  hidden.AddComponent<Recorder>();
  hidden.SetActive(false);
  GameObject& derived = engine.CreateObject("derived");
  auto& d = derived.AddComponent<DerivedRecorder>();
  engine.CreateObject("plain").AddComponent<Recorder>();
  // The hidden object is older but inactive. Of the two active ones, derived was created before
  // plain and matches through its base type.
  EXPECT_EQ(engine.FindFirstActive<Recorder>(), &d);
  EXPECT_EQ(engine.FindFirstActive<DerivedRecorder>(), &d);
  derived.SetActive(false);
  EXPECT_EQ(engine.FindFirstActive<DerivedRecorder>(), nullptr);
  EXPECT_EQ(&engine.FindFirstActive<Recorder>()->gameObject(), engine.FindPath("plain"));
}

TEST(Hooks, CopyCreationCopiesFieldsChildrenAndPoseAndRunsHooks) {
  Journal journal;
  Engine engine;
  GameObject& tmpl = engine.CreateTemplate("Ball");
  tmpl.SetTag("Ball");
  tmpl.transform().localScale = glm::vec3(0.5f);
  auto& rec = tmpl.AddComponent<Recorder>(journal, "ball");
  // No step runs in this test, so the 7 found in the instance can only have been copied from the
  // template.
  rec.physicsSteps = 7;
  engine.CreateObject("Seam", &tmpl).AddComponent<Recorder>(journal, "seam");
  EXPECT_TRUE(journal.empty()) << "templates are never active in the scene";
  EXPECT_EQ(engine.FindFirstActive<Recorder>(), nullptr);

  GameObject& copy = engine.Instantiate(tmpl);
  EXPECT_EQ(copy.tag(), "Ball");
  EXPECT_EQ(copy.transform().localScale, glm::vec3(0.5f));
  EXPECT_EQ(copy.GetComponent<Recorder>()->physicsSteps, 7);
  ASSERT_NE(copy.Find("Seam"), nullptr);
  // The copies write to the journal handed to the template's recorders, so that came across too.
  // The parent's hooks precede the child's.
  EXPECT_EQ(journal, (Journal{"ball:create", "ball:enable", "seam:create", "seam:enable"}));
}

TEST(Hooks, PauseAndQuitHooksReachActiveComponentsThenEverythingIsTornDown) {
  Journal journal;
  Engine engine;
  engine.CreateObject("a").AddComponent<Recorder>(journal, "a");
  GameObject& off = engine.CreateObject("off");
  off.AddComponent<Recorder>(journal, "off");
  // This object was active when its recorder was added, so it has been created and is owed a
  // destroy hook. It is already disabled, hence no second "off:disable" at quitting.
  off.SetActive(false);
  engine.Step(kFrame);
  journal.clear();
  engine.SendAppPause(true);
  engine.SendAppPause(false);
  // Called outside a frame, this finishes the teardown before it returns: the journal is compared
  // without another step.
  engine.RequestQuit();
  EXPECT_EQ(journal,
            (Journal{"a:pause", "a:resume", "a:quit", "a:disable", "a:destroy", "off:destroy"}))
      << "only active components hear pause and quit; everything created is destroyed";
  EXPECT_TRUE(engine.hasQuit());
}

TEST(Hooks, AnEscapedExceptionBecomesAnErrorLineAndTheFrameGoesOn) {
  class Thrower : public engine::Behaviour<Thrower> {
   public:
    void OnFrame() override { throw std::runtime_error("boom"); }
  };
  // Has to be in place before the step, so that the line logged there is caught.
  engine::Log::Capture capture;
  Engine engine;
  engine.CreateObject("bad").AddComponent<Thrower>();
  // Created after the throwing object; its count of 1 shows that the exception ended one hook and
  // not the frame.
  auto& rec = engine.CreateObject("good").AddComponent<Recorder>();
  engine.Step(kFrame);
  EXPECT_EQ(rec.frames, 1);
  EXPECT_TRUE(capture.Contains("Exception in OnFrame of bad: boom"));
}

TEST(Hooks, AnObjectDestroyedByItsOwnCreationHookDuringALoadGoesWhenTheLoadIsDone) {
  // A second copy of a one-of-a-kind component removes itself as it is created, here while a
  // load outside any frame is still walking the new scene.
  class SelfRemover : public engine::Behaviour<SelfRemover> {
   public:
    // Asks for the object's removal while the load still has hooks to run on the child and on the
    // next object.
    void OnCreate() override { engine().Destroy(gameObject()); }
  };
  Journal journal;
  SceneList scenes;
  scenes.Add("Twice", [&journal](Engine& e) -> engine::Status {
    GameObject& doomed = e.CreateObject("doomed");
    doomed.AddComponent<SelfRemover>();
    e.CreateObject("doomedChild", &doomed).AddComponent<Recorder>(journal, "child");
    e.CreateObject("after").AddComponent<Recorder>(journal, "after");
    return {};
  });
  Engine engine(std::move(scenes));
  engine.LoadScene("Twice");
  EXPECT_EQ(engine.FindPath("doomed"), nullptr);
  EXPECT_NE(engine.FindPath("after"), nullptr);
  // The child is still created and enabled although its parent is already on the way out, and the
  // objects go after the load has dealt with "after". No step is needed for that.
  EXPECT_EQ(journal, (Journal{"child:create", "child:enable", "after:create", "after:enable",
                              "child:disable", "child:destroy"}));
}

TEST(Hooks, AHookOfAnObjectGoingWithItsSceneMayDestroyOtherObjects) {
  // Cleaning up in OnDestroy: the one asks for its child to go, the other for an object that
  // would have survived the load.
  class Cleaner : public engine::Behaviour<Cleaner> {
   public:
    engine::Ref<GameObject> target;
    void OnDestroy() override {
      // The target may have gone earlier in the same teardown, and then the reference is empty.
      if (target) engine().Destroy(*target);
    }
  };
  Journal journal;
  SceneList scenes;
  scenes.Add("Old", [&journal](Engine& e) -> engine::Status {
    GameObject& parent = e.CreateObject("parent");
    GameObject& child = e.CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    // The child belongs to the old scene as well, so it is asked to go while its whole family is
    // being removed. The four journal lines at the end show that it still gets each hook once.
    parent.AddComponent<Cleaner>().target = child;
    GameObject& keeper = e.CreateObject("keeper");
    keeper.AddComponent<Recorder>(journal, "keeper");
    // Exempts keeper from the scene change, so its removal is due to the request made by other's
    // OnDestroy.
    e.DontDestroyOnLoad(keeper);
    e.CreateObject("other").AddComponent<Cleaner>().target = keeper;
    return {};
  });
  scenes.Add("New", [](Engine&) -> engine::Status { return {}; });
  Engine engine(std::move(scenes));
  engine.LoadScene("Old");
  engine.Step(kFrame);
  journal.clear();
  engine.LoadScene("New");
  EXPECT_EQ(engine.objects().size(), 0u);
  // The order in which objects go is left open here. Sorting puts "destroy" ahead of "disable" by
  // spelling, so the comparison shows which hooks ran and how often, not their sequence.
  std::sort(journal.begin(), journal.end());
  EXPECT_EQ(journal,
            (Journal{"child:destroy", "child:disable", "keeper:destroy", "keeper:disable"}))
      << "the survivor asked for goes with its own hooks";
}

namespace {

// Asks for an object's removal from its creation or its start hook; without a target it
// removes its own object.
class Remover : public engine::Behaviour<Remover> {
 public:
  enum class When { Create, Start };
  Remover() = default;
  explicit Remover(When when) : when_(when) {}
  engine::Ref<GameObject> target;

  void OnCreate() override {
    if (when_ == When::Create) Remove();
  }
  void OnStart() override {
    if (when_ == When::Start) Remove();
  }

 private:
  // An empty reference stands for the component's own object, and that includes a target that has
  // already gone.
  void Remove() { engine().Destroy(target ? *target : gameObject()); }
  When when_ = When::Create;
};

// Loads a scene from its first frame hook, as a game's own scene change does.
class FrameLoader : public engine::Behaviour<FrameLoader> {
 public:
  std::string scene;
  void OnFrame() override {
    // The exchange empties the member before the load begins, so later frames do not ask again,
    // and the name passed on is a separate string rather than this component's field.
    if (!scene.empty()) engine().LoadScene(std::exchange(scene, {}));
  }
};

// Makes an object with a recorder in its start hook and asks for its removal at once.
class MakeAndRemove : public engine::Behaviour<MakeAndRemove> {
 public:
  // Set after AddComponent has returned, which is early enough because OnStart waits for the next
  // step. It must be set by then, as OnStart dereferences it.
  Journal* journal = nullptr;
  void OnStart() override {
    GameObject& made = engine().CreateObject("doomed");
    made.AddComponent<Recorder>(*journal, "doomed");
    engine().Destroy(made);
  }
};

// An object and its child, each recording its hooks.
GameObject& Doomed(Engine& e, Journal& journal) {
  GameObject& doomed = e.CreateObject("doomed");
  doomed.AddComponent<Recorder>(journal, "doomed");
  e.CreateObject("doomedChild", &doomed).AddComponent<Recorder>(journal, "child");
  // Returns the parent, so that a caller can attach a remover to it or aim one at it; the child
  // shares its fate.
  return doomed;
}

}  // namespace

// Removal asked for during a frame waits for the frame's end; a start pass that comes first
// must not start what is already on its way out, whichever hook asked for it.
TEST(Hooks, AnObjectAskedToGoBeforeItsFirstFrameNeverStarts) {
  struct Case {
    const char* name;
    // Runs before the first step, on an engine that already knows the scene "Again".
    std::function<void(Engine&, Journal&)> setUp;
  };
  const Case cases[] = {
      {"its own creation hook, in a scene loaded by a frame hook",
       [](Engine& e, Journal&) {
         e.CreateObject("loader").AddComponent<FrameLoader>().scene = "Again";
       }},
      {"an earlier start hook of the same pass",
       [](Engine& e, Journal& journal) {
         // Started first, it removes an object queued to start after it.
         auto& killer = e.CreateObject("killer").AddComponent<Remover>(Remover::When::Start);
         // Assigned after the component was added. That works for a remover acting at its start;
         // one acting at creation on an active object would already have run with no target.
         killer.target = Doomed(e, journal);
         e.CreateObject("after").AddComponent<Recorder>(journal, "after");
       }},
      {"the start hook that made it",
       [](Engine& e, Journal& journal) {
         e.CreateObject("maker").AddComponent<MakeAndRemove>().journal = &journal;
         e.CreateObject("after").AddComponent<Recorder>(journal, "after");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    SceneList scenes;
    // The first case alone loads this scene, through its FrameLoader; the others build their
    // objects directly in the engine.
    scenes.Add("Again", [&journal](Engine& e) -> engine::Status {
      // With no arguments the remover acts in OnCreate and has no target, so it removes doomed
      // itself.
      Doomed(e, journal).AddComponent<Remover>();
      e.CreateObject("after").AddComponent<Recorder>(journal, "after");
      return {};
    });
    Engine engine(std::move(scenes));
    c.setUp(engine, journal);
    // In the first case the load is asked for by a frame hook within the first step. The further
    // steps give the loaded objects their start pass and would expose a second start of "after".
    engine.Step(kFrame);
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(engine.FindPath("doomed"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "doomed:start"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:start"), 0);
    // Exactly one destroy line proves that the object really existed, so that the missing start
    // lines mean something.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "doomed:destroy"), 1)
        << "it went with its hooks";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "after:start"), 1)
        << "what stays starts as ever";
  }
}
