#pragma once
// Whole decimal numbers as options and key scripts write them.
#include <cstdint>
#include <string_view>

namespace host {

struct DecimalNumber {
  enum class Status { kValid, kNotANumber, kTooLarge };
  Status status = Status::kNotANumber;
  uint64_t value = 0;  // kValid only
};

// All of `text` as a number of decimal digits, no sign and no blanks; one
// above `largest` is kTooLarge, however many digits it has.
DecimalNumber ParseDecimal(std::string_view text, uint64_t largest);

}  // namespace host
