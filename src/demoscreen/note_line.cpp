#include "demoscreen/note_line.h"

#include "demoscreen/coprocessor_note.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "platform/graph/graph.h"

namespace demoscreen {

namespace {
constexpr frame::MessageRef kCoprocessorModeText = 60;
constexpr frame::MessageRef kNoteLead = 63;
constexpr frame::MessageRef kNoteTail = 64;
constexpr int kWhite = 15;
}  // namespace

void ShowCoprocessorNoteLine(int n, int y) {
  const char* coprocessor = frame::Message(kCoprocessorModeText);
  const char* lead = frame::Message(kNoteLead);
  const char* note = CoprocessorNote(n);
  const char* tail = frame::Message(kNoteTail);
  graph::setcolor(kWhite);
  graph::moveto((frame::GraphicsMaxX - graph::textwidth(coprocessor) - graph::textwidth(lead) - graph::textwidth(note) -
                 graph::textwidth(tail) - 3) /
                    2,
                y);
  for (const char* part : {coprocessor, " ", lead, " ", note, tail}) graph::outtext(part);
}

}  // namespace demoscreen
