/*
 * Pins the text form of bool and int arrays, from raw bytes through Base64 to the stored string
 * and back. Expected blocks are written out byte by byte, so the layout is checked on its own and
 * not just by the encoder and decoder agreeing with each other. Further cases cover a bool count
 * that disagrees with the bytes behind it, and the error text for blocks that are damaged or of
 * the other kind.
 */
#include "global/array_encoding.h"

#include <gtest/gtest.h>

#include <climits>

#include "global/base64.h"

namespace {

// Lets a case spell out raw block bytes, including ones the encoders do not produce, and hand them
// to a decoder as text.
std::string Text(std::vector<uint8_t> block) {
  return Base64::Encode(block);
}

std::vector<uint8_t> Block(std::string_view text) {
  // A failed decode is recorded with its text and yields an empty block, so the caller's
  // comparison runs without dereferencing a failed result.
  engine::Result<std::vector<uint8_t>> block = Base64::Decode(text);
  EXPECT_TRUE(block) << text;
  return block ? *block : std::vector<uint8_t>{};
}

// The vectors go through the remainders of the length modulo 3: "f" leaves one byte over and takes
// two padding signs, "fo" leaves two and takes one, "foo" needs none.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> kVectors[] = {{"", ""},
                                                          {"f", "Zg=="},
                                                          {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg=="},
                                                          {"fooba", "Zm9vYmE="},
                                                          {"foobar", "Zm9vYmFy"}};
  for (auto [plain, text] : kVectors) {
    const std::string_view p(plain);
    const std::vector<uint8_t> bytes(p.begin(), p.end());
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Block(text), bytes) << text;
  }
  // Every byte value, through both padded lengths and the unpadded one.
  for (size_t length : {254u, 255u, 256u}) {
    // 254 % 3 is 2, 255 % 3 is 0 and 256 % 3 is 1, which gives one, no and two padding signs. The
    // bytes fall from 255, and only the length of 256 gets down to 0.
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(255 - i);
    EXPECT_EQ(Block(Base64::Encode(bytes)), bytes) << length;
  }
}

TEST(Base64, RefusesTextOutsideTheAlphabetOrItsGroups) {
  // Among these are lengths that are no multiple of four, padding inside a group, two padded texts
  // run together, white space, and the '-' and '_' of the URL-safe alphabet.
  for (const char* text :
       {"A", "AB", "ABC", "AgMAAAA", "Ag=MAAAA", "A===", "====", "AQ=\n",
        "AQ==AQ==", "Zm9v Yg==", "Zm9-", "Zm9_", "Zm9vYg=", "\xff\xff\xff\xff"}) {
    EXPECT_FALSE(Base64::Decode(text)) << text;
  }
}

// Each vector: the array, its block and its text.
TEST(ArrayEncoding, BoolArraysAreTheTaggedBlockOfTheirFlags) {
  // The block is the tag 0x02, a four-byte little-endian count, then the flags packed from the
  // lowest bit up. Ten true flags give the count 0x0A, a full 0xFF and 0x03 for the last two. A
  // null text means that only the block is compared.
  const struct {
    std::vector<bool> flags;
    std::vector<uint8_t> block;
    const char* text;
  } kCases[] = {
      {{true, false, true}, {0x02, 0x03, 0x00, 0x00, 0x00, 0x05}, "AgMAAAAF"},
      {{}, {0x02, 0x00, 0x00, 0x00, 0x00}, "AgAAAAA="},
      {std::vector<bool>(10, true), {0x02, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x03}, "AgoAAAD/Aw=="},
      {std::vector<bool>(8, false), {0x02, 0x08, 0x00, 0x00, 0x00, 0x00}, nullptr},
      {{false, false, false, false, false, false, false, false, true},
       {0x02, 0x09, 0x00, 0x00, 0x00, 0x00, 0x01},
       nullptr},
  };
  for (const auto& c : kCases) {
    const std::string text = ArrayEncoding::EncodeBoolArray(c.flags);
    if (c.text) {
      EXPECT_EQ(text, c.text);
    }
    EXPECT_EQ(Block(text), c.block) << text;
    engine::Result<std::vector<bool>> read = ArrayEncoding::DecodeBoolArray("k", text);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, c.flags) << text;
  }
}

TEST(ArrayEncoding, IntArraysAreTheTagAndEachElementLittleEndian) {
  // No count is stored: the length follows from the size, so 9 bytes are (9 - 1) / 4 = 2 elements
  // and an empty array is the tag alone.
  const struct {
    std::vector<int32_t> values;
    std::vector<uint8_t> block;
    const char* text;
  } kCases[] = {
      {{1, -1}, {0x01, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, "AQEAAAD/////"},
      {{}, {0x01}, "AQ=="},
      {{INT32_MIN, INT32_MAX, 0x01020304},
       {0x01, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 0x04, 0x03, 0x02, 0x01},
       nullptr},
  };
  for (const auto& c : kCases) {
    const std::string text = ArrayEncoding::EncodeIntArray(c.values);
    if (c.text) {
      EXPECT_EQ(text, c.text);
    }
    EXPECT_EQ(Block(text), c.block) << text;
    engine::Result<std::vector<int32_t>> read = ArrayEncoding::DecodeIntArray("k", text);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, c.values) << text;
  }
}

