/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time, through a
 * 24-bit group. Decode looks characters up in a table built at compile time from the same alphabet
 * that Encode uses, so the two cannot drift apart.
 */
#include "global/base64.h"

#include <array>

namespace Base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNotInAlphabet = 0xFF;

// The alphabet reversed: 'A' maps to 0 and '/' to 63, and every other byte keeps the marker, which
// no 6-bit value can equal.
constexpr std::array<uint8_t, 256> MakeSextets() {
  std::array<uint8_t, 256> sextets{};
  sextets.fill(kNotInAlphabet);
  for (uint8_t i = 0; i < 64; ++i) sextets[static_cast<unsigned char>(kAlphabet[i])] = i;
  return sextets;
}
constexpr std::array<uint8_t, 256> kSextets = MakeSextets();

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    text += kAlphabet[group >> 18];
    text += kAlphabet[group >> 12 & 63];
    text += kAlphabet[group >> 6 & 63];
    text += kAlphabet[group & 63];
  }
  const size_t left = bytes.size() - i;
  if (left > 0) {
    // One or two bytes remain, and the absent ones count as zero bits. The single byte 0x4D gives
    // "TQ==".
    const uint32_t group = bytes[i] << 16 | (left == 2 ? bytes[i + 1] << 8 : 0);
    text += kAlphabet[group >> 18];
    text += kAlphabet[group >> 12 & 63];
    text += left == 2 ? kAlphabet[group >> 6 & 63] : '=';
    text += '=';
  }
  return text;
}

engine::Result<std::vector<uint8_t>> Decode(std::string_view text) {
  if (text.size() % 4 != 0)
    return engine::Fail("Base64 text of " + std::to_string(text.size()) +
                        " characters, not a multiple of 4");
  size_t padding = 0;
  // A non-empty text has at least four characters here, so looking at the last two stays inside
  // it.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Only the last group may be short; an '=' anywhere earlier is looked up like any character
    // and refused.
    const size_t digits = last ? 4 - padding : 4;
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      uint8_t sextet = 0;
      if (k < digits) {
        sextet = kSextets[static_cast<unsigned char>(text[i + k])];
        if (sextet == kNotInAlphabet)
          return engine::Fail("not a Base64 character at position " + std::to_string(i + k));
      }
      // Padding shifts in zeros, so the real bytes keep their places in the group.
      group = group << 6 | sextet;
    }
    // Two, three or four digits give one, two or three bytes: "TWE=" yields 0x4D and 0x61.
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    if (digits > 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
    if (digits > 3) bytes.push_back(static_cast<uint8_t>(group));
  }
  return bytes;
}

}  // namespace Base64
