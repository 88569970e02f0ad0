/*
 * Checks that CheckRequiredServices accepts the engine of a GameWorld and names whatever an
 * emptier engine lacks. A table pairs the name of each service with a function that provides it,
 * so a test can fill a bare engine with all but one. The names and their order have to agree with
 * the text of the error.
 */
#include "global/required_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/game_world.h"

namespace {

// Each required service, and how to provide it from a game world's own.
struct Required {
  std::string name;
  std::function<void(engine::Engine&, GameWorld&)> provide;
};

// Built on the first call and kept, so the loops below can call this again and again for the same
// list.
const std::vector<Required>& EveryRequired() {
  static const std::vector<Required> all{
      {"Screen", [](engine::Engine& e, GameWorld& w) { e.Provide<engine::Screen>(w.screen); }},
      {"Pointer", [](engine::Engine& e, GameWorld& w) { e.Provide<engine::Pointer>(w.pointer); }},
      {"PhysicsWorld",
       [](engine::Engine& e, GameWorld& w) { e.Provide<engine::PhysicsWorld>(w.physics); }},
      {"AudioDevice",
       [](engine::Engine& e, GameWorld& w) { e.Provide<engine::AudioDevice>(*w.audioDevice); }},
      {"ClipLibrary",
       [](engine::Engine& e, GameWorld&) { e.Provide<engine::ClipLibrary>(GameWorld::Clips()); }},
      {"Haptics", [](engine::Engine& e, GameWorld& w) { e.Provide<engine::Haptics>(w.haptics); }},
      {"Analytics",
       [](engine::Engine& e, GameWorld& w) { e.Provide<engine::Analytics>(w.analytics); }},
      {"MobileAds", [](engine::Engine& e, GameWorld& w) { e.Provide<engine::MobileAds>(w.ads); }},
      {"ConsentInformation",
       [](engine::Engine& e, GameWorld& w) { e.Provide<engine::ConsentInformation>(w.consent); }},
  };
  return all;
}

TEST(RequiredServices, TheGameRuntimeProvidesEveryOne) {
  GameWorld world;
  const engine::Status status = CheckRequiredServices(world.engine);
  EXPECT_TRUE(status.ok()) << status.error();
}

TEST(RequiredServices, EachMissingOneIsNamed) {
  // One world lends its services to every round; declared outside the loop, it outlives the
  // engines they are provided to.
  GameWorld world;
  for (size_t left = 0; left < EveryRequired().size(); ++left) {
    engine::Engine engine;
    // With left = 1 the engine gets the other eight services, and the error must read "missing
    // required services: Pointer" with no second name.
    for (size_t i = 0; i < EveryRequired().size(); ++i)
      if (i != left) EveryRequired()[i].provide(engine, world);
    const engine::Status status = CheckRequiredServices(engine);
    ASSERT_FALSE(status.ok()) << EveryRequired()[left].name;
    EXPECT_EQ(status.error(), "missing required services: " + EveryRequired()[left].name);
  }
}

TEST(RequiredServices, AnEngineWithNoneNamesThemAll) {
  engine::Engine engine;
  const engine::Status status = CheckRequiredServices(engine);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error(),
            "missing required services: Screen, Pointer, PhysicsWorld, AudioDevice, ClipLibrary, "
            "Haptics, Analytics, MobileAds, ConsentInformation");
}

}  // namespace
