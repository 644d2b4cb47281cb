#pragma once
// The screen as a PNG file (8-bit RGB), for snapshots and screenshots; the
// bytes are made in memory, for whatever writes them.
#include <optional>
#include <string>

#include "platform/pc/display.h"

namespace host {

// The bytes of the PNG file of `frame`, with `aspect` recorded in its pHYs
// chunk, or nothing when the encoder fails; throws std::bad_alloc when
// memory runs out.
std::optional<std::string> EncodePng(const pc::Frame& frame, std::optional<pc::PixelAspect> aspect = std::nullopt);

}  // namespace host
