#pragma once

#include <string>
#include <utility>

#include "platform/scene/component_registry.h"
#include "platform/sdk/ad_position.h"

// A banner position field, written by name in scene files ("Bottom").
template <class T, class Owner>
void BannerPositionField(engine::TypeBuilder<T>& t, std::string name,
                         engine::AdPosition Owner::*member) {
  using engine::AdPosition;
  t.Enum(std::move(name), member,
         {{"Top", AdPosition::Top},
          {"Bottom", AdPosition::Bottom},
          {"TopLeft", AdPosition::TopLeft},
          {"Center", AdPosition::Center}});
}
