#pragma once
// The seed corpora of the fuzz targets: small files of each format, well
// formed and near misses, written by fuzz_seeds into one folder per target.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace seeds {

using Bytes = std::vector<uint8_t>;

Bytes FromText(std::string_view text);
void PutWord(Bytes& bytes, size_t offset, uint16_t value);
// Writes `bytes` as `folder`/`name`, making the folder.
void WriteSeed(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes);

// startup_file/, language_file/ and applications_list/.
void WriteTextSeeds(const std::filesystem::path& out);
// julia_picture/ and kit_picture/.
void WritePictureSeeds(const std::filesystem::path& out);
// font_<format>/ for each font file format.
void WriteFontSeeds(const std::filesystem::path& out);

}  // namespace seeds
