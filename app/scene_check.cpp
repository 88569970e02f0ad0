#include "app/scene_check.h"

#include <iostream>

#include "scenes/component_types.h"

namespace app {

std::optional<engine::SceneCatalog> LoadCheckedScenes(std::ostream& errors) {
  std::vector<std::string> faults;
  auto catalog = engine::SceneCatalog::Load(engine::ScenesDir(), &faults);
  if (catalog) faults = catalog->Check(scenes::MakeComponentRegistry());
  for (const std::string& f : faults) errors << "rimshot: " << f << "\n";
  if (!catalog || !faults.empty()) return std::nullopt;
  return std::move(*catalog);
}

int RunCheckCommand() {
  auto catalog = LoadCheckedScenes(std::cerr);
  if (!catalog) return 2;
  std::cout << "rimshot check: " << catalog->scenes().size() << " scenes in "
            << catalog->dir().string() << " are sound\n";
  return 0;
}

}  // namespace app
