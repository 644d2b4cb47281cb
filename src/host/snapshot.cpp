/*
 * Renders the machine's current screen and writes it out as a group of files sharing one number.
 * The files are written in turn, and the first failure stops the rest, leaving those already
 * written in place.
 */
#include "host/snapshot.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "host/png_writer.h"
#include "platform/pc/display.h"
#include "platform/pc/machine.h"
#include "platform/pc/text_dump.h"

namespace host {

namespace {
bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Flushing here brings out a late write error, which the destructor would swallow.
  return static_cast<bool>(out.flush());
}
}  // namespace

std::string AttributeDump() {
  const pc::Adapter& adapter = pc::TheMachine().adapter;
  std::string out;
  // A blank, two digits and the terminating NUL.
  char hex[4];
  for (int row = 0; row < pc::kTextRows; ++row) {
    for (int column = 0; column < pc::kTextColumns; ++column) {
      std::snprintf(hex, sizeof hex, column == 0 ? "%02X" : " %02X", adapter.Cell(row, column).attribute);
      out += hex;
    }
    out += '\n';
  }
  return out;
}

std::optional<std::filesystem::path> SnapshotWriter::Write() {
  char stem[16];
  // The number is used up even if a write fails later.
  std::snprintf(stem, sizeof stem, "%03d", next_number_++);
  const pc::Machine& machine = pc::TheMachine();
  pc::Frame frame;
  // The constant true stands where the window passes its blink phase, so the picture does not
  // depend on the time.
  pc::RenderScreen(machine, true, frame);
  const std::filesystem::path png = directory_ / (std::string(stem) + ".png");
  if (!WritePng(png.string(), frame)) return png;
  const std::filesystem::path text = directory_ / (std::string(stem) + ".txt");
  if (!WriteText(text, pc::TextScreenDump(machine.adapter))) return text;
  const std::filesystem::path attributes = directory_ / (std::string(stem) + ".attr");
  if (attributes_ && !WriteText(attributes, AttributeDump())) return attributes;
  return std::nullopt;
}

}  // namespace host
