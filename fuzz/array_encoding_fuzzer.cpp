// The store's bool and int arrays: Base64 text of a tagged block, as DecodeBoolArray and
// DecodeIntArray read it from a file anyone may have edited.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "global/array_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Whatever the text, a decode gives an array or the diagnostic line, never more than the
  // padded count allows.
  if (const auto flags = ArrayEncoding::DecodeBoolArray("fuzz", text)) {
    FuzzCheck(flags->size() <= size * 8 + static_cast<size_t>(ArrayEncoding::kMaxPaddedCount),
              "a bool block grows no further than its bounded count");
    const auto again =
        ArrayEncoding::DecodeBoolArray("fuzz", ArrayEncoding::EncodeBoolArray(*flags));
    FuzzCheck(again && *again == *flags, "decoded flags encode back to the same flags");
  } else {
    FuzzCheck(!flags.error().empty(), "a refused bool block says why");
  }
  if (const auto numbers = ArrayEncoding::DecodeIntArray("fuzz", text)) {
    FuzzCheck(numbers->size() <= size, "an int block holds no more numbers than its bytes");
    const auto again =
        ArrayEncoding::DecodeIntArray("fuzz", ArrayEncoding::EncodeIntArray(*numbers));
    FuzzCheck(again && *again == *numbers, "decoded numbers encode back to the same numbers");
  } else {
    FuzzCheck(!numbers.error().empty(), "a refused int block says why");
  }
  return 0;
}
