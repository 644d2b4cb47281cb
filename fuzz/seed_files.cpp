/*
 * Shared helpers that build seed bytes in memory and write them out as files.
 */
#include "seed_files.h"

#include <fstream>
#include <stdexcept>

namespace seeds {

Bytes FromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Low byte first: 350 (0x015E) is stored as 5E 01. The bytes must already exist, as at() throws
// past the end.
void PutWord(Bytes& bytes, size_t offset, uint16_t value) {
  bytes.at(offset) = static_cast<uint8_t>(value & 0xFF);
  bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

void WriteSeed(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + (folder / name).string());
}

}  // namespace seeds
