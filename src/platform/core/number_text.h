#pragma once

#include <charconv>

namespace engine {

// std::from_chars and std::to_chars for floating point, which a libc++ before 15 (Emscripten's)
// lacks: the standard library's where it has them, else the forms below, which read and write
// the same texts in the "C" locale.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
// The shortest text that reads back as `value`, fixed or exponent form, whichever is shorter.
std::to_chars_result ToChars(char* first, char* last, float value);

// The forms built on the C library's strtod and snprintf.
std::from_chars_result PortableFromChars(const char* first, const char* last, double& value);
std::from_chars_result PortableFromChars(const char* first, const char* last, float& value);
std::to_chars_result PortableToChars(char* first, char* last, float value);

}  // namespace engine
