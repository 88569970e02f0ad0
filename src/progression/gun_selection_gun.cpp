/*
 * Reads numbered ball records from the scriptables folder and turns their colours into textures.
 * Load and CheckAll both read through the one registered record type, so both work from the field
 * list set up in Reflect. TextureOf builds on Load and keeps what it paints, while Present looks
 * only at whether the files exist and reads none of them.
 */
#include "progression/gun_selection_gun.h"

#include <filesystem>
#include <map>

#include "global/constants.h"
#include "platform/render/procedural_textures.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/resource_loader.h"

namespace {

constexpr int kTextureWidth = 512;

std::string Folder() {
  return std::string(Constants::folderPath_Scriptables) +
         std::string(Constants::folderPath_Scriptables_VehicleSelection_Vehicles);
}

// The registry is static because the reference handed out comes from its own lookup. Find is
// dereferenced unchecked since the lambda has just added the same type name.
const engine::ComponentType& RecordType() {
  static const engine::ComponentRegistry registry = [] {
    engine::ComponentRegistry r;
    r.Add<GunSelection_Gun>(GunSelection_Gun::kTypeName);
    return r;
  }();
  return *registry.Find(GunSelection_Gun::kTypeName);
}

}  // namespace

std::string GunSelection_Gun::ResourcePath(int index) {
  return Folder() + std::to_string(index);
}

engine::Result<GunSelection_Gun> GunSelection_Gun::Load(int index) {
  GunSelection_Gun record;
  if (engine::Status s = engine::ResourceLoader::Read(RecordType(), ResourcePath(index), record);
      !s)
    return engine::Fail(s.error());
  return record;
}

std::shared_ptr<const engine::Texture> GunSelection_Gun::TextureOf(int index) {
  static std::map<int, std::shared_ptr<const engine::Texture>> painted;
  // For a new index operator[] inserts an empty pointer, and the reference lets the assignment
  // below fill that same map slot.
  auto& texture = painted[index];
  if (!texture) {
    engine::BallColors colors;
    // A failed load leaves the BallColors defaults in place, and the result is cached like any
    // other, so the record is not tried again in this run.
    if (auto record = Load(index)) {
      colors.leather = record->leather;
      colors.seams = record->seams;
      colors.band = record->band;
      colors.bandWidth = record->bandWidth;
    }
    texture = engine::ProceduralTextures::Basketball(colors, kTextureWidth);
  }
  return texture;
}

std::vector<std::string> GunSelection_Gun::CheckAll() {
  std::vector<std::string> faults;
  for (const std::string& path : engine::ResourceLoader::List(Folder())) {
    GunSelection_Gun record;
    // Faults are collected rather than returned, so one bad file does not hide those listed after
    // it.
    if (engine::Status s = engine::ResourceLoader::Read(RecordType(), path, record); !s)
      faults.push_back(s.error());
  }
  return faults;
}

engine::Status GunSelection_Gun::Present(int count) {
  for (int k = 0; k < count; ++k) {
    const std::string path = ResourcePath(k);
    // ResourcePath carries no extension, so it is added for the file system. With a count of 3 and
    // only files 0 and 2 there, the error names ball 1; a count of 0 passes.
    if (!std::filesystem::is_regular_file(engine::ResourceLoader::Root() / (path + ".json")))
      return engine::Fail("resources/" + path + ".json: no record for ball " + std::to_string(k));
  }
  return {};
}

void GunSelection_Gun::Reflect(engine::TypeBuilder<GunSelection_Gun>& t) {
  t.Field("name", &GunSelection_Gun::name)
      .Field("cost", &GunSelection_Gun::cost, engine::Range<int>{0, 1000000000})
      .Field("Damage", &GunSelection_Gun::Damage)
      .Field("Firerate", &GunSelection_Gun::Firerate)
      .Field("FireRange", &GunSelection_Gun::FireRange)
      .Field("Magzine", &GunSelection_Gun::Magzine)
      .Field("Ammo", &GunSelection_Gun::Ammo)
      .Field("Force", &GunSelection_Gun::Force)
      .Field("leather", &GunSelection_Gun::leather)
      .Field("seams", &GunSelection_Gun::seams)
      .Field("band", &GunSelection_Gun::band)
      .Field("bandWidth", &GunSelection_Gun::bandWidth, engine::Range<float>{0.0f, 1.5f})
      .Check([](const GunSelection_Gun& g) -> engine::Status {
        if (g.name.empty()) return engine::Fail("name: a ball needs a name to show");
        return {};
      });
}
