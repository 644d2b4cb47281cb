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
  return static_cast<bool>(out.flush());
}
}  // namespace

std::string AttributeDump() {
  const pc::Adapter& adapter = pc::TheMachine().adapter;
  std::string out;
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

bool SnapshotWriter::Write() {
  char stem[16];
  std::snprintf(stem, sizeof stem, "%03d", next_number_++);
  const pc::Machine& machine = pc::TheMachine();
  pc::Frame frame;
  pc::RenderScreen(machine, true, frame);
  bool ok = WritePng((directory_ / (std::string(stem) + ".png")).string(), frame);
  ok = WriteText(directory_ / (std::string(stem) + ".txt"), pc::TextScreenDump(machine.adapter)) && ok;
  if (attributes_) ok = WriteText(directory_ / (std::string(stem) + ".attr"), AttributeDump()) && ok;
  return ok;
}

}  // namespace host
