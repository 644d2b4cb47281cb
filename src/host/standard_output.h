#pragma once
// What fpdemo prints on standard output: the last text screen, the tables of
// --bench and --costs, the help.
#include <string_view>

namespace host {

// A reader that went away makes a write to its pipe fail (EPIPE), reported
// as any failed write is, instead of ending fpdemo silently with SIGPIPE.
void ReportWritesToClosedPipes();

// Writes `text` and flushes it; false, with a line on standard error naming
// `what` could not be written, when standard output refuses it.
bool WriteStandardOutput(std::string_view text, std::string_view what);

}  // namespace host
