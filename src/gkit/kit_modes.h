#pragma once
// The modes the kit knows: declaring the mode the caller has switched the
// adapter to, and reading the kit's state back.
#include <cstdint>
#include <span>

namespace gkit {

enum class ModeAction : uint8_t {
  kNone,
  kSetBiosMode,         // the BIOS is asked to set the mode's number
  kHerculesBiosByte,    // the BIOS data byte of the video mode becomes 6
};

inline constexpr int16_t kKeep = -1;  // the field keeps its previous value

struct KitModeRow {
  int16_t mode;
  int16_t width, height;  // kKeep: both keep their values
  int16_t colours;
  int16_t bytes_per_line;  // kKeep: unchanged
  uint16_t fast_line, fast_text;
  ModeAction action = ModeAction::kNone;
  bool keeps_screen_rect = false;
};

std::span<const KitModeRow> KitModeTable();

// Returns 0 when `mode` is known, -1 otherwise; `third` is ignored.
int16_t DeclareKitMode(int16_t mode, int16_t variant, int16_t third);

struct KitStateRecord {
  int16_t mode, width, height, colours;
  int16_t world_flag;
  int16_t world[4];
  int16_t screen_x1, screen_y1, screen_x2, screen_y2;
  int16_t clip_flag;
  int16_t clip_x1, clip_y1, clip_x2, clip_y2;
  int16_t xor_mode, line_thickness, line_style;
};
static_assert(sizeof(KitStateRecord) == 21 * sizeof(int16_t));

// Fills `record`; before any mode is known it records the BIOS's current mode.
int16_t QueryKitState(KitStateRecord& record);

}  // namespace gkit
