/*
 * Turns scene values into meshes, textures, materials, clips, physics materials and UI placements.
 * The object forms go through MemberReader: Read is chained once per permitted key, then Done
 * reports the first bad value or a key that was not asked for. Meshes, textures and clips are
 * obtained from the reader's assets after the description has been checked, while an inline
 * material is built here. Failures travel up as Status texts prefixed with the key they concern.
 */
#include "platform/scene/asset_codecs.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

#include "platform/scene/scene_assets.h"

namespace engine {

namespace {

// Reads the members of an object into named slots, refusing any other member.
class MemberReader {
 public:
  MemberReader(const SceneValue& object, SceneReader& reader) : object_(object), reader_(reader) {}
  template <class V>
  MemberReader& Read(const char* key, V& out) {
    // After a failure nothing more is looked up, so the first error is the one reported. An absent
    // key leaves out as it was, which is how defaults set by the caller survive.
    if (const std::optional<SceneValue> value = status_ ? object_.find(key) : std::nullopt) {
      if (Status s = FieldCodec<V>::Read(*value, out, reader_); !s)
        status_ = Fail(std::string(key) + ": " + s.error());
    }
    // The longest chain here, for materials, uses 10 of the 12 slots. The assert vanishes in
    // builds with NDEBUG, so known_ must grow along with any chain that would pass 12.
    assert(count_ < known_.size() && "more keys than MemberReader holds");
    // Recorded whether or not the object has the key, since Done needs the permitted names. Only a
    // view is stored, so key must outlive the reader, as string literals do.
    known_[count_++] = key;
    return *this;
  }
  // Success, or the first bad or unknown member.
  Status Done() const;

