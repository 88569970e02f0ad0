/*
 * Declares one registration function per group of engine components and an inline one that runs
 * them all on the same registry, which a forward declaration is enough to pass by reference.
 */
#pragma once

namespace engine {

class ComponentRegistry;

// The engine's own components, under their class names.
void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterUiComponents(ComponentRegistry& registry);
void RegisterPhysicsComponents(ComponentRegistry& registry);
void RegisterAudioComponents(ComponentRegistry& registry);

inline void RegisterPlatformComponents(ComponentRegistry& registry) {
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterAudioComponents(registry);
}

}  // namespace engine
