/*
 * Turns JSON scene values into plain field types: flags, numbers, strings, vectors and colours.
 * Each Read checks the kind of value first and returns a Fail that describes what was found. The
 * vector and colour codecs share ReadFloats, which takes each element through ReadFloat, so the
 * range rule for a lone float holds there too.
 */
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/scene/field_codec.h"

namespace engine {

namespace {

// JSON numbers arrive as doubles. NaN, infinities and magnitudes beyond float are refused before
// the cast, and `out` is untouched on failure.
Status ReadFloat(const SceneValue& value, float& out) {
  if (!value.isNumber()) return Fail("expected a number, found " + value.Describe());
  const double d = value.number();
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
    return Fail("the number " + std::to_string(d) + " is out of range");
  out = static_cast<float>(d);
  return {};
}

// `out` points at the first of N consecutive floats, such as a vector's x. A bad element stops the
// read with the earlier ones already written.
template <int N>
Status ReadFloats(const SceneValue& value, float* out) {
  if (!value.isArray() || value.size() != N)
    return Fail("expected an array of " + std::to_string(N) + " numbers, found " +
                value.Describe());
  for (int i = 0; i < N; ++i)
    if (Status s = ReadFloat(value[static_cast<size_t>(i)], out[i]); !s) return s;
  return {};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Default stream formatting: 12.0 gives "12", and longer values are rounded to six significant
// digits.
std::string NumberText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

Status FieldCodec<bool>::Read(const SceneValue& value, bool& out, SceneReader&) {
  if (!value.isBool()) return Fail("expected true or false, found " + value.Describe());
  out = value.boolean();
  return {};
}

Status FieldCodec<int>::Read(const SceneValue& value, int& out, SceneReader&) {
  if (!value.isInteger()) return Fail("expected a whole number, found " + value.Describe());
  const double d = value.number();
  // Checked before the cast, since converting an out-of-range double to int is undefined. A double
  // holds each int limit exactly.
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
    return Fail(value.Describe() + " is out of range");
  out = static_cast<int>(d);
  return {};
}

Status FieldCodec<float>::Read(const SceneValue& value, float& out, SceneReader&) {
  return ReadFloat(value, out);
}

Status FieldCodec<std::string>::Read(const SceneValue& value, std::string& out, SceneReader&) {
  if (!value.isString()) return Fail("expected a string, found " + value.Describe());
  out = value.string();
  return {};
}

Status FieldCodec<glm::vec2>::Read(const SceneValue& value, glm::vec2& out, SceneReader&) {
  return ReadFloats<2>(value, &out.x);
}

Status FieldCodec<glm::vec3>::Read(const SceneValue& value, glm::vec3& out, SceneReader&) {
  return ReadFloats<3>(value, &out.x);
}

Status FieldCodec<glm::vec4>::Read(const SceneValue& value, glm::vec4& out, SceneReader&) {
  if (value.isString()) {
    const std::string& s = value.string();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {0, 0, 0, 1};
      bool ok = true;
      // Each step reads two digits after the '#': "#ff8000" gives 255, 128 and 0, so 1, about
      // 0.502 and 0, and alpha keeps its 1.
      for (size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = s.size() > i + 2 ? HexDigit(s[i + 2]) : -1;
        ok = ok && hi >= 0 && lo >= 0;
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        out = {c[0], c[1], c[2], c[3]};
        return {};
      }
    }
    return Fail("expected a color \"#rrggbb\" or \"#rrggbbaa\", found " + value.Describe());
  }
  if (value.isArray() && value.size() == 3) {
    out.w = 1;
    return ReadFloats<3>(value, &out.x);
  }
  return ReadFloats<4>(value, &out.x);
}

}  // namespace engine
