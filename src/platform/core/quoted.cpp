/*
 * Builds a quoted, escaped and length-limited form of a text, one byte at a time.
 */
#include "platform/core/quoted.h"

namespace engine {

std::string Quoted(std::string_view text, size_t limit) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  size_t shown = 0;
  for (; shown < text.size(); ++shown) {
    const char c = text[shown];
    const auto byte = static_cast<unsigned char>(c);
    char escaped[4] = {c};
    size_t length = 1;
    if (c == '"' || c == '\\') {
      escaped[0] = '\\';
      escaped[1] = c;
      length = 2;
    } else if (byte < 0x20 || byte > 0x7e) {
      escaped[0] = '\\';
      escaped[1] = 'x';
      escaped[2] = kHex[byte >> 4];
      escaped[3] = kHex[byte & 0xf];
      length = 4;
    }
    // The 1 is the opening quote. With limit 80 and 78 characters out, a four-character escape
    // would make 82, so the text is cut before it.
    if (out.size() - 1 + length > limit) break;
    out.append(escaped, length);
  }
  out += '"';
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace engine
