/*
 * Feeds scene JSON to the parser, the builder and the catalog, and checks both the objects that
 * come out and the exact words of the errors. Gadget is the component under test: its Reflect
 * table maps JSON keys to fields and operation names to methods, and it records the calls it
 * receives. The SceneFiles fixture owns a scratch folder, a registry and an engine; its Build
 * parses a text, builds it into that engine and hands back the error as a string, empty on
 * success. Tests that need includes or a scenes.json write those files first, as the paths are
 * resolved against the scratch folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/binding.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/platform_types.h"
#include "platform/scene/scene_assets.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_catalog.h"
#include "platform/scene/scene_document.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

using engine::Engine;
using engine::GameObject;

// A component with one field of each kind a scene file can fill, and operations to bind.
class Gadget : public engine::Behaviour<Gadget> {
 public:
  // The scene file spells these by the names given in Reflect, "Calm" and "Wild", so a new value
  // needs an entry there before a file can use it.
  enum class Mood { Calm, Wild };
  float speed = 1;
  int count = 0;
  // Reflect limits this one to 0 to 100, where count takes a whole number without a stated range;
  // the broken-file cases use -1 to hit the limit.
  int percent = 0;
  std::string label;
  Mood mood = Mood::Calm;
  glm::vec4 tint{1.0f};
  engine::Ref<GameObject> target;
  engine::Ref<engine::Text> caption;
  std::vector<engine::Ref<GameObject>> list;
  // One entry per operation called, in call order, with the argument written out. It is not in
  // Reflect, so a scene file cannot fill it.
  std::vector<std::string> calls;
  // Counts OnCreate, so a test can tell that a built object was activated once and not once per
  // build step.
  int hooks = 0;

  void OnCreate() override { ++hooks; }
  void Poke() { calls.push_back("Poke"); }
  void Pick(int n) { calls.push_back("Pick " + std::to_string(n)); }
  void Dial(float f) { calls.push_back("Dial " + std::to_string(f)); }
  void Say(const std::string& s) { calls.push_back("Say " + s); }
  void Visit(const std::string& s) { calls.push_back("Visit " + s); }
  // A null object is logged as "Point none" instead of being followed.
  void Point(GameObject* o) { calls.push_back("Point " + (o ? o->Path() : "none")); }

  // The strings here are the keys scene files use and the names error messages print, as in
  // "Gadget.percent: expected 0 to 100"; renaming one breaks the JSON and the expected errors
  // below. Visit carries an extra function that judges its argument, and Check judges the
  // component as a whole after single fields have their own rules.
  static void Reflect(engine::TypeBuilder<Gadget>& t) {
    t.Field("speed", &Gadget::speed)
        .Field("count", &Gadget::count)
        .Field("percent", &Gadget::percent, {0, 100})
        .Field("label", &Gadget::label)
        .Enum("mood", &Gadget::mood, {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}})
        .Field("tint", &Gadget::tint)
        .Field("target", &Gadget::target)
        .Field("caption", &Gadget::caption)
        .Field("list", &Gadget::list)
        .Operation("Poke", &Gadget::Poke)
        .Operation("Pick", &Gadget::Pick)
        .Operation("Dial", &Gadget::Dial)
        .Operation("Say", &Gadget::Say)
        .Operation("Point", &Gadget::Point)
        .Operation("Visit", &Gadget::Visit,
                   [](const std::string& s) -> engine::Status {
                     if (s.rfind("https://", 0) == 0) return {};
                     return engine::Fail("expected an https address, found \"" + s + "\"");
                   })
        .Check([](const Gadget& g) -> engine::Status {
          // Three entries pass and four fail. Only the rule is worded here; the file, object and
          // component are put in front by the caller, giving "main.json: A: Gadget: a list of at
          // most 3".
          if (g.list.size() > 3) return engine::Fail("a list of at most 3");
          return {};
        });
  }
};

// Each test gets a fresh fixture, so objects, registered types and files do not carry over from
// one test to the next. Within a test the engine is shared by successive Build calls, and objects
// built earlier stay in it.
struct SceneFiles : ::testing::Test {
  // The process id keeps simultaneous runs of the program apart, and the test name keeps the tests
  // of one run apart, so TearDown can remove the whole folder without touching another test's
  // files.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("rimshot-scenes-" + std::to_string(getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::ComponentRegistry registry;
  engine::MeshCache meshes;
  engine::TextureCache textures;
  // Made from the two caches, so they have to be declared above it: members are initialised in
  // declaration order.
  engine::SceneAssets assets{meshes, textures, nullptr};
  // Declared last and therefore destroyed first, while the registry, caches and assets its objects
  // were built with still exist.
  Engine engine;

  // The platform types must be registered as well as Gadget, because the scenes name Text, Button,
  // Slider, MeshRenderer and AudioSource. A name missing from the registry is the "unknown
  // component type" error.
  SceneFiles() {
    engine::RegisterPlatformComponents(registry);
    registry.Add<Gadget>("Gadget");
  }
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Creates missing parent folders, and replaces the content when the name was written before,
  // which the catalog test relies on for scenes.json. The stream is a temporary, closed at the end
  // of its statement, so the text is on disk before anything reads it.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir / name).parent_path());
    std::ofstream(dir / name) << text;
  }
  // Reads and builds `text` as "main.json"; returns the error, or "" when it built.
  std::string Build(const std::string& text, std::vector<std::string>* all = nullptr) {
    // The text goes straight to the parser and is not written to disk; "main.json" is the name it
    // goes by in errors and include chains, while dir is where its includes are looked up.
    auto document = engine::SceneDocument::Parse(dir, "main.json", text);
    // Faults of syntax, includes or size end here, before the engine is touched.
    if (!document) return document.error();
    // BuildScene runs inside AddObjects, which the tests expect to add nothing when the build
    // fails and to activate the objects only after it succeeds. With `all` given, the faults found
    // on the way are collected there too.
    engine::Status built = engine.AddObjects(
        [&](Engine& e) { return engine::BuildScene(e, *document, registry, assets, all); });
    return built ? "" : built.error();
  }
  // The path must name an object that holds a Gadget. A function that returns a value cannot use
  // ASSERT_NE, so a missing object is recorded by the EXPECT and execution still goes on to the
  // dereference.
  Gadget& GadgetAt(const std::string& path) {
    GameObject* o = engine.FindPath(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<Gadget>();
  }
};

// Root comes first in the file yet points at Other/Deep, which comes later, so references have to
// be resolved after the objects exist. Plain paths start at the scene's roots; "./Label" starts at
// the object that holds the field, and "." is that object.
TEST_F(SceneFiles, FieldsReferencesAndListsAreFilledFromTheFile) {
  ASSERT_EQ(Build(R"({"objects": [
    {"name": "Root", "position": [1, 2, 3], "scale": 2, "components": {"Gadget": {
       "speed": 2.5, "count": 7, "label": "hi", "mood": "Wild", "tint": "#ff800080",
       "target": "Other/Deep", "caption": "./Label", "list": ["Other", "./Label", "."]}},
     "children": [{"name": "Label", "components": {"Text": {"text": "LEVEL 1"}}}]},
    {"name": "Other", "active": false, "children": [{"name": "Deep", "tag": "Ball", "layer": 9}]}]})"),
            "");
  Gadget& g = GadgetAt("Root");
  EXPECT_EQ(g.speed, 2.5f);
  EXPECT_EQ(g.count, 7);
  EXPECT_EQ(g.label, "hi");
  EXPECT_EQ(g.mood, Gadget::Mood::Wild);
  // "#ff800080" reads as red ff, green 80, blue 00, alpha 80. Hex 80 is 128, hence 128/255 for
  // both green and alpha.
  EXPECT_NEAR(g.tint.g, 128 / 255.0f, 1e-6f);
  EXPECT_NEAR(g.tint.a, 128 / 255.0f, 1e-6f);
  ASSERT_TRUE(g.target);
  // Deep sits below an inactive parent, and the reference still finds it.
  EXPECT_EQ(g.target->Path(), "Other/Deep");
  EXPECT_EQ(g.target->tag(), "Ball");
  EXPECT_EQ(g.target->layer(), 9);
  ASSERT_TRUE(g.caption);
  EXPECT_EQ(g.caption->text, "LEVEL 1");
  ASSERT_EQ(g.list.size(), 3u);
  EXPECT_EQ(g.list[1]->Path(), "Root/Label");
  EXPECT_EQ(g.list[2]->Path(), "Root");
  EXPECT_EQ(g.gameObject().transform().localPosition, glm::vec3(1, 2, 3));
  // The file gives the single number 2, which is spread over all three axes.
  EXPECT_EQ(g.gameObject().transform().localScale, glm::vec3(2));
  EXPECT_EQ(g.hooks, 1) << "activated once the build is done";
  EXPECT_FALSE(engine.FindPath("Other")->activeSelf());
}

// Covers the two ways a parameter is put in. Inside a longer string "${n}" is spliced in as text,
// while a string that is just "$n" becomes the value itself, which is how count receives a number;
// a string there would be refused.
TEST_F(SceneFiles, TemplatesTakeParametersOverridesAndExtraChildren) {
  Write("kit.json", R"({"templates": {
    "Card": {"params": {"title": "?", "n": 0}, "name": "Card",
             "components": {"Gadget": {"label": "${title} #${n}", "count": "$n"}},
             "children": [{"name": "Face", "components": {"Gadget": {"speed": 1}}}]},
    "Pair": {"objects": [{"name": "Left"}, {"name": "Right"}]}}})");
  ASSERT_EQ(Build(R"({"include": ["kit.json"], "objects": [
    {"use": "Card", "name": "First", "with": {"title": "Ace", "n": 1}},
    {"use": "Card", "name": "Second", "with": {"n": 2}, "components": {"Gadget": {"speed": 9}},
     "override": {"Face": {"components": {"Gadget": {"speed": 4}}}},
     "children": [{"name": "Extra"}]},
    {"use": "Pair"}]})"),
            "");
  EXPECT_EQ(GadgetAt("First").label, "Ace #1");
  EXPECT_EQ(GadgetAt("First").count, 1);
  EXPECT_EQ(GadgetAt("First/Face").speed, 1.0f);
  // Second passes only n, so title falls back to the "?" of the template's params and the label
  // becomes "? #2".
  EXPECT_EQ(GadgetAt("Second").label, "? #2");
  // The use adds its own Gadget block, which is merged with the template's: speed is now 9 while
  // the label checked above still comes from the template.
  EXPECT_EQ(GadgetAt("Second").speed, 9.0f);
  EXPECT_EQ(GadgetAt("Second/Face").speed, 4.0f) << "the override reaches the child";
  EXPECT_EQ(GadgetAt("First/Face").speed, 1.0f) << "and only that instance's";
  // Children given at the use are added beside the template's own: Face is still there, as the
  // override check shows.
  EXPECT_NE(engine.FindPath("Second/Extra"), nullptr);
  // Pair holds a list of objects and no object of its own, so its members land at the top level,
  // with no "Pair" in their paths.
  EXPECT_NE(engine.FindPath("Left"), nullptr);
  EXPECT_NE(engine.FindPath("Right"), nullptr);
}

// The template in base.json asks for "paint" by name, and the including file defines paint again.
// The blue result shows that the name is looked up among the merged definitions and not fixed when
// base.json is read.
TEST_F(SceneFiles, ANameAFileDefinesReplacesTheOneOfTheFilesItIncludes) {
  Write("base.json", R"({"materials": {"paint": {"color": [1, 0, 0]}},
    "templates": {"Thing": {"name": "Thing", "components": {"MeshRenderer": {"mesh": "Box", "material": "paint"}}}}})");
  ASSERT_EQ(Build(R"({"include": ["base.json"], "materials": {"paint": {"color": [0, 0, 1]}},
    "objects": [{"use": "Thing", "name": "A"}, {"use": "Thing", "name": "B"}]})"),
            "");
  auto* a = engine.FindPath("A")->GetComponent<engine::MeshRenderer>();
  auto* b = engine.FindPath("B")->GetComponent<engine::MeshRenderer>();
  // Three components were given, so alpha is filled in as 1.
  EXPECT_EQ(a->material->baseColor, glm::vec4(0, 0, 1, 1));
  // Compares the pointers, not the colors: two equal copies would fail here.
  EXPECT_EQ(a->material, b->material) << "a named material is one material, shared";
  EXPECT_EQ(a->mesh->shape().kind, engine::MeshKind::Box);
}

// The JSON argument is converted to what the method takes: 3 to an int, "hi" to a string, and
// "Buttons/Plain" to the object at that path. The slider's binding has no "arg", so Dial receives
// the slider's value. Obj binds a list of two calls, which run in the order written.
TEST_F(SceneFiles, ControlsCallTheOperationsTheyAreBoundTo) {
  ASSERT_EQ(Build(R"({"objects": [
    {"name": "Panel", "components": {"Gadget": {}}},
    {"name": "Buttons", "children": [
      {"name": "Plain", "components": {"Button": {"onClick": {"target": "Panel", "component": "Gadget", "call": "Poke"}}}},
      {"name": "Int", "components": {"Button": {"onClick": {"target": "Panel", "component": "Gadget", "call": "Pick", "arg": 3}}}},
      {"name": "Str", "components": {"Button": {"onClick": {"target": "Panel", "component": "Gadget", "call": "Say", "arg": "hi"}}}},
      {"name": "Web", "components": {"Button": {"onClick": {"target": "Panel", "component": "Gadget", "call": "Visit", "arg": "https://a.example"}}}},
      {"name": "Obj", "components": {"Button": {"onClick": [
         {"target": "Panel", "component": "Gadget", "call": "Point", "arg": "Buttons/Plain"},
         {"target": "Panel", "component": "Gadget", "call": "Poke"}]}}},
      {"name": "Slide", "components": {"Slider": {"onValueChanged": {"target": "Panel", "component": "Gadget", "call": "Dial"}}}}]}]})"),
            "");
  // The presses follow this order, and the expected log below depends on it. Obj adds two entries,
  // so five presses leave six entries before the slider adds "Dial 0.500000", the six decimals
  // being what std::to_string prints.
  for (const char* b :
       {"Buttons/Plain", "Buttons/Int", "Buttons/Str", "Buttons/Web", "Buttons/Obj"})
    EXPECT_TRUE(engine.FindPath(b)->GetComponent<engine::Button>()->Click()) << b;
  engine.FindPath("Buttons/Slide")->GetComponent<engine::Slider>()->SetValue(0.5f);
  EXPECT_EQ(GadgetAt("Panel").calls,
            (std::vector<std::string>{"Poke", "Pick 3", "Say hi", "Visit https://a.example",
                                      "Point Buttons/Plain", "Poke", "Dial 0.500000"}));
  // A control whose target is gone does nothing.
  engine.Destroy(*engine.FindPath("Panel"));
  // Click still returns true: its result does not depend on the bound target being there.
  EXPECT_TRUE(engine.FindPath("Buttons/Plain")->GetComponent<engine::Button>()->Click());
}

// Every kind of bad data: one error naming file, object path and field; nothing built.
TEST_F(SceneFiles, BrokenFilesGiveOneClearErrorAndLeaveNothingBehind) {
  // The two files include each other and neither names main.json, so the loop closes at
  // cycle_a.json, the second link of the chain the error prints.
  Write("cycle_a.json", R"({"include": ["cycle_b.json"]})");
  Write("cycle_b.json", R"({"include": ["cycle_a.json"]})");
  // A folder with a file's name, so the refusal has to come from its kind and not from a missing
  // path.
  std::filesystem::create_directories(dir / "folder.json");
  // The brackets balance, so the text is well-formed JSON and depth is its only fault: 100 levels
  // against a limit of 64. The table keeps a pointer into this string, so it has to outlive the
  // cases.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  // `error` need only occur somewhere in the message, which lets a case leave out parts it does
  // not pin. Positions count from 1 in the text: in the malformed case column 27 is the brace
  // after the trailing comma. List elements count from 0, so "[1]" is the second one.
  const struct {
    const char* what;
    const char* text;
    const char* error;
  } cases[] = {
      {"malformed JSON", R"({"objects": [{"name": "A",}]})",
       "main.json: malformed JSON: parse error at line 1, column 27"},
      {"nested without end", deep.c_str(), "main.json: nests deeper than 64 levels"},
      {"a number too large for a double", R"({"objects": [{"name": "A", "layer": 1e999}]})",
       "main.json: malformed JSON: number overflow parsing '1e999'"},
      {"not an object", R"([1, 2])", "main.json: expected an object at the top of the file"},
      {"unknown top key", R"({"object": []})", "main.json: unknown key \"object\" at the top"},
      {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
       "main.json: A: unknown key \"colour\""},
      {"no name", R"({"objects": [{"components": {}}]})",
       "main.json: ?: an object needs a \"name\""},
      {"unknown component",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": {"Gizmo": {}}}]}]})",
       "main.json: A/B: Gizmo: unknown component type"},
      {"unknown field", R"({"objects": [{"name": "A", "components": {"Gadget": {"sped": 1}}}]})",
       "main.json: A: Gadget.sped: unknown field"},
      {"wrong type", R"({"objects": [{"name": "A", "components": {"Gadget": {"speed": "fast"}}}]})",
       "main.json: A: Gadget.speed: expected a number, found the string \"fast\""},
      {"fraction for an int",
       R"({"objects": [{"name": "A", "components": {"Gadget": {"count": 1.5}}}]})",
       "main.json: A: Gadget.count: expected a whole number, found the number 1.5"},
      {"huge int", R"({"objects": [{"name": "A", "components": {"Gadget": {"count": 1e12}}}]})",
       "main.json: A: Gadget.count: the number 1000000000000.0 is out of range"},
      {"out of its range",
       R"({"objects": [{"name": "A", "components": {"Gadget": {"percent": -1}}}]})",
       "main.json: A: Gadget.percent: expected 0 to 100, found the number -1"},
      {"breaks a rule of the component",
       R"({"objects": [{"name": "A", "components": {"Gadget": {"list": ["A", "A", "A", "A"]}}}]})",
       "main.json: A: Gadget: a list of at most 3"},
      {"bad enum", R"({"objects": [{"name": "A", "components": {"Gadget": {"mood": "Sad"}}}]})",
       "main.json: A: Gadget.mood: expected one of Calm, Wild, found the string \"Sad\""},
      {"bad color", R"({"objects": [{"name": "A", "components": {"Gadget": {"tint": "#12345"}}}]})",
       "main.json: A: Gadget.tint: expected a color"},
      {"missing path",
       R"({"objects": [{"name": "A", "components": {"Gadget": {"target": "Nowhere"}}}]})",
       "main.json: A: Gadget.target: no object at \"Nowhere\""},
      {"wrong component at path",
       R"({"objects": [{"name": "A", "components": {"Gadget": {"caption": "A"}}}]})",
       "main.json: A: Gadget.caption: A has no component of the field's type"},
      {"bad list element",
       R"({"objects": [{"name": "A", "components": {"Gadget": {"list": ["A", 3]}}}]})",
       "main.json: A: Gadget.list: [1]: expected an object path, found the number 3"},
      {"unknown operation",
       R"({"objects": [{"name": "A", "components": {"Button": {"onClick": {"target": "A", "component": "Gadget", "call": "Poek"}}}}]})",
       "main.json: A: Button.onClick: Gadget has no operation \"Poek\" to bind"},
      {"wrong argument",
       R"({"objects": [{"name": "A", "components": {"Button": {"onClick": {"target": "A", "component": "Gadget", "call": "Pick", "arg": "x"}}}}]})",
       "main.json: A: Button.onClick: Gadget.Pick takes an int, the binding gives the string "
       "\"x\""},
      {"argument the operation refuses",
       R"({"objects": [{"name": "A", "components": {"Gadget": {}, "Button": {"onClick": {"target": "A", "component": "Gadget", "call": "Visit", "arg": "file:///etc/passwd"}}}}]})",
       "main.json: A: Button.onClick: Gadget.Visit: expected an https address, found "
       "\"file:///etc/passwd\""},
      {"target without it",
       R"({"objects": [{"name": "A", "components": {"Button": {"onClick": {"target": "A", "component": "Gadget", "call": "Poke"}}}}]})",
       "main.json: A: Button.onClick: A has no Gadget"},
      {"unknown mesh",
       R"({"objects": [{"name": "A", "components": {"MeshRenderer": {"mesh": "Cone"}}}]})",
       "main.json: A: MeshRenderer.mesh: expected one of Sphere, Box, Cylinder, Torus, Plane, "
       "Quad"},
      {"unknown material",
       R"({"objects": [{"name": "A", "components": {"MeshRenderer": {"material": "gold"}}}]})",
       "main.json: A: MeshRenderer.material: no material named \"gold\""},
      {"unknown clip",
       R"({"objects": [{"name": "A", "components": {"AudioSource": {"clip": "boing"}}}]})",
       "main.json: A: AudioSource.clip: no clip named \"boing\""},
      {"unknown template", R"({"objects": [{"use": "Nope", "name": "A"}]})",
       "main.json: A: no template named \"Nope\""},
      {"unknown parameter",
       R"({"templates": {"T": {"name": "T"}}, "objects": [{"use": "T", "with": {"x": 1}}]})",
       "main.json: T: template T has no parameter \"x\""},
      {"parameter never given",
       R"({"templates": {"T": {"name": "$who"}}, "objects": [{"use": "T"}]})",
       "template T: no parameter \"who\""},
      {"template using itself",
       R"({"templates": {"T": {"use": "T", "name": "T"}}, "objects": [{"use": "T"}]})",
       "objects nest too deep"},
      {"override of a missing child",
       R"({"templates": {"T": {"name": "T"}}, "objects": [{"use": "T", "override": {"Kid": {}}}]})",
       "main.json: T: override: no child \"Kid\""},
      {"missing include", R"({"include": ["missing.json"]})", "missing.json: cannot be read"},
      {"include cycle", R"({"include": ["cycle_a.json"]})",
       "cycle_a.json: include cycle: main.json -> cycle_a.json -> cycle_b.json -> cycle_a.json"},
      {"include from elsewhere", R"({"include": ["/nowhere/main.json"]})",
       "main.json: include: \"/nowhere/main.json\" is not a path inside the scene folder"},
      {"include from above", R"({"include": ["sub/../../main.json"]})",
       "main.json: include: \"sub/../../main.json\" is not a path inside the scene folder"},
      {"include of nothing", R"({"include": [""]})",
       "main.json: include: \"\" is not a path inside the scene folder"},
      {"folder for a file", R"({"include": ["folder.json"]})",
       "folder.json: not a regular file but a directory ("},
      {"prefab not a flag", R"({"objects": [{"name": "A", "prefab": "yes"}]})",
       "main.json: A: prefab: expected true or false, found the string \"yes\""},
      {"prefab below the root",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "prefab": true}]}]})",
       "main.json: A/B: prefab: only a root object can be a prefab"},
  };
  for (const auto& c : cases) {
    // The engine is shared by all the cases, so the count is taken anew for each; a case that left
    // an object behind is then the only one blamed for it.
    const size_t before = engine.objects().size();
    const std::string error = Build(c.text);
    // EXPECT and not ASSERT, so one wrong message does not hide the results of the cases after it.
    EXPECT_NE(error.find(c.error), std::string::npos)
        << c.what << ": got \"" << error << "\", expected it to hold \"" << c.error << "\"";
    EXPECT_EQ(engine.objects().size(), before) << c.what << ": something was left behind";
  }
}

// A scene reads regular files of its folder and nothing else: a device never ends, a pipe
// waits for a writer, a link or a name may lead anywhere. Each is refused before a byte is read,
// whether an include or scenes.json names it, with one error naming the file and why.
TEST_F(SceneFiles, IncludesAndListedScenesAreRegularFilesOfTheSceneFolderOnly) {
  namespace fs = std::filesystem;
  // Lies next to the scratch folder, not in it, so TearDown does not remove it; the last line of
  // the test does.
  const fs::path outside = dir.string() + "-outside.json";
  std::ofstream(outside) << R"({"objects": [{"name": "Stolen"}]})";
  Write("Good.json", R"({"objects": [{"name": "G"}]})");
  // One byte over the limit, 4194305 against 4194304. Blanks are enough, as the size is refused
  // before the content matters.
  Write("Big.json", std::string(engine::SceneDocument::kMaxFileBytes + 1, ' '));
  fs::create_directories(dir / "Folder.json");
  // Nothing ever opens this pipe for writing, so a reader that simply opened it would hang the
  // test instead of failing it.
  ASSERT_EQ(mkfifo((dir / "Fifo.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "Zero.json");
  fs::create_symlink(outside, dir / "Out.json");
  // A relative link is resolved from the folder that holds it, so this reaches the same outside
  // file as Out.json by another spelling.
  fs::create_symlink("../" + outside.filename().string(), dir / "Up.json");
  fs::create_symlink("Good.json", dir / "Alias.json");
  // Errors print the folder with its links resolved, and the temporary folder may itself be
  // reached through a link, so the expected text needs the canonical path.
  const std::string real = fs::canonical(dir).string();
  // Here the message must begin with `error`, as the rfind at position 0 checks. The entries stop
  // at " (" because what follows is not pinned.
  const struct {
    const char* name;  // a scene, read from NAME.json
    std::string error;
  } cases[] = {
      {"Zero", "Zero.json: leads out of " + real + " ("},
      {"Fifo", "Fifo.json: not a regular file but a pipe ("},
      {"Folder", "Folder.json: not a regular file but a directory ("},
      {"Big", "Big.json: larger than 4194304 bytes ("},
      {"Out", "Out.json: leads out of " + real + " ("},
      {"Up", "Up.json: leads out of " + real + " ("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For Zero the pieces join to {"include": ["Zero.json"]}. An include is written with its
    // extension, while scenes.json below lists the bare name.
    const std::string error = Build(R"({"include": [")" + std::string(c.name) + R"(.json"]})");
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    Write("scenes.json", R"({"scenes": ["Good", ")" + std::string(c.name) + R"("]})");
    std::vector<std::string> errors;
    const engine::SceneCatalog catalog = engine::SceneCatalog::ReadAll(dir, errors);
    // ASSERT, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    EXPECT_EQ(catalog.scenes().size(), 1u) << "the good scene is still read";
  }
  // Alias.json links to Good.json in the same folder: it is where a link ends that decides, not
  // that it is a link.
  EXPECT_EQ(Build(R"({"include": ["Alias.json"]})"), "") << "a link inside the folder will do";
  EXPECT_NE(engine.FindPath("G"), nullptr);

  // A listed name is a file of the scene folder, as an include is.
  for (const std::string& name :
       {"../" + outside.stem().string(), outside.string(), std::string("/dev/zero")}) {
    // The first name would reach the existing outside file once ".json" is added, so it is turned
    // down for its path and not for being absent. The error is charged to scenes.json, which holds
    // the bad name, and not to the scene.
    SCOPED_TRACE(name);
    Write("scenes.json", R"({"scenes": ["Good", ")" + name + R"("]})");
    std::vector<std::string> errors;
    (void)engine::SceneCatalog::ReadAll(dir, errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"scenes.json: scene \"" + name +
                                                "\" is not a path inside the scene folder"}));
  }
  // And so is the list itself.
  for (const char* list : {"Zero.json", "Fifo.json", "Out.json"}) {
    SCOPED_TRACE(list);
    // create_symlink throws when the name is taken, so the previous list has to go first. On later
    // rounds that is a link, and remove deletes the link itself, leaving its target in place.
    fs::remove(dir / "scenes.json");
    fs::create_symlink(list, dir / "scenes.json");
    std::vector<std::string> errors;
    (void)engine::SceneCatalog::ReadAll(dir, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("scenes.json: ", 0), 0u) << errors[0];
    // Fifo.json is in the folder and fails for being a pipe; the other two are links that end
    // outside it.
    EXPECT_NE(errors[0].find(list[0] == 'F' ? "but a pipe" : "leads out of"), std::string::npos)
        << errors[0];
  }
  fs::remove(outside);
}

// A build that fails goes on to look for more faults when given a list: two bad fields of one
// component, an unknown type beside it and a dangling reference in another object are all
// reported. The comparison is exact, so the order is pinned as well.
TEST_F(SceneFiles, EveryFaultOfABuildIsCollectedForTheCheck) {
  std::vector<std::string> all;
  EXPECT_NE(Build(R"({"objects": [
    {"name": "A", "components": {"Gadget": {"speed": "x", "count": 2.5}, "Gizmo": {}}},
    {"name": "B", "components": {"Gadget": {"target": "Gone"}}}]})",
                  &all),
            "");
  EXPECT_EQ(all, (std::vector<std::string>{
                     "main.json: A: Gadget.speed: expected a number, found the string \"x\"",
                     "main.json: A: Gadget.count: expected a whole number, found the number 2.5",
                     "main.json: A: Gizmo: unknown component type",
                     "main.json: B: Gadget.target: no object at \"Gone\""}));
}

TEST_F(SceneFiles, TheCatalogChecksEverySceneWithoutRunningAHook) {
  Write("scenes.json", R"({"scenes": ["Good", "Bad"]})");
  Write("Good.json", R"({"objects": [{"name": "G", "components": {"Gadget": {"speed": 2}}}]})");
  Write("Bad.json", R"({"objects": [{"name": "B", "components": {"Gadget": {"count": "no"}}}]})");
  // Load succeeds although Bad.json has a wrong value: it reads and parses the files, and field
  // values are judged only by Check, which needs the registry.
  auto catalog = engine::SceneCatalog::Load(dir);
  ASSERT_TRUE(catalog) << catalog.error();
  EXPECT_EQ(catalog->Check(registry),
            (std::vector<std::string>{
                "Bad.json: B: Gadget.count: expected a whole number, found the string \"no\""}));
  EXPECT_TRUE(engine.objects().empty()) << "the check builds in an engine of its own";

  // Missing has no file, yet the only error is the repeated name and no scene is returned: a fault
  // in the list itself stops the work before scene files are read.
  Write("scenes.json", R"({"scenes": ["Good", "Missing", "Good"]})");
  std::vector<std::string> errors;
  EXPECT_TRUE(engine::SceneCatalog::ReadAll(dir, errors).scenes().empty());
  EXPECT_EQ(errors, (std::vector<std::string>{"scenes.json: scene Good is listed twice"}));
  // A file that cannot be read is one fault; the others are still read, so they can be checked.
  Write("scenes.json", R"({"scenes": ["Good", "Missing", "Bad"]})");
  // Emptied before reuse so that the size checked below counts this call's faults only.
  errors.clear();
  const engine::SceneCatalog some = engine::SceneCatalog::ReadAll(dir, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Missing.json: cannot be read"), std::string::npos) << errors[0];
  // Good and Bad are both read, as Bad.json is well-formed; its wrong count is the single fault
  // Check reports next.
  EXPECT_EQ(some.scenes().size(), 2u);
  EXPECT_EQ(some.Check(registry).size(), 1u);
  // Load is the strict way in: one unreadable scene fails it, where ReadAll returned the other
  // two.
  EXPECT_FALSE(engine::SceneCatalog::Load(dir));
  // The grammar allows 1e999 but a double cannot hold it, so the list is refused as malformed even
  // though its scenes entry is sound.
  Write("scenes.json", R"({"scenes": ["Good"], "n": 1e999})");
  errors.clear();
  (void)engine::SceneCatalog::ReadAll(dir, errors);
  EXPECT_EQ(
      errors,
      (std::vector<std::string>{"scenes.json: malformed JSON: number overflow parsing '1e999'"}));
}

}  // namespace
