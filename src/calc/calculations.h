#pragma once
// The seven calculation bodies, each run once per arithmetic mode by the
// driver. A body writes rows 2, 3 and 4 of WorkWindow at column 2, times
// its loop with the stopwatch (started and stopped once) and sets CalcAbort
// when Escape is pressed during the loop.
namespace calc {

void CalcCompoundGrowth();
void CalcDailyDecline();
void CalcSineTable();
void CalcSquareRootTable();
void CalcArcTangentTable();
void CalcDivisionTable();
void CalcMultiplicationTable();

}  // namespace calc
