#include "host/keys/typed_text.h"

#include "host/text/utf8.h"
#include "platform/pc/cp437.h"

namespace host {

std::optional<pc::KeyStroke> KeyStrokeForText(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const Utf8Character decoded = DecodeUtf8(utf8);
  if (decoded.length == 0) return std::nullopt;
  const int code = pc::UnicodeToCp437(decoded.character);
  if (code <= 0) return std::nullopt;
  return pc::KeyForCharacter(static_cast<uint8_t>(code));
}

}  // namespace host
