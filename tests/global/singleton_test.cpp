/*
 * Tests a singleton component through a small class that counts its creations. Instance() is
 * expected to return a component already in the scene, else to make an object named by
 * kObjectName, and a second component must give way to the first.
 */
#include <gtest/gtest.h>

#include "global/generic_singleton_class.h"

namespace {

class Director : public GenericSingletonClass<Director> {
 public:
  static constexpr const char* kObjectName = "Director";
  // Static, so it carries over from test to test: compare it with a value read beforehand, not
  // with a fixed number.
  static inline int creations = 0;
  void OnCreate() override {
    GenericSingletonClass::OnCreate();
    ++creations;
  }
};

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

TEST(Singleton, InstanceFindsTheSceneOneOrMakesANamedObject) {
  engine::Engine engine;
  engine::GameObject& holder = engine.CreateObject("Holder");
  holder.SetActive(false);
  Director& inScene = holder.AddComponent<Director>();
  holder.SetActive(true);
  EXPECT_EQ(&Director::Instance(), &inScene);

  engine.Destroy(holder);
  EXPECT_FALSE(Director::HasInstance()) << "a destroyed instance reads as empty";
  Director& made = Director::Instance();
  EXPECT_EQ(made.gameObject().name(), "Director");
  EXPECT_EQ(&Director::Instance(), &made);
}

TEST(Singleton, ANewcomerDestroysItsOwnObjectButStillRunsItsOwnCreationSteps) {
  engine::Engine engine;
  Director& first = engine.CreateObject("First").AddComponent<Director>();
  engine::GameObject& second = engine.CreateObject("Second");
  // Reads as false once the object is gone, whereas the plain reference must not be used after
  // that.
  engine::Ref<engine::GameObject> secondRef(second);
  const int before = Director::creations;
  second.AddComponent<Director>();
  EXPECT_EQ(Director::creations, before + 1);
  EXPECT_EQ(&Director::Instance(), &first);
  EXPECT_FALSE(secondRef);  // destroyed at once outside a frame
  engine.Step(kFrame);
  EXPECT_EQ(&Director::Instance(), &first);
}
