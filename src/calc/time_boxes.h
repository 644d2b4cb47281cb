#pragma once
// The two boxes that show the elapsed times of a calculation's runs.
namespace calc {

// The emulation run's time, from the stopwatch as the run left it.
void ShowEmulationTime();
// The coprocessor run's time; without a coprocessor, the note of
// calculation n (1 to 7) on what that run would have given.
void ShowCoprocessorResult(int n);

}  // namespace calc
