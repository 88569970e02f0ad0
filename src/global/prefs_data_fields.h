#pragma once

#include "global/prefs_data.h"
#include "platform/scene/field_codec.h"

namespace engine {

// The record in a scene file: an object whose members are the record's fields by name (bool
// arrays as arrays of true and false, date-times as "MM/dd/yyyy HH:mm:ss" text); fields it
// leaves out keep their defaults, and an unknown member is refused.
template <>
struct FieldCodec<Prefs_Data> {
  static Status Read(const SceneValue& value, Prefs_Data& out, SceneReader& reader);
};

}  // namespace engine
