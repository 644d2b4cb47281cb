/*
 * Switches the floating-point package between coprocessor and emulation, and keeps the log that
 * makes the way back possible. RecordFixup appends a copy of a site's bytes, UseEmulation copies
 * the logged bytes back and empties the log, and UseCoprocessor restores the saved kind.
 */
#include "arith/arithmetic_mode.h"

#include <cstring>
#include <new>

#include "platform/fpu/package.h"

int16_t ArithmeticMode = 0;
uint8_t CoprocessorPresent = 0;
int16_t SavedCoprocessorKind = 0;
FixupList FixupLog;
uint8_t FixupRecording = 1;

namespace {

FixupRecordSource record_source = nullptr;

FixupRecord* AllocateRecord() {
  return record_source ? record_source() : new (std::nothrow) FixupRecord;
}

void ReleaseFixupLog() {
  for (FixupRecord* record = FixupLog.head; record;) {
    FixupRecord* next = record->next;
    // Records are freed with delete, so a record source must hand out ones made with new.
    delete record;
    record = next;
  }
  FixupLog = FixupList{};
}

}  // namespace

void SetFixupRecordSource(FixupRecordSource source) { record_source = source; }

void RecordFixup(int16_t length, uint8_t* site) {
  if (!FixupRecording) return;
  FixupRecord* record = AllocateRecord();
  if (!record) {
    // A log with a gap could restore only some sites, so it is dropped whole and UseEmulation
    // returns early from then on.
    FixupRecording = 0;
    ReleaseFixupLog();
    return;
  }
  record->next = nullptr;
  record->site = site;
  record->length = length;
  std::memcpy(record->saved, site, static_cast<size_t>(length));
  if (FixupLog.tail)
    FixupLog.tail->next = record;
  else
    FixupLog.head = record;
  FixupLog.tail = record;
}

void UseEmulation() {
  if (!FixupRecording) return;
  for (const FixupRecord* record = FixupLog.head; record; record = record->next)
    std::memcpy(record->site, record->saved, static_cast<size_t>(record->length));
  fpu::CoprocessorKind = 0;
  fpu::InitialisePackage();
  fpu::ResetFloatingPoint();
  ArithmeticMode = kEmulationMode;
  ReleaseFixupLog();
}

void UseCoprocessor() {
  fpu::CoprocessorKind = SavedCoprocessorKind;
  fpu::InitialisePackage();
  fpu::ResetFloatingPoint();
  ArithmeticMode = kCoprocessorMode;
}