TEST(ArrayEncoding, EveryLengthAndPatternReadsBack) {
  // The lengths cross the flag-byte boundaries at 8, 16, 24 and 32; the 33rd flag opens a fifth
  // byte.
  for (size_t n = 0; n <= 33; ++n) {
    std::vector<bool> flags(n);
    std::vector<int32_t> values(n);
    for (size_t i = 0; i < n; ++i) {
      // 7 leaves 1 modulo 3, so a flag is true where i + n is a multiple of three. For n = 4 that
      // is flag 2 alone.
      flags[i] = (i * 7 + n) % 3 == 0;
      // The product is cut to its low 32 bits, which brings in negative values: i = 1 gives
      // -1640531535.
      values[i] = static_cast<int32_t>(i * 2654435761u);
    }
    EXPECT_EQ(*ArrayEncoding::DecodeBoolArray("k", ArrayEncoding::EncodeBoolArray(flags)), flags);
    EXPECT_EQ(*ArrayEncoding::DecodeIntArray("k", ArrayEncoding::EncodeIntArray(values)), values);
  }
}

TEST(ArrayEncoding, TheStoredCountDecidesTheLengthOfABoolArray) {
  // A count of 10 needs two flag bytes; with one given, flags 8 and 9 have no stored bit.
  const struct {
    std::vector<uint8_t> block;
    std::vector<bool> flags;
  } kCases[] = {
      // Larger than the stored bits: the missing flags are false.
      {{0x02, 0x0A, 0x00, 0x00, 0x00, 0x05},
       {true, false, true, false, false, false, false, false, false, false}},
      {{0x02, 0x03, 0x00, 0x00, 0x00}, {false, false, false}},
      // Smaller: the extra bits are dropped.
      {{0x02, 0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF}, {true, true}},
      {{0x02, 0x00, 0x00, 0x00, 0x00, 0xFF}, {}},
  };
  for (const auto& c : kCases) {
    engine::Result<std::vector<bool>> read = ArrayEncoding::DecodeBoolArray("k", Text(c.block));
    ASSERT_TRUE(read) << Text(c.block);
    EXPECT_EQ(*read, c.flags) << Text(c.block);
  }
  // A count as far past the flags as the limit allows still reads, as locked entries.
  std::vector<uint8_t> padded = {0x02, 0, 0, 0, 0, 0x01};
  const auto limit = static_cast<uint32_t>(ArrayEncoding::kMaxPaddedCount);
  // Puts the count in bytes 1 to 4 behind the tag, lowest byte first.
  for (size_t i = 0; i < 4; ++i) padded[1 + i] = static_cast<uint8_t>(limit >> (8 * i));
  engine::Result<std::vector<bool>> read = ArrayEncoding::DecodeBoolArray("k", Text(padded));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), limit);
  EXPECT_TRUE((*read)[0]);
  EXPECT_EQ(std::count(read->begin(), read->end(), true), 1);
}

// Text that is not a sound block of the kind asked for: the one diagnostic line of the case.
TEST(ArrayEncoding, CorruptOrMistypedDataIsTheDiagnosticLine) {
  const std::string corrupt = "Corrupt preference file for Guns";
  // Each text goes to both decoders. The expected messages show that size outranks the tag: a bool
  // block needs at least 5 bytes and an int block 1 + 4n. The 6-byte bool block is therefore
  // corrupt to the int decoder, while the 5-byte one has a possible size and is reported as the
  // wrong kind.
  const struct {
    const char* text;
    const char* note;
    std::string boolError, intError;  // empty: reads as that kind
  } kCases[] = {
      {"AgAAAAA=", "empty bool block (5 bytes)", "", "Guns is not a Int32 array"},
      {"AgMAAAAF", "bool block of three (6 bytes)", "", corrupt},
      {"AQEAAAD/////", "int block (9 bytes)", "Guns is not a boolean array", ""},
      {"AQ==", "empty int block (1 byte)", corrupt, ""},
      {"AgAAAA==", "4 bytes", corrupt, corrupt},
      {"", "empty text", corrupt, corrupt},
      {"not base64!", "not Base64", corrupt, corrupt},
      {"AgMAAAA", "cut short", corrupt, corrupt},
      {"BQAAAAA=", "tag 5 (5 bytes)", "Guns is not a boolean array", "Guns is not a Int32 array"},
      {"Av////8=", "bool count -1", corrupt, "Guns is not a Int32 array"},
      {"AgEAAQA=", "bool count one past the limit", corrupt, "Guns is not a Int32 array"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.note);
    engine::Result<std::vector<bool>> flags = ArrayEncoding::DecodeBoolArray("Guns", c.text);
    engine::Result<std::vector<int32_t>> values = ArrayEncoding::DecodeIntArray("Guns", c.text);
    // Success maps to an empty string, so one comparison covers both the outcome and the message.
    EXPECT_EQ(flags ? "" : flags.error(), c.boolError);
    EXPECT_EQ(values ? "" : values.error(), c.intError);
  }
}

}  // namespace
