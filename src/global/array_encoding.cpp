/*
 * Turns bool and int arrays into tagged byte blocks and then Base64 text, and back again. Each
 * encoder sizes its block first, and the little-endian helpers fill it in place. The decoders
 * check Base64, length and tag before they read any element, so a bad value ends as an error that
 * carries the key and not as a partly filled array.
 */
#include "global/array_encoding.h"

#include <algorithm>

#include "global/base64.h"

namespace ArrayEncoding {

namespace {

constexpr size_t kBoolHeader = 5;  // tag and count

// The block must already reach at + 4; nothing here grows it. Shifting an unsigned copy gives the
// same bytes on every platform, negative values included.
void PutInt32(std::vector<uint8_t>& block, size_t at, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) block[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(const std::vector<uint8_t>& block, size_t at) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(block[at + i]) << (8 * i);
  return static_cast<int32_t>(bits);
}

engine::Error Corrupt(std::string_view key) {
  return engine::Fail("Corrupt preference file for " + std::string(key));
}

}  // namespace

std::string EncodeBoolArray(const std::vector<bool>& values) {
  const size_t n = values.size();
  // Rounds up to whole bytes: 10 flags need 2, making a block of 7. The zero fill matters, because
  // the loop below sets only the true flags.
  std::vector<uint8_t> block(kBoolHeader + (n + 7) / 8, 0);
  block[0] = static_cast<uint8_t>(Tag::Bool);
  for (size_t i = 0; i < n; ++i)
    if (values[i]) block[kBoolHeader + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  PutInt32(block, 1, static_cast<int32_t>(n));
  return Base64::Encode(block);
}

std::string EncodeIntArray(const std::vector<int32_t>& values) {
  std::vector<uint8_t> block(1 + 4 * values.size());
  block[0] = static_cast<uint8_t>(Tag::Int);
  for (size_t i = 0; i < values.size(); ++i) PutInt32(block, 1 + 4 * i, values[i]);
  return Base64::Encode(block);
}

engine::Result<std::vector<bool>> DecodeBoolArray(std::string_view key, std::string_view text) {
  const engine::Result<std::vector<uint8_t>> decoded = Base64::Decode(text);
  if (!decoded || decoded->size() < kBoolHeader) return Corrupt(key);
  const std::vector<uint8_t>& block = *decoded;
  if (block[0] != static_cast<uint8_t>(Tag::Bool))
    return engine::Fail(std::string(key) + " is not a boolean array");
  const int32_t count = GetInt32(block, 1);
  const size_t stored = (block.size() - kBoolHeader) * 8;
  // A count above the stored flags is accepted up to kMaxPaddedCount: with 2 flag bytes (16 flags)
  // a count of 20 reads the last four as false. A count the block really holds has no such limit.
  if (count < 0 || (static_cast<size_t>(count) > stored && count > kMaxPaddedCount))
    return Corrupt(key);
  std::vector<bool> values(static_cast<size_t>(count), false);
  const size_t present = std::min(values.size(), stored);
  for (size_t i = 0; i < present; ++i) values[i] = block[kBoolHeader + i / 8] >> (i % 8) & 1;
  return values;
}

engine::Result<std::vector<int32_t>> DecodeIntArray(std::string_view key, std::string_view text) {
  const engine::Result<std::vector<uint8_t>> decoded = Base64::Decode(text);
  // The emptiness test must come first, since size() - 1 would wrap round on an empty block. A tag
  // alone is valid and gives an empty array.
  if (!decoded || decoded->empty() || (decoded->size() - 1) % 4 != 0) return Corrupt(key);
  const std::vector<uint8_t>& block = *decoded;
  if (block[0] != static_cast<uint8_t>(Tag::Int))
    return engine::Fail(std::string(key) + " is not a Int32 array");
  std::vector<int32_t> values((block.size() - 1) / 4);
  for (size_t i = 0; i < values.size(); ++i) values[i] = GetInt32(block, 1 + 4 * i);
  return values;
}

}  // namespace ArrayEncoding
