#pragma once
// Text as a JSON string literal, for the hosts' reports.
#include <string>
#include <string_view>

namespace host {

// `text` in double quotes, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

}  // namespace host
