#pragma once
// The window's icon: the program's emblem as its closing screen shows it,
// two black pieces edged in yellow around a white lens, drawn at any size.
#include <cstdint>
#include <vector>

namespace host {

// `size` x `size` pixels, 0xAARRGGBB, row by row; transparent around the emblem.
std::vector<uint32_t> EmblemIcon(int size);

}  // namespace host
