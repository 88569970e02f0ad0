#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/physics/physics_material.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/field_codec.h"
#include "platform/ui/ui_placement.h"

namespace engine {

// "Box", or {"kind": "Torus", "detail": 48, "thickness": 0.08}; taper and open for cylinders.
RIMSHOT_SCENE_CODEC(std::shared_ptr<const Mesh>);
// "basketball", "backboard", "net", or {"kind": "court", "size": 512, "wood": ..., "apron": ...,
// "paint": ..., "lines": ...}.
RIMSHOT_SCENE_CODEC(std::shared_ptr<const Texture>);
// A name from the file's "materials", or {"color", "texture", "detailTexture", "tiling",
// "detailTiling", "specular", "shininess", "emissive", "transparent", "doubleSided"}.
RIMSHOT_SCENE_CODEC(std::shared_ptr<Material>);
// A clip of the clip library, by name.
RIMSHOT_SCENE_CODEC(std::shared_ptr<const AudioClip>);
// {"bounciness": 0.6, "friction": 0.5}
RIMSHOT_SCENE_CODEC(PhysicsMaterial);
// {"pinned": [ax, ay], "position": [x, y], "size": [w, h]}, {"centered": [x, y], "size": [w, h]},
// {"inset": [left, bottom, right, top]}, "fill", {"topBand": h, "margin": m},
// {"bottomBand": h, "margin": m}.
RIMSHOT_SCENE_CODEC(UiPlacement);

}  // namespace engine
