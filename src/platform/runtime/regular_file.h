#pragma once
// Opening the program's data files. Only a regular file is opened: a FIFO, a
// device or a socket could keep the open or a read waiting for ever, so the
// open never waits and anything else is refused as access denied.
#include <cstdio>

namespace runtime {

// A descriptor open for reading, or -1 with errno set (EACCES for a file that
// is not a regular one).
int OpenRegularFile(const char* name);
// The same as a binary stdio stream, or nullptr with errno set.
std::FILE* OpenRegularStream(const char* name);

}  // namespace runtime
