#pragma once
// The arithmetic mode switch and the log of fix-ups it undoes.
//
// With a coprocessor kind other than 0 the floating-point package rewrites
// each site the first time it runs (platform/fpu/site.h) and reports it to
// RecordFixup first, which logs the site and the bytes it had. UseEmulation
// writes them all back in log order and makes every site run emulated;
// UseCoprocessor lets the sites fix up, and be logged, again.
//
// The host starts the package with the recorder before the program runs:
//   fpu::StartPackage(environ, &RecordFixup);
#include <cstdint>

// 1 coprocessor, 2 emulation; 0 until start-up gives it its first value,
// then only the switches change it.
inline constexpr int16_t kCoprocessorMode = 1;
inline constexpr int16_t kEmulationMode = 2;
extern int16_t ArithmeticMode;
// 1 when the equipment word reports a coprocessor; set at start-up.
extern uint8_t CoprocessorPresent;
// The coprocessor kind found at start-up; UseCoprocessor restores it.
extern int16_t SavedCoprocessorKind;

struct FixupRecord {
  FixupRecord* next;
  uint8_t* site;
  int16_t length;     // 2 or 3
  uint8_t saved[3];   // the site's bytes before the rewrite
};

struct FixupList {
  FixupRecord* head = nullptr;
  FixupRecord* tail = nullptr;
};

// The rewrites in the order they happened.
extern FixupList FixupLog;
// 1 at start; 0 for the rest of the run once a record could not be allocated.
extern uint8_t FixupRecording;

// The fix-up recorder: logs the `length` bytes at `site` before they change.
// When no record can be allocated, recording stops and the log is released.
void RecordFixup(int16_t length, uint8_t* site);

// Switches to emulation: restores every logged site, kind 0, mode 2. Does
// nothing at all once recording is off.
void UseEmulation();
// Switches to the coprocessor: the kind found at start-up, mode 1.
void UseCoprocessor();

// Where RecordFixup gets its records; nullptr (the default) is the heap. A
// source that returns nullptr makes the allocation fail.
using FixupRecordSource = FixupRecord* (*)();
void SetFixupRecordSource(FixupRecordSource source);
