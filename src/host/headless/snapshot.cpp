#include "host/headless/snapshot.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/files/png_writer.h"
#include "host/files/whole_file.h"
#include "platform/pc/display.h"
#include "platform/pc/machine.h"
#include "platform/pc/text_dump.h"

namespace host {

namespace {
struct SnapshotFile {
  std::filesystem::path path;
  std::string bytes;
};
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

std::optional<SnapshotFailure> SnapshotWriter::Write() {
  char stem_text[16];
  std::snprintf(stem_text, sizeof stem_text, "%03d", next_number_++);
  const std::string stem = stem_text;
  const pc::Machine& machine = pc::TheMachine();
  pc::Frame frame;
  pc::RenderScreen(machine, true, frame);
  const std::filesystem::path png_path = directory_ / (stem + ".png");
  std::optional<std::string> png = EncodePng(frame);
  if (!png) return SnapshotFailure{png_path, "the PNG encoder failed"};
  std::vector<SnapshotFile> files{{png_path, std::move(*png)},
                                  {directory_ / (stem + ".txt"), pc::TextScreenDump(machine.adapter)}};
  if (attributes_) files.push_back({directory_ / (stem + ".attr"), AttributeDump()});
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (const std::error_code error = ReplaceFile(files[i].path, files[i].bytes)) {
      std::error_code ignored;
      for (std::size_t written = 0; written < i; ++written) std::filesystem::remove(files[written].path, ignored);
      return SnapshotFailure{files[i].path, error.message()};
    }
  }
  return std::nullopt;
}

}  // namespace host
