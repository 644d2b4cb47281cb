#pragma once
// The common run of a figure demonstration: graphics on, timing, end screen,
// graphics off. Each figure adds its colours, start lines and drawing.

namespace fractals {

// EnterGraphics, then the background colour set and the screen cleared.
void EnterFigureGraphics(int background);
// Clears CalcAbort and ModeToggled and starts the stopwatch.
void StartFigureTiming();
// Stops the stopwatch, shows the end screen of demonstration n and leaves
// graphics mode.
void EndFigure(int n);

}  // namespace fractals
