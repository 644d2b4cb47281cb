#pragma once
// printf-style formatting into a string, shared by the formatted writers.
#include <cstdarg>
#include <string>

namespace runtime {

std::string FormatText(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

}  // namespace runtime
