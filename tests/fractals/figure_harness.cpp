/*
 * Runs a figure inside the test process and records what its pen draws. Each line or point goes
 * into a vector with the poll count at that moment, and then on to the screen pen, so the picture
 * still appears. The vectors and the one host object live at file level because the pen holds
 * plain function pointers. A test starts a machine, queues keys, calls the figure and then reads
 * the records.
 */
#include "figure_harness.h"

#include <algorithm>
#include <utility>

#include "arith/arithmetic_mode.h"
#include "frame/program_state.h"
#include "fractals/figure_pen.h"
#include "fractals/thick_line.h"
#include "host/bench/bench_machine.h"
#include "platform/pc/machine.h"

namespace fractals_test {

namespace {
std::vector<DrawnLine> g_lines;
std::vector<DrawnPoint> g_points;

class ScriptedHost : public pc::HostHooks {
 public:
  void KeyboardPolled() override {
    // The count goes up before the queue is looked at, so a key set for poll 300 is pushed during
    // the 300th poll, and what is drawn next is recorded with polls of 300 or more.
    ++polls_;
    while (!pending_.empty() && pending_.front().first <= polls_) {
      pc::TheMachine().keyboard.Push(pending_.front().second);
      pending_.erase(pending_.begin());
    }
  }
  void WaitForKey() override {
    ++waits_;
    pc::TheMachine().keyboard.Push(kEnter);
  }
  void Delay(uint32_t) override {}

  void Press(int polls, pc::KeyStroke key) {
    pending_.emplace_back(polls, key);
    // KeyboardPolled looks at the front alone, so the queue must be in poll order. The stable sort
    // keeps keys for the same poll in the order they were pressed.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  int polls_ = 0, waits_ = 0;

 private:
  std::vector<std::pair<int, pc::KeyStroke>> pending_;
};

ScriptedHost g_host;

void RecordLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
  g_lines.push_back({x0, y0, x1, y1, colour, fractals::PenWidth, g_host.polls_});
  fractals::kScreenPen.line(x0, y0, x1, y1, colour);
}

void RecordPoint(int16_t x, int16_t y, uint8_t colour) {
  g_points.push_back({x, y, colour, g_host.polls_});
  fractals::kScreenPen.point(x, y, colour);
}
}  // namespace

void FigureHarness::StartMachine(bool coprocessor) {
  pc::MachineSettings settings;
  settings.coprocessor = coprocessor;
  settings.frozen_clock = true;
  settings.model = pc::MachineModel::kToday;
  // Clears both counters and any keys still pending, so PressAfterPolls must be called after this,
  // not before.
  g_host = ScriptedHost{};
  bench_support::StartProgramMachine(settings, g_host);
  fractals::PenWidth = 1;
  fractals::Pen = fractals::FigurePen{&RecordLine, &RecordPoint};
  ClearDrawing();
}

void FigureHarness::TearDown() {
  // The pen is a global and would otherwise go on recording after this test.
  fractals::Pen = fractals::kScreenPen;
  UseEmulation();  // puts every rewritten site back for the next test
}

void FigureHarness::PressAfterPolls(int polls, pc::KeyStroke key) { g_host.Press(polls, key); }

int FigureHarness::Polls() const { return g_host.polls_; }
int FigureHarness::Waits() const { return g_host.waits_; }

const std::vector<DrawnLine>& FigureHarness::Lines() { return g_lines; }
const std::vector<DrawnPoint>& FigureHarness::Points() { return g_points; }

void FigureHarness::ClearDrawing() {
  g_lines.clear();
  g_points.clear();
}

}  // namespace fractals_test
