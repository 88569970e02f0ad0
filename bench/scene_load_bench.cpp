// Scene files: reading one (parse, includes, templates), building its objects, and checking
// every scene as a start-up does.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/scene_assets.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_catalog.h"
#include "platform/scene/scene_document.h"
#include "scenes/component_types.h"

namespace {

engine::SceneDocument Read(const char* file) {
  auto document = engine::SceneDocument::Load(engine::ScenesDir(), file);
  if (!document) throw std::runtime_error(document.error());
  return *document;
}

void BM_ReadSceneFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Read("GamePlay2.json"));
}
BENCHMARK(BM_ReadSceneFile)->Unit(benchmark::kMillisecond);

// From the file to every object with its fields set, as a load does before activation. The
// painted textures are made once a run, so they are warm here as in every load but the first.
void BM_LoadSceneFromFile(benchmark::State& state) {
  const engine::ComponentRegistry registry = scenes::MakeComponentRegistry();
  engine::MeshCache meshes;
  engine::TextureCache textures;
  engine::SceneAssets assets(meshes, textures, nullptr);
  engine::Engine engine;
  auto build = [&] {
    const engine::SceneDocument document = Read("GamePlay2.json");
    if (!engine.AddObjects(
            [&](engine::Engine& e) { return engine::BuildScene(e, document, registry, assets); },
            false))
      throw std::runtime_error("GamePlay2 did not build");
  };
  build();
  size_t objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<engine::GameObject*> roots;
    for (const auto& o : engine.objects())
      if (!o->parent()) roots.push_back(o.get());
    for (engine::GameObject* root : roots) engine.Destroy(*root);
    state.ResumeTiming();
    build();
    objects = engine.objects().size();
  }
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadSceneFromFile)->Unit(benchmark::kMillisecond);

void BM_CheckEveryScene(benchmark::State& state) {
  const engine::ComponentRegistry registry = scenes::MakeComponentRegistry();
  for (auto _ : state) {
    auto catalog = engine::SceneCatalog::Load(engine::ScenesDir());
    if (!catalog || !catalog->Check(registry).empty()) throw std::runtime_error("bad scenes");
  }
}
BENCHMARK(BM_CheckEveryScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
