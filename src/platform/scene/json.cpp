/*
 * Parses text with nlohmann's callback parser and turns its exceptions into failed Results.
 */
#include "platform/scene/json.h"

namespace engine {

namespace {

constexpr int kMaxDepth = 64;

struct TooDeep {};

}  // namespace

Result<Json> ParseJson(const std::string& text, const std::string& file) {
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      // Throwing from the callback stops the parse at once; the handler below catches it.
      if (depth > kMaxDepth) throw TooDeep{};
      return true;
    });
  } catch (const Json::exception& e) {  // also a number too large for any type
    std::string what = e.what();
    // Drops the library's bracketed exception id from the front of the message.
    if (const size_t cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
    return Fail(file + ": malformed JSON: " + what);
  } catch (const TooDeep&) {
    return Fail(file + ": nests deeper than " + std::to_string(kMaxDepth) + " levels");
  }
}

}  // namespace engine
