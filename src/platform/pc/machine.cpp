#include "platform/pc/machine.h"

#include <memory>

#include "platform/pc/cost_meter.h"
#include "platform/pc/video_bios.h"

namespace pc {

namespace {
// Made by ResetMachine, never before main: a PC that cannot be built is a
// failure the host reports.
std::unique_ptr<Machine> g_machine;
}

Machine& TheMachine() { return *g_machine; }

void ResetMachine(const MachineSettings& settings, HostHooks* host) {
  g_machine = std::make_unique<Machine>();
  Machine& m = *g_machine;
  m.settings = settings;
  m.host = host;
  if (!settings.coprocessor) m.equipment_word &= static_cast<uint16_t>(~kEquipmentCoprocessorBit);
  SetVideoMode(0x03);  // as the BIOS leaves it, before the program's time starts
  // Clear after the mode set, to drop its charges, and before the new clock takes the meter's
  // value as its origin.
  ClearCostMeter();
  m.clock = Clock(IsPeriodMachine(settings.model));
  m.clock.Freeze(settings.frozen_clock);
  m.UseModel(settings.model);
}

bool Machine::KeyWaiting() {
  Charge(Work::kKeyboardPoll);
  if (host) host->KeyboardPolled();
  return !keyboard.Empty();
}

KeyStroke Machine::ReadKey() {
  Charge(Work::kKeyboardRead);
  if (host) host->KeyboardPolled();
  while (keyboard.Empty()) {
    // With no host nothing could ever fill the queue, so end with status 3 instead of looping
    // forever.
    if (!host) throw ProgramExit{3};
    host->WaitForKey();
  }
  return keyboard.Pop();
}

void Machine::UseModel(MachineModel new_model) {
  model = new_model;
  SetSlotCosts(SlotCosts(new_model));
  clock.SetModelled(IsPeriodMachine(new_model));
}

void Machine::Delay(uint32_t milliseconds) {
  if (host) host->Delay(milliseconds);
}

}  // namespace pc
