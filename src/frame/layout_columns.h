#pragma once
// Screen columns that centre the menu texts of the loaded language, computed
// once after the language file is read.
#include <cstdint>
#include <span>

#include "frame/language_file.h"

namespace frame {

extern int16_t NoticeColumn;
extern int16_t MenuHeadingColumn;
extern int16_t FractalHeadingColumn;
extern int16_t CalcHeadingColumn;
extern int16_t MenuColumn;
extern int16_t FractalMenuColumn;
extern int16_t CalcMenuColumn;
extern int16_t TitleColumn;
extern int16_t HelpColumn1;
extern int16_t HelpColumn2;

// The length in characters of the longest of the messages (0 for none).
uint16_t WidestMessage(std::span<const MessageRef> messages);

// NoticeColumn from the notice line and ScreenColumns.
void ComputeNoticeColumn();
// The other nine columns from the loaded messages and ScreenColumns.
void ComputeLayoutColumns();

}  // namespace frame
