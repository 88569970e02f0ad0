/*
 * Asks the engine for one service type after another and gathers the names of those it lacks into
 * one string, so a single failure reports them together.
 */
#include "global/required_services.h"

#include <string>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_library.h"
#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_world.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/haptics.h"
#include "platform/sdk/mobile_ads.h"

namespace {

template <class T>
void Need(const engine::Engine& engine, const char* name, std::string& missing) {
  if (engine.Service<T>()) return;
  // The separator goes in only ahead of a second or later name: with Screen and Haptics absent the
  // text reads "Screen, Haptics", with no stray comma.
  if (!missing.empty()) missing += ", ";
  missing += name;
}

}  // namespace

engine::Status CheckRequiredServices(const engine::Engine& engine) {
  std::string missing;
  Need<engine::Screen>(engine, "Screen", missing);
  Need<engine::Pointer>(engine, "Pointer", missing);
  Need<engine::PhysicsWorld>(engine, "PhysicsWorld", missing);
  Need<engine::AudioDevice>(engine, "AudioDevice", missing);
  Need<engine::ClipLibrary>(engine, "ClipLibrary", missing);
  Need<engine::Haptics>(engine, "Haptics", missing);
  Need<engine::Analytics>(engine, "Analytics", missing);
  Need<engine::MobileAds>(engine, "MobileAds", missing);
  Need<engine::ConsentInformation>(engine, "ConsentInformation", missing);
  // An empty list means nothing was absent, and the default-made Status is returned.
  if (missing.empty()) return {};
  return engine::Fail("missing required services: " + missing);
}
