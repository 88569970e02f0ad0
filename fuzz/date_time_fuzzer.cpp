// Date-time text as the store keeps it: DateTime::Parse takes exactly "MM/dd/yyyy HH:mm:ss".
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/device/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text);
  if (!parsed) return 0;
  // One text form, read exactly: what was read writes back letter for letter.
  FuzzCheck(parsed->ToString() == text,
            "a parsed date-time writes back as the text it was read from");
  const auto civil =
      engine::DateTime::FromCivil(parsed->year(), parsed->month(), parsed->day(), parsed->hour(),
                                  parsed->minute(), parsed->second());
  FuzzCheck(civil && *civil == *parsed, "a parsed date-time is the date-time of its fields");
  FuzzCheck(engine::DateTime::FromTicks(parsed->ticks()) == parsed,
            "a parsed date-time lies in the range");
  return 0;
}
