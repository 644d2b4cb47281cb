#include "arith/stopwatch.h"

#include <cstdio>

#include "platform/pc/machine.h"

StopwatchState Stopwatch;

namespace {

// Each buffer fits its text and the closing zero: 11 characters in the long form, 8 in the short.
char long_text[12];
char short_text[9];
char exact_text[32];

// Two digits with a leading zero; a field that needs more gives no text.
void FieldText(int value, char (&text)[3]) {
  if (value < 0 || value > 99) {
    text[0] = '\0';
    return;
  }
  text[0] = static_cast<char>('0' + value / 10);
  text[1] = static_cast<char>('0' + value % 10);
  text[2] = '\0';
}

}  // namespace

// The time of day's hundredth starts afresh at the start reading, as a
// stopwatch's own counter starts at zero: otherwise the part of a hundredth
// gone by before the start would count as a whole one at the stop.
void StartStopwatch() {
  const textwin::TimeReading now = textwin::CurrentTime();
  pc::TheMachine().clock.StartHundredthAt(now.nanoseconds);
  Stopwatch.start = now.time;
  Stopwatch.start_nanoseconds = now.nanoseconds;
}

void StopStopwatch() {
  const textwin::TimeReading now = textwin::CurrentTime();
  Stopwatch.stop = now.time;
  Stopwatch.stop_nanoseconds = now.nanoseconds;
}

std::optional<int64_t> StopwatchRunningSince() {
  // A start reading comes after every stop before it.
  if (Stopwatch.start_nanoseconds <= Stopwatch.stop_nanoseconds) return std::nullopt;
  return Stopwatch.start_nanoseconds;
}

textwin::PackedTime ElapsedTime() {
  const textwin::TimeFields stop = textwin::UnpackTime(Stopwatch.stop);
  const textwin::TimeFields start = textwin::UnpackTime(Stopwatch.start);
  int h = stop.hours, m = stop.minutes, s = stop.seconds;
  // Borrows lower the stop time's fields, so each later subtraction sees the reduced value; below
  // hour 0 the count wraps to 23.
  const auto borrow_hour = [&] {
    if (--h < 0) h += 24;
  };
  const auto borrow_minute = [&] {
    if (--m < 0) {
      m += 60;
      borrow_hour();
    }
  };
  // Across midnight, 00:00:01.10 minus 23:59:58.90: hundredths give -80, so 20 with a borrow;
  // seconds 0 - 58 give 2 with a borrow that turns 00:00 into 23:59; the result is 00:00:02.20.
  int dc = stop.hundredths - start.hundredths;
  if (dc < 0) {
    dc += 100;
    if (--s < 0) {
      s += 60;
      borrow_minute();
    }
  }
  int ds = s - start.seconds;
  if (ds < 0) {
    ds += 60;
    borrow_minute();
  }
  int dm = m - start.minutes;
  if (dm < 0) {
    dm += 60;
    borrow_hour();
  }
  int dh = h - start.hours;
  if (dh < 0) dh += 24;
  return textwin::PackTime(dh, dm, ds, dc);
}

const char* ElapsedTextLong() {
  Stopwatch.last_elapsed = ElapsedTime();
  const textwin::TimeFields e = textwin::UnpackTime(Stopwatch.last_elapsed);
  char hundredths[3], seconds[3], minutes[3], hours[3];
  FieldText(e.hundredths, hundredths);
  FieldText(e.seconds, seconds);
  FieldText(e.minutes, minutes);
  FieldText(e.hours, hours);
  std::snprintf(long_text, sizeof long_text, "%s:%s:%s.%s", hours, minutes, seconds, hundredths);
  return long_text;
}

const char* ElapsedTextShort() {
  Stopwatch.last_elapsed = ElapsedTime();
  const textwin::TimeFields e = textwin::UnpackTime(Stopwatch.last_elapsed);
  char hundredths[3], seconds[3], minutes[3];
  FieldText(e.hundredths, hundredths);
  FieldText(e.seconds, seconds);
  FieldText(e.minutes, minutes);
  // Hours are left out, so 01:02:03.04 reads 02:03.04, though last_elapsed keeps them.
  std::snprintf(short_text, sizeof short_text, "%s:%s.%s", minutes, seconds, hundredths);
  return short_text;
}

int64_t ElapsedNanoseconds() { return Stopwatch.stop_nanoseconds - Stopwatch.start_nanoseconds; }

const char* ElapsedExactText() {
  const int64_t nanoseconds = ElapsedNanoseconds();
  // Negating as unsigned stays defined even for the lowest int64_t value.
  const uint64_t magnitude = nanoseconds < 0 ? 0 - static_cast<uint64_t>(nanoseconds)
                                             : static_cast<uint64_t>(nanoseconds);
  // Rounds to the nearest microsecond: 12,345,678 ns becomes 12,346, shown as 12.346 ms.
  const uint64_t microseconds = (magnitude + 500) / 1000;
  std::snprintf(exact_text, sizeof exact_text, "%s%llu.%03llu ms", nanoseconds < 0 ? "-" : "",
                static_cast<unsigned long long>(microseconds / 1000),
                static_cast<unsigned long long>(microseconds % 1000));
  return exact_text;
}
