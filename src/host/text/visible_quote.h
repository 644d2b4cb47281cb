#pragma once
// Text from the user quoted in a message so that every byte of it shows.
#include <string>
#include <string_view>

namespace host {

// `text` in single quotes, with what would not show escaped: \xHH for the
// ASCII control characters and for bytes that are not UTF-8; \uHHHH or
// \UHHHHHHHH for the C1 controls, blanks other than the space and
// characters that print as nothing (zero-width and format characters, the
// byte order mark); a backslash or a quote after a backslash. Every other
// character stands as it is.
std::string VisiblyQuoted(std::string_view text);

}  // namespace host
