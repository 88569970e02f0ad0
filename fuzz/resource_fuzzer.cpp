// A ball record as the game reads it at resource path "ScriptableObj/Guns/" + k: any text gets
// either a record that keeps the record's rules or a fault that names the file.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/resource_loader.h"
#include "progression/gun_selection_gun.h"
#include "scenes/component_types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::ComponentRegistry registry = scenes::MakeComponentRegistry();
  static const engine::ComponentType& type = *registry.Find(GunSelection_Gun::kTypeName);
  const std::string text(reinterpret_cast<const char*>(data), size);
  GunSelection_Gun record;
  const engine::Status read = engine::ResourceLoader::Parse(type, text, "fuzz.json", record);
  if (!read) {
    FuzzCheck(read.error().find("fuzz.json") != std::string::npos, "a fault names the file");
    return 0;
  }
  FuzzCheck(!record.name.empty(), "a record that reads has a name");
  FuzzCheck(record.cost >= 0, "a record that reads has a price of 0 or more");
  FuzzCheck(record.bandWidth >= 0 && record.bandWidth <= 1.5f, "the band stays on the ball");
  return 0;
}