 private:
  // Held by reference: the value must outlive this reader.
  const SceneValue& object_;
  SceneReader& reader_;
  // Read for every material and mesh of every load: no allocation.
  std::array<std::string_view, 12> known_;
  size_t count_ = 0;
  Status status_;
};

Status MemberReader::Done() const {
  // A member that failed to read takes precedence over an unknown key.
  if (!status_) return status_;
  if (!object_.isObject()) return Fail("expected an object, found " + object_.Describe());
  for (size_t i = 0; i < object_.size(); ++i) {
    const std::string_view key = object_.keyAt(i);
    if (std::find(known_.begin(), known_.begin() + count_, key) == known_.begin() + count_)
      return Fail("unknown key \"" + std::string(key) + "\"");
  }
  return {};
}

// Callers spell out E, as it cannot be deduced from a nested braced list.
template <class E>
Status ByName(const SceneValue& value, std::initializer_list<std::pair<const char*, E>> names,
              E& out) {
  return ReadByName(value, names, out);
}

Status MeshKindOf(const SceneValue& value, MeshKind& out) {
  return ByName<MeshKind>(value,
                          {{"Sphere", MeshKind::Sphere},
                           {"Box", MeshKind::Box},
                           {"Cylinder", MeshKind::Cylinder},
                           {"Torus", MeshKind::Torus},
                           {"Plane", MeshKind::Plane},
                           {"Quad", MeshKind::Quad}},
                          out);
}

}  // namespace

Status FieldCodec<std::shared_ptr<const Mesh>>::Read(const SceneValue& value,
                                                     std::shared_ptr<const Mesh>& out,
                                                     SceneReader& reader) {
  MeshShape shape;
  if (value.isString()) {
    if (Status s = MeshKindOf(value, shape.kind); !s) return s;
  } else {
    if (value.isObject()) {
      if (Status s = MeshKindOf(value.member("kind"), shape.kind); !s)
        return Fail("kind: " + s.error());
    }
    MemberReader members(value, reader);
    // The kind was read above; this second read goes to a throwaway string only to register the
    // key, or Done would refuse it as unknown.
    std::string ignoredKind;
    members.Read("kind", ignoredKind)
        .Read("detail", shape.detail)
        .Read("thickness", shape.thickness)
        .Read("taper", shape.taper)
        .Read("open", shape.open);
    if (Status s = members.Done(); !s) return s;
    // Both ends are allowed: 256 passes, 257 fails. Checked after Done, so a detail of the wrong
    // type is reported as that and not as out of range.
    if (shape.detail < 0 || shape.detail > 256) return Fail("detail must lie in 0..256");
  }
  // Reached only when the whole description is good; on failure out is left untouched.
  out = reader.assets().MeshFor(shape);
  return {};
}

Status FieldCodec<std::shared_ptr<const Texture>>::Read(const SceneValue& value,
                                                        std::shared_ptr<const Texture>& out,
                                                        SceneReader& reader) {
  TextureRecipe wanted;
  // Both forms meet here: a bare string is itself the kind, an object carries it as a member.
  const SceneValue kind = value.isObject() ? value.member("kind") : value;
  if (Status s = ByName<TextureRecipe::Kind>(kind,
                                             {{"basketball", TextureRecipe::Kind::Basketball},
                                              {"backboard", TextureRecipe::Kind::Backboard},
                                              {"net", TextureRecipe::Kind::Net},
                                              {"court", TextureRecipe::Kind::Court}},
                                             wanted.kind);
      !s)
    return value.isObject() ? Fail("kind: " + s.error()) : s;
  if (value.isObject()) {
    MemberReader members(value, reader);
    std::string ignoredKind;
    members.Read("kind", ignoredKind).Read("size", wanted.size);
    // Colours are registered for a court alone, so {"kind": "net", "wood": ...} fails with unknown
    // key "wood". This needs wanted.kind, which is why the kind is read before the other members.
    if (wanted.kind == TextureRecipe::Kind::Court) {
      members.Read("wood", wanted.court.wood)
          .Read("apron", wanted.court.apron)
          .Read("paint", wanted.court.paint)
          .Read("lines", wanted.court.lines);
    }
    if (Status s = members.Done(); !s) return s;
    if (wanted.size < 0 || wanted.size > 4096) return Fail("size must lie in 0..4096");
  }
  out = reader.assets().TextureFor(wanted);
  return {};
}

Status FieldCodec<std::shared_ptr<Material>>::Read(const SceneValue& value,
                                                   std::shared_ptr<Material>& out,
                                                   SceneReader& reader) {
  if (value.isString()) {
    // The pointer comes from the reader's named materials; an unknown name gives null and is
    // reported, so a null material is not passed on.
    out = reader.NamedMaterial(value.string());
    if (!out) return Fail("no material named \"" + value.string() + "\"");
    return {};
  }
  // Each inline object makes a Material of its own. It is filled through a local pointer and
  // handed to out only after Done succeeds.
  auto m = std::make_shared<Material>();
  MemberReader members(value, reader);
  members.Read("color", m->baseColor)
      .Read("texture", m->mainTexture)
      .Read("detailTexture", m->detailTexture)
      .Read("tiling", m->tiling)
      .Read("detailTiling", m->detailTiling)
      .Read("specular", m->specular)
      .Read("shininess", m->shininess)
      .Read("emissive", m->emissive)
      .Read("transparent", m->transparent)
      .Read("doubleSided", m->doubleSided);
  if (Status s = members.Done(); !s) return s;
  out = std::move(m);
  return {};
}

Status FieldCodec<std::shared_ptr<const AudioClip>>::Read(const SceneValue& value,
                                                          std::shared_ptr<const AudioClip>& out,
                                                          SceneReader& reader) {
  if (!value.isString()) return Fail("expected a clip name, found " + value.Describe());
  auto clip = reader.assets().ClipFor(value.string());
  if (!clip) return Fail(clip.error());
  out = *clip;
  return {};
}

Status FieldCodec<PhysicsMaterial>::Read(const SceneValue& value, PhysicsMaterial& out,
                                         SceneReader& reader) {
  MemberReader members(value, reader);
  // Reads straight into out, so a member left out keeps the value the caller had there.
  members.Read("bounciness", out.bounciness).Read("friction", out.friction);
  return members.Done();
}

Status FieldCodec<UiPlacement>::Read(const SceneValue& value, UiPlacement& out,
                                     SceneReader& reader) {
  if (value.isString() && value.string() == "fill") {
    out = UiPlacement::Fill();
    return {};
  }
  if (!value.isObject()) return Fail("expected a placement, found " + value.Describe());
  MemberReader members(value, reader);
  glm::vec2 anchor{0.5f}, position{0.0f}, size{100.0f};
  glm::vec4 inset{0.0f};
  float band = 0, margin = 0;
  // Read before the form is chosen because the factories below take these values; a form that
  // lacks one gets the default above.
  members.Read("position", position).Read("size", size).Read("margin", margin);
  // The first form found wins, and only its key is registered. Given both "pinned" and "inset",
  // the pinned branch runs and Done then refuses "inset" as unknown, so two forms cannot be mixed.
  if (value.has("pinned")) {
    members.Read("pinned", anchor);
    out = UiPlacement::Pinned(anchor, position, size);
  } else if (value.has("centered")) {
    // The centre offset reuses position, replacing a "position" member read above.
    members.Read("centered", position);
    out = UiPlacement::Centered(position, size);
  } else if (value.has("inset")) {
    members.Read("inset", inset);
    out = UiPlacement::Inset(inset.x, inset.y, inset.z, inset.w);
  } else if (value.has("topBand")) {
    members.Read("topBand", band);
    out = UiPlacement::TopBand(band, margin);
  } else if (value.has("bottomBand")) {
    members.Read("bottomBand", band);
    out = UiPlacement::BottomBand(band, margin);
  } else {
    return Fail("a placement needs pinned, centered, inset, topBand or bottomBand");
  }
  // Bad values in the branches above surface here, since the chained reads only store their
  // status.
  return members.Done();
}

}  // namespace engine
