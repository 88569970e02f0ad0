/*
 * Ties the render components to the names scene data uses for them. RegisterRenderComponents adds
 * each type to the registry under a string name, with a lambda that lists its fields on a
 * TypeBuilder as pairs of a file name and a pointer to a member. Reading then goes through that
 * list: {"Camera": {"nearClip": 0.5}} finds the field "nearClip" and writes 0.5 into
 * Camera::nearClip. The component headers are included in full because a pointer to a member needs
 * the complete class.
 */
#include "platform/render/ambient_light.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/platform_types.h"

namespace engine {

// The strings are the file format and stand apart from the C++ names: renaming a member needs no
// change to the data, while changing a string makes existing files name an unknown field.
void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Add<Camera>("Camera", [](TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("keepWidthBelowAspect", &Camera::keepWidthBelowAspect)
        .Field("lensShiftY", &Camera::lensShiftY)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("clearColor", &Camera::clearColor)
        .Field("pixelRect", &Camera::pixelRect);
  });
  registry.Add<DirectionalLight>("DirectionalLight", [](TypeBuilder<DirectionalLight>& t) {
    t.Field("color", &DirectionalLight::color)
        .Field("intensity", &DirectionalLight::intensity)
        .Field("castShadows", &DirectionalLight::castShadows);
  });
  registry.Add<AmbientLight>("AmbientLight", [](TypeBuilder<AmbientLight>& t) {
    t.Field("sky", &AmbientLight::sky).Field("ground", &AmbientLight::ground);
  });
  registry.Add<MeshRenderer>("MeshRenderer", [](TypeBuilder<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material)
        .Field("castShadows", &MeshRenderer::castShadows);
  });
  registry.Add<Animator>("Animator", [](TypeBuilder<Animator>& t) {
    t.Field("period", &Animator::period)
        .Field("phase", &Animator::phase)
        .Field("positionOffset", &Animator::positionOffset)
        .Field("rotationDegrees", &Animator::rotationDegrees)
        .Field("scaleOffset", &Animator::scaleOffset)
        .Field("unscaledTime", &Animator::unscaledTime);
  });
  // The two Enum fields list each value a file may name, so a new ParticleBlend or ParticleShape
  // value needs its own pair here before data can select it by name.
  registry.Add<ParticleSystem>("ParticleSystem", [](TypeBuilder<ParticleSystem>& t) {
    t.Field("burstCount", &ParticleSystem::burstCount)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("spread", &ParticleSystem::spread)
        .Field("color", &ParticleSystem::color)
        .Field("palette", &ParticleSystem::palette)
        .Field("size", &ParticleSystem::size)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Enum("blend", &ParticleSystem::blend,
              {{"Additive", ParticleBlend::Additive}, {"Alpha", ParticleBlend::Alpha}})
        .Enum("shape", &ParticleSystem::shape,
              {{"Glow", ParticleShape::Glow},
               {"Star", ParticleShape::Star},
               {"Confetti", ParticleShape::Confetti}})
        .Field("playOnEnable", &ParticleSystem::playOnEnable);
  });
}

}  // namespace engine
