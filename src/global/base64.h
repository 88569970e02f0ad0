#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

// Standard Base64 (the RFC 4648 alphabet, "=" padding, no line breaks), as preference values
// hold byte blocks.
namespace Base64 {

std::string Encode(std::span<const uint8_t> bytes);

// Refuses anything but whole groups of four characters of the alphabet, with at most two "="
// at the very end. The unused low bits of a padded group are not checked.
engine::Result<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace Base64
