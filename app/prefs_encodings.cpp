/*
 * Converts between what a person types or reads and the text the store holds, one branch per kind
 * in each direction. Encoding checks each element before handing the list on; decoding leaves the
 * checking to the game's own decoders and reports their faults. An unknown kind fails in both
 * directions.
 */
#include "app/prefs_encodings.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "global/array_encoding.h"
#include "platform/device/date_time.h"

namespace app {

namespace {

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;  // an empty array
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // For "1,-1" this takes "1", then "-1" from index 2 to the end. Empty parts are kept, so
    // "1,,2" and "1," each yield one, which the callers refuse.
    parts.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

bool IsEncodedKind(const std::string& kind) {
  // Has to agree with the branches of EncodeForStore and DecodeFromStore; a new kind goes in all
  // three.
  return kind == "bools" || kind == "ints" || kind == "datetime";
}

engine::Result<std::string> EncodeForStore(const std::string& kind, const std::string& text) {
  if (kind == "bools") {
    std::vector<bool> values;
    for (const std::string& part : SplitCommas(text)) {
      if (part != "true" && part != "false")
        return engine::Fail("not a list of true and false: " + text);
      values.push_back(part == "true");
    }
    return ArrayEncoding::EncodeBoolArray(values);
  }
  if (kind == "ints") {
    std::vector<int32_t> values;
    for (const std::string& part : SplitCommas(text)) {
      int32_t value = 0;
      const char* end = part.data() + part.size();
      auto [ptr, ec] = std::from_chars(part.data(), end, value);
      if (part.empty() || ec != std::errc() || ptr != end)
        return engine::Fail("not a list of 32-bit integers: " + text);
      values.push_back(value);
    }
    return ArrayEncoding::EncodeIntArray(values);
  }
  if (kind == "datetime") {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char rest = 0;
    // The trailing %c catches leftovers: a seventh conversion makes the result 7, not 6. The
    // length test is there because %2d also takes a single digit: "2026-1-23 08:00:00" has 18
    // characters and is refused.
    if (text.size() == 19 && std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h,
                                         &mi, &s, &rest) == 6) {
      if (auto when = engine::DateTime::FromCivil(y, mo, d, h, mi, s)) return when->ToString();
    }
    return engine::Fail("not a date-time of the form YYYY-MM-DD HH:MM:SS: " + text);
  }
  return engine::Fail("unknown encoding \"" + kind + "\" (bools, ints or datetime)");
}

engine::Result<std::string> DecodeFromStore(const std::string& kind, const std::string& key,
                                            const std::string& stored) {
  std::string shown;
  if (kind == "bools") {
    auto values = ArrayEncoding::DecodeBoolArray(key, stored);
    if (!values) return engine::Fail(values.error());
    for (bool v : *values) {
      // Spaces separate the output while input needs commas, so a shown list of two or more cannot
      // be fed back as it stands. An empty array shows as an empty text.
      if (!shown.empty()) shown += ' ';
      shown += v ? "true" : "false";
    }
    return shown;
  }
  if (kind == "ints") {
    auto values = ArrayEncoding::DecodeIntArray(key, stored);
    if (!values) return engine::Fail(values.error());
    for (int32_t v : *values) {
      if (!shown.empty()) shown += ' ';
      shown += std::to_string(v);
    }
    return shown;
  }
  if (kind == "datetime") {
    const auto when = engine::DateTime::Parse(stored);
    if (!when)
      return engine::Fail(key + ": \"" + stored +
                          "\" is not a date-time of the form MM/dd/yyyy HH:mm:ss");
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", when->year(), when->month(),
                  when->day(), when->hour(), when->minute(), when->second());
    return std::string(text);
  }
  return engine::Fail("unknown encoding \"" + kind + "\" (bools, ints or datetime)");
}

}  // namespace app
