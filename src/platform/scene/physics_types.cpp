/*
 * Registers the physics components with the fields scene files may set. Each lambda takes the
 * place of the type's own Reflect and runs once, while the type is being added. The strings are
 * the keys files must use, so renaming one breaks the scenes that write it, while renaming a
 * member does not.
 */
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/platform_types.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<Rigidbody>("Rigidbody", [](TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
  });
  registry.Add<BoxCollider>("BoxCollider", [](TypeBuilder<BoxCollider>& t) {
    // Members of the Collider base are accepted because Field takes a member of T or of a base of
    // T.
    t.Field("isTrigger", &Collider::isTrigger)
        .Field("material", &Collider::material)
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
  });
  registry.Add<SphereCollider>("SphereCollider", [](TypeBuilder<SphereCollider>& t) {
    t.Field("isTrigger", &Collider::isTrigger)
        .Field("material", &Collider::material)
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
  });
}

}  // namespace engine
