#include "gkit/font_files.h"

#include <string>
#include <string_view>

#include "gkit/font_readers.h"
#include "gkit/kit_file.h"

namespace gkit {

namespace {
using FontReader = int (*)(KitFile&, const char*, FontSlot&);

struct FormatEnding {
  std::string_view ending;
  FontReader reader;
};

constexpr FormatEnding kFormats[] = {
    {"FY", ReadFyFont}, {"FYI", ReadFyFont}, {"SET", ReadSetFont}, {"SMS", ReadSmsFont}, {"GEN", ReadGenFont},
};

void UpperCaseInPlace(char* name) {
  for (char* c = name; *c; ++c) {
    if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 0x20);
  }
}

FontReader ReaderFor(std::string_view name) {
  for (const FormatEnding& format : kFormats) {
    if (name.ends_with(format.ending)) return format.reader;
  }
  return nullptr;
}
}  // namespace

int LoadFontFile(char* name, FontSlot& slot) {
  KitFile file;
  if (file.Open(name) != 0) return kFontFileNotOpened;
  // DOS finds the directory entry whatever the case; here it is found by the
  // name as it was opened.
  const std::string opened_name = name;
  UpperCaseInPlace(name);
  const FontReader reader = ReaderFor(name);
  if (reader == nullptr) return kFontNameUnknown;
  return reader(file, opened_name.c_str(), slot);
}

}  // namespace gkit
