/*
 * Switches on the setting whose index equals the saved number and the others off; a number outside
 * the list leaves them all off.
 */
#include "gameplay/environment_manager.h"

#include "global/constants.h"
#include "platform/scene/component_registry.h"

void EnvironmentManager::OnStart() {
  const int e = Constants::Getprefs(Constants::lastselectedEnv);
  for (size_t k = 0; k < Environments.size(); ++k)
    if (Environments[k]) Environments[k]->SetActive(static_cast<int>(k) == e);
}

void EnvironmentManager::Reflect(engine::TypeBuilder<EnvironmentManager>& t) {
  t.Field("Environments", &EnvironmentManager::Environments);
}
