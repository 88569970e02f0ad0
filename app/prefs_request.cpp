/*
 * Turns the words after `prefs` into a checked request, or into the first complaint met. One pass
 * takes the options out wherever they stand and collects the other words in order: action, key,
 * type, value. The action then decides how many words there must be, and for a set the key and
 * value are checked too, the value by the type named before it. The store itself is not touched
 * here.
 */
#include "app/prefs_request.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/prefs_encodings.h"
#include "platform/core/number_text.h"

namespace app {

const char* const kPrefsUsage =
    "usage: rimshot prefs list | get KEY [--as bools|ints|datetime] | set KEY "
    "int|float|string|bools|ints|datetime VALUE | delete KEY [--data-dir DIR]; after the "
    "action, -- takes every later word as it is";

namespace {

constexpr std::string_view kDataDir = "--data-dir";

// The parse stops at the first character it cannot use, so reaching the end is part of the test:
// "12x" fails there, and "2147483648" fails as out of range.
bool ParseWhole(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseWhole(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = engine::FromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

engine::Status CheckKey(const std::string& key) {
  if (key.empty()) return engine::Fail("a key must not be empty");
  // Read as unsigned, or the bytes of UTF-8 text from 0x80 up would be negative where char is
  // signed and count as control characters.
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f)
      return engine::Fail("a key must not hold a tab, newline or other control character");
  return {};
}

// The value comes back through `out`: GCC 12 takes a variant returned inside a Result for one
// it may read uninitialized, in the sanitizer build.
engine::Status ParseValue(const std::string& type, const std::string& text,
                          engine::PrefValue& out) {
  if (type == "int") {
    int32_t value = 0;
    if (!ParseWhole(text, value)) return engine::Fail("not a 32-bit integer: " + text);
    out.emplace<int32_t>(value);
  } else if (type == "float") {
    float value = 0;
    if (!ParseWhole(text, value) || !std::isfinite(value))
      return engine::Fail("not a float: " + text);
    out.emplace<float>(value);
  } else if (type == "string") {
    out.emplace<std::string>(text);
  } else if (IsEncodedKind(type)) {
    engine::Result<std::string> encoded = EncodeForStore(type, text);
    if (!encoded) return engine::Fail(encoded.error());
    // The encoded kinds are held as a plain string, the same alternative that "string" fills.
    out.emplace<std::string>(std::move(*encoded));
  } else {
    return engine::Fail("unknown type \"" + type +
                        "\" (int, float, string, bools, ints or datetime)");
  }
  return {};
}

}  // namespace

engine::Result<PrefsRequest> ReadPrefsRequest(const PrefsCommand& command) {
  PrefsRequest request;
  request.dataDir = command.dataDir;
  std::vector<std::string> words;
  const std::vector<std::string>& args = command.args;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || !arg.starts_with("--")) {
      words.push_back(arg);
    } else if (arg == "--") {
      // Only the first -- is dropped; a second one is kept as a word.
      optionsEnded = true;
    } else if (arg == "--help") {
      // The action is still Help, its default, so words already collected do not matter, but a bad
      // option further left has already failed.
      return request;
    } else if (arg == "--as") {
      if (i + 1 >= args.size()) return engine::Fail("--as needs bools, ints or datetime");
      request.as = args[++i];
      if (!IsEncodedKind(request.as))
        return engine::Fail("--as takes bools, ints or datetime, not \"" + request.as + "\"");
    } else if (arg == kDataDir || arg.starts_with(std::string(kDataDir) + "=")) {
      // "--data-dir=saves" gives "saves"; the two-word form uses up the next word, whatever it
      // looks like. A missing or empty folder ends as "" and fails below.
      const std::string dir = arg != kDataDir       ? arg.substr(kDataDir.size() + 1)
                              : i + 1 < args.size() ? args[++i]
                                                    : "";
      if (dir.empty()) return engine::Fail("--data-dir needs a folder");
      request.dataDir = dir;
    } else {
      return engine::Fail("unknown option \"" + arg +
                          "\" (put -- before a value that starts with --)");
    }
  }

  if (words.empty()) return engine::Fail("no action given");
  const std::string& action = words[0];
  using Action = PrefsRequest::Action;
  // The counts include the action itself: "set best int 5" is 4 words.
  const struct {
    const char* name;
    Action action;
    size_t words;
  } kActions[] = {{"list", Action::List, 1},
                  {"get", Action::Get, 2},
                  {"set", Action::Set, 4},
                  {"delete", Action::Delete, 2}};
  const auto* known = std::find_if(std::begin(kActions), std::end(kActions),
                                   [&](const auto& a) { return action == a.name; });
  if (known == std::end(kActions)) return engine::Fail("unknown action \"" + action + "\"");
  if (words.size() != known->words) return engine::Fail("wrong number of arguments for " + action);
  request.action = known->action;
  // This waits until the action is known, since --as may stand before it.
  if (!request.as.empty() && request.action != Action::Get)
    return engine::Fail("--as goes with get");
  if (words.size() > 1) request.key = words[1];
  if (request.action == Action::Set) {
    // Get and delete skip this check, so an odd key can still be looked up or removed.
    if (const engine::Status key = CheckKey(request.key); !key) return engine::Fail(key.error());
    if (const engine::Status value = ParseValue(words[2], words[3], request.value); !value)
      return engine::Fail(value.error());
  }
  return request;
}

}  // namespace app
