#pragma once
// The kit's attribute table: text is written with an index 1 to 64, which the
// table maps to a text attribute byte (foreground + 16 x background). A write
// resolves its index when it is made, so changing an entry affects only later
// cells.
#include <cstdint>

namespace textwin {

using AttributeIndex = int;

inline constexpr int kAttributeCount = 64;
// Stands for the window's default attribute in the writes that take an index.
inline constexpr AttributeIndex kDefaultAttribute = 0;

// Entries 1 to 64; other indices are ignored.
void SetAttributeEntry(AttributeIndex index, uint8_t attribute);
// The byte of entry 1 to 64; 0 for any other index.
uint8_t AttributeEntry(AttributeIndex index);
// foreground + 16 x background, in the standard 16-colour text palette.
uint8_t AttributeByte(int foreground, int background);

}  // namespace textwin
