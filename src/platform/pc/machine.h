#pragma once
// The virtual PC the program runs on: one adapter, keyboard and clock, the
// BIOS data area and equipment word, and the host that shows it.
#include <cstdint>

#include "platform/pc/adapter.h"
#include "platform/pc/clock.h"
#include "platform/pc/host_hooks.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine_models.h"

namespace pc {

inline constexpr uint16_t kEquipmentCoprocessorBit = 0x0002;
inline constexpr uint16_t kBiosVideoModeAddress = 0x0449;

struct MachineSettings {
  bool coprocessor = true;            // equipment bit and probe
  uint32_t free_far_heap = 480'000;   // bytes the run-time reports free
  int64_t heap_limit = -1;            // bytes the loaders may obtain; -1 unlimited
  bool frozen_clock = false;
  MachineModel model = MachineModel::kAt;  // whose speed the PC runs at
};

struct Machine {
  Adapter adapter;
  Keyboard keyboard;
  Clock clock;
  uint16_t equipment_word = 0x0026;  // 80x25 colour, coprocessor present
  uint8_t bios_data[0x100]{};        // the BIOS data area at 0400h
  uint8_t cursor_row = 0, cursor_column = 0;
  uint8_t cursor_start_line = 12, cursor_end_line = 13;
  bool cursor_enabled = true;
  MachineSettings settings;
  MachineModel model = MachineModel::kAt;  // in force; the host may change it while the program runs
  HostHooks* host = nullptr;

  uint8_t& BiosByte(uint16_t address) { return bios_data[(address - 0x400) & 0xFF]; }
  bool EquipmentReportsCoprocessor() const { return equipment_word & kEquipmentCoprocessorBit; }

  // Keyboard services: a poll lets the host move input, a read waits for it.
  bool KeyWaiting();
  KeyStroke ReadKey();
  void Delay(uint32_t milliseconds);

  // Runs the PC at the speed of `model` from now on; the clock goes on from
  // its reading.
  void UseModel(MachineModel new_model);
};

Machine& TheMachine();
// Rebuilds the machine from settings; the host calls this before the program starts.
void ResetMachine(const MachineSettings& settings, HostHooks* host);

}  // namespace pc
