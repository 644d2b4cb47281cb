#pragma once
// APPLLST.TXT read whole and cut into lines in place.
#include <cstdint>

#include "frame/whole_file.h"

namespace applist {

inline constexpr const char* kListFileName = "APPLLST.TXT";
// The length is taken as a 16-bit count: files are shorter than 65,535 bytes.
inline constexpr std::size_t kListFileLimit = 65535;

extern frame::WholeFile ListText;
// LineCount references to the first character of each line, in file order.
extern const char** LineTable;
extern int LineCount;

// kLoaded, kNotReadable or kNoMemory (also for an empty file).
int16_t LoadApplicationsList();
// Ends every line at its carriage return, dropping the byte after it, and
// builds the line table: kNoMemory when it cannot be had (also for a text
// without any carriage return), else kLoaded.
int16_t SplitLines();
// Releases the text and the line table.
void ReleaseApplicationsList();

}  // namespace applist
