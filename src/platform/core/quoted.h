#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Input text fit for an error line: in double quotes, with the quote, the backslash and every
// byte outside printable ASCII escaped (\", \\, \xNN), and at most `limit` characters between
// the quotes. A longer text is cut at a whole escape and its full length in bytes given, so a
// line of megabytes or of raw binary costs the reader one short line.
std::string Quoted(std::string_view text, size_t limit = 80);

}  // namespace engine
