/*
 * Reads and writes floating-point numbers as text, through the standard library where it supports
 * this and otherwise through strtod, strtof and snprintf. The fallback reader narrows what the C
 * functions accept, and the fallback writer tries growing precisions until the text reads back as
 * the same value.
 */
#include "platform/core/number_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace engine {

namespace {

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
  // from_chars takes no leading space, no plus sign and no hexadecimal prefix (of "0x1" it reads
  // the 0); strtod would take all three.
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || std::isspace(static_cast<unsigned char>(*digits)) || *digits == '+')
    return {first, std::errc::invalid_argument};
  // The text is cut after the 0, so "0x1" gives 0 with one character used, and "-0x1" gives -0
  // with two.
  const bool hexadecimal =
      last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
  // The copy supplies the terminating null that the C functions need and the input range may lack.
  // It starts at first, so the count of used characters applies to both.
  const std::string text(first, hexadecimal ? digits + 1 : last);
  char* end = nullptr;
  errno = 0;
  // A float is parsed by strtof directly, since rounding to double first and then to float can
  // give a different result.
  const T read =
      std::is_same_v<T, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
  const auto used = static_cast<size_t>(end - text.c_str());
  if (used == 0) return {first, std::errc::invalid_argument};
  // On a range error value keeps what it held, while the returned pointer still passes the number.
  if (errno == ERANGE) return {first + used, std::errc::result_out_of_range};
  value = read;
  return {first + used, std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return PortableFromChars(first, last, value);
#endif
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return PortableFromChars(first, last, value);
#endif
}

std::to_chars_result ToChars(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  return PortableToChars(first, last, value);
#endif
}

std::from_chars_result PortableFromChars(const char* first, const char* last, double& value) {
  return Read(first, last, value);
}

std::from_chars_result PortableFromChars(const char* first, const char* last, float& value) {
  return Read(first, last, value);
}

std::to_chars_result PortableToChars(char* first, char* last, float value) {
  char best[64] = "";
  if (!std::isfinite(value)) {
    std::snprintf(best, sizeof best, "%s%s", std::signbit(value) ? "-" : "",
                  std::isnan(value) ? "nan" : "inf");
  } else {
    // The fewest digits that read back, in either form; a tie goes to the fixed form.
    char fixed[64] = "";
    // Stops at the first precision that reads back: 0.1f fails as "0" and succeeds as "0.1".
    for (int decimals = 0; decimals < 50; ++decimals) {
      std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
      if (std::strtof(fixed, nullptr) == value) break;
    }
    char exponent[64] = "";
    // Up to eight digits after the point make nine significant ones, enough to tell any two floats
    // apart.
    for (int digits = 0; digits < 9; ++digits) {
      std::snprintf(exponent, sizeof exponent, "%.*e", digits, static_cast<double>(value));
      if (std::strtof(exponent, nullptr) == value) break;
    }
    // 1000 stays "1000", as "1e+03" is longer; 100000 becomes "1e+05"; 10000 ties with "1e+04" and
    // stays fixed.
    std::strcpy(best, std::strlen(exponent) < std::strlen(fixed) ? exponent : fixed);
  }
  const size_t length = std::strlen(best);
  // When the text does not fit, nothing is written. On success no terminating null is added, so
  // the returned pointer marks the end.
  if (static_cast<size_t>(last - first) < length) return {last, std::errc::value_too_large};
  std::memcpy(first, best, length);
  return {first + length, std::errc()};
}

}  // namespace engine
