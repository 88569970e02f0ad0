// What a run makes of its assets: a headless run, which draws nothing and plays into a silent
// device, synthesises no clip and paints no texture; a windowed run paints a scene's textures
// ahead, off the frame that first draws them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "global/pref_keys.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_world.h"

namespace {

std::set<const engine::Texture*> SceneTextures(const engine::Engine& engine) {
  std::set<const engine::Texture*> textures;
  for (const auto& object : engine.objects()) {
    for (size_t i = 0; i < object->componentCount(); ++i) {
      const auto* r = dynamic_cast<const engine::MeshRenderer*>(&object->component(i));
      if (!r || !r->material) continue;
      for (const auto& t : {r->material->mainTexture, r->material->detailTexture})
        if (t) textures.insert(t.get());
    }
  }
  return textures;
}

TEST(AssetMaking, AHeadlessRunMakesNoClipAndPaintsNoTexture) {
  TestStore store;
  engine::ClipLibrary clips;
  scenes::GameRuntime runtime(std::make_unique<engine::SilentAudioDevice>(), clips,
                              GameWorld::Scenes());
  const auto& audio = static_cast<const engine::SilentAudioDevice&>(*runtime.audioDevice);
  size_t textures = 0;
  for (const char* scene : {"Splash", "MainMenu", "GamePlay2"}) {
    SCOPED_TRACE(scene);
    runtime.engine.LoadScene(scene);
    for (int i = 0; i < 180; ++i) runtime.Step(GameWorld::kFrame);
    for (const engine::Texture* t : SceneTextures(runtime.engine)) {
      EXPECT_FALSE(t->painted());
      ++textures;
    }
  }
  // The run did show textured things and play sounds: there was something to leave unmade.
  EXPECT_GT(textures, 0u);
  EXPECT_GT(audio.events().total(), 0u);
  for (const std::string& name : clips.names()) EXPECT_FALSE(clips.Get(name)->made()) << name;
}

TEST(AssetMaking, AWindowedRunPaintsASceneTexturesAheadOfItsFirstFrame) {
  TestStore store;
  engine::ClipLibrary clips;
  engine::DeviceSettings windowed;
  windowed.windowed = true;
  scenes::GameRuntime runtime(std::make_unique<engine::SilentAudioDevice>(), clips,
                              GameWorld::Scenes(), windowed);
  runtime.engine.LoadScene("GamePlay2");
  const std::set<const engine::Texture*> textures = SceneTextures(runtime.engine);
  ASSERT_FALSE(textures.empty());
  // Nothing reads them here: only the painting started as the scene was read makes them.
  auto allPainted = [&] {
    for (const engine::Texture* t : textures)
      if (!t->painted()) return false;
    return true;
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!allPainted() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(allPainted());
}

TEST(AssetMaking, TheLoadingScenePaintsTheNextSceneTexturesBeforeItIsApplied) {
  TestStore store;
  engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  engine::ClipLibrary clips;
  engine::DeviceSettings windowed;
  windowed.windowed = true;
  scenes::GameRuntime runtime(std::make_unique<engine::SilentAudioDevice>(), clips,
                              GameWorld::Scenes(), windowed);
  runtime.engine.LoadScene("Loading");
  // The loading bar holds the gameplay scene back for a few seconds; frames go on meanwhile.
  int frames = 0;
  for (; frames < 60 * 10 && runtime.engine.currentSceneName() != "GamePlay2"; ++frames) {
    runtime.Step(GameWorld::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(runtime.engine.currentSceneName(), "GamePlay2");
  EXPECT_GT(frames, 60);
  // Painting a floor takes far longer than the frame that built the scene: painted now, it
  // was painted ahead.
  const std::set<const engine::Texture*> textures = SceneTextures(runtime.engine);
  ASSERT_FALSE(textures.empty());
  for (const engine::Texture* t : textures) EXPECT_TRUE(t->painted()) << t->width();
}

}  // namespace
