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

// Reads the members of an object into named slots, refusing any other member.
class MemberReader {
 public:
  MemberReader(const SceneValue& object, SceneReader& reader) : object_(object), reader_(reader) {}
  template <class V>
  MemberReader& Read(const char* key, V& out) {
    if (status_ && object_.has(key)) {
      if (Status s = FieldCodec<V>::Read(object_.member(key), out, reader_); !s)
        status_ = Fail(std::string(key) + ": " + s.error());
    }
    known_.push_back(key);
    return *this;
  }
  // Success, or the first bad or unknown member.
  Status Done() const;

 private:
  const SceneValue& object_;
  SceneReader& reader_;
  std::vector<std::string> known_;
  Status status_;
};

}  // namespace engine
