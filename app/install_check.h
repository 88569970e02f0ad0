#pragma once

#include <optional>
#include <string>

#include "platform/scene/scene_catalog.h"

namespace app {

// What a start finds of the installed files: the scenes, the ad configuration and the web
// addresses, each checked in full, every fault a line of `faults`.
struct InstallCheck {
  std::optional<engine::SceneCatalog> scenes;
  bool adsSound = false;
  bool webSound = false;
  std::string faults;
  bool sound() const { return scenes && adsSound && webSound; }
};

InstallCheck CheckInstall();

}  // namespace app
