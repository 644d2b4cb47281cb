#pragma once
// The program's one stopwatch: two readings of the clock, each its time of
// day in hundredths and its steady nanoseconds at the same instant. The
// elapsed time, worked out field by field, is the exact duration between them
// in whole hundredths (modulo 24 hours).
#include <cstdint>
#include <optional>

#include "platform/textwin/packed_time.h"

struct StopwatchState {
  textwin::PackedTime start = 0, stop = 0;
  textwin::PackedTime last_elapsed = 0;  // kept by the two texts
  int64_t start_nanoseconds = 0, stop_nanoseconds = 0;
};
extern StopwatchState Stopwatch;

void StartStopwatch();
void StopStopwatch();
// While the stopwatch runs (started and not stopped since), the steady
// nanoseconds of its start reading; for a host that shows the time so far.
std::optional<int64_t> StopwatchRunningSince();
// Stop minus start, field by field with borrows, modulo 24 hours.
textwin::PackedTime ElapsedTime();
// "HH:MM:SS.CC" and "MM:SS.CC" of ElapsedTime; each text is overwritten by
// the next call of its function.
const char* ElapsedTextLong();
const char* ElapsedTextShort();

// The steady-clock duration between the readings, and it as "12.345 ms"
// (milliseconds with three decimals; overwritten by the next call).
int64_t ElapsedNanoseconds();
const char* ElapsedExactText();
