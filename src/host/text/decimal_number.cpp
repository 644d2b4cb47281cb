#include "host/text/decimal_number.h"

#include <charconv>

namespace host {

DecimalNumber ParseDecimal(std::string_view text, uint64_t largest) {
  uint64_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || stop != end) return {};
  if (error == std::errc::result_out_of_range || (error == std::errc() && value > largest)) {
    return {DecimalNumber::Status::kTooLarge};
  }
  if (error != std::errc()) return {};
  return {DecimalNumber::Status::kValid, value};
}

}  // namespace host
