/*
 * Records a declared video mode in the shared kit state and copies that state out. DeclareKitMode
 * sets default flags, looks the mode up in the table and lets StoreRow apply the row. Rows 13 and
 * 66 also make the BIOS set the mode and row 20 changes a BIOS data byte; the other rows touch
 * nothing but the kit state.
 */
#include "gkit/kit_modes.h"

#include <array>

#include "gkit/kit_state.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace gkit {

namespace {
constexpr int16_t kHerculesMode = 20;
constexpr uint8_t kHerculesBiosMode = 6;

using enum ModeAction;

// Columns follow KitModeRow: mode, width, height, colours, bytes per line, fast line, fast text,
// then the optional action and screen-rectangle flag. The search is by mode number, so the order
// of the rows carries no meaning.
constexpr std::array<KitModeRow, 37> kKitModeTable{{
    {4, 320, 200, 4, 80, 0, 1},
    {5, 320, 200, 4, 80, 0, 1},
    {6, 640, 200, 2, 80, 0, 1},
    {13, 320, 200, 16, 40, 1, 1, kSetBiosMode},
    {14, 640, 200, 16, 80, 1, 1},
    {15, 640, 350, 16, 80, 1, 1},
    {16, 640, 350, 16, 80, 1, 1},
    {17, 640, 480, 2, 80, 1, 0},
    {18, 640, 480, 16, 80, 1, 1},
    {19, 320, 200, 256, 320, 1, 0},
    {kHerculesMode, 720, 348, 2, 90, 1, 1, kHerculesBiosByte},
    {25, 640, 480, 256, kKeep, 0, 0},
    {30, 320, 200, 16, kKeep, 0, 0},
    {31, 640, 200, 16, kKeep, 0, 0},
    {32, 640, 400, 16, kKeep, 0, 0},
    {40, 640, 480, 16, 80, 1, 1},
    {64, 640, 400, 2, kKeep, 0, 0},
    {65, 640, 200, 16, kKeep, 0, 0},
    {66, 640, 400, 16, kKeep, 0, 0, kSetBiosMode},
    {80, 640, 480, 16, 80, 1, 1},
    {88, 800, 600, 16, 100, 1, 1},
    {89, 800, 600, 2, 100, 1, 1},
    {94, 640, 400, 256, 640, 0, 1},
    {95, 640, 480, 256, 640, 0, 1},
    {98, 800, 600, 16, 100, 0, 1},
    {99, 1024, 768, 2, 128, 1, 1},
    {100, 1024, 768, 2, 128, 1, 1},
    {101, 1024, 768, 16, 128, 1, 1},
    {102, 640, 400, 256, 640, 0, 0},
    {103, 640, 480, 256, 640, 0, 0},
    {105, 800, 600, 256, 800, 0, 1},
    {130, 80, 25, 16, kKeep, 0, 0, kNone, true},
    {131, 80, 25, 16, kKeep, 0, 0, kNone, true},
    {134, 640, 200, 16, kKeep, 0, 0, kNone, true},
    {192, 640, 400, 16, kKeep, 0, 0, kNone, true},
    {196, kKeep, kKeep, 16, kKeep, 0, 0, kNone, true},
    {8514, 1024, 768, 64, kKeep, 0, 0},
}};

const KitModeRow* FindRow(int16_t mode) {
  for (const KitModeRow& row : kKitModeTable) {
    if (row.mode == mode) return &row;
  }
  return nullptr;
}

void StoreRow(const KitModeRow& row) {
  KitState& kit = Kit();
  // The width alone decides for both sizes, so a row must give both or keep both.
  if (row.width != kKeep) {
    kit.Width = row.width;
    kit.Height = row.height;
  }
  kit.ColourCount = row.colours;
  if (row.bytes_per_line != kKeep) kit.BytesPerLine = row.bytes_per_line;
  kit.FastLineFlag = row.fast_line;
  kit.FastTextFlag = row.fast_text;
  if (!row.keeps_screen_rect) {
    // The corners are inclusive: 320 x 200 gives (0, 0) to (319, 199). This must come after the
    // new sizes are stored.
    kit.ScreenRect = KitRect{0, 0, static_cast<int16_t>(kit.Width - 1), static_cast<int16_t>(kit.Height - 1)};
  }
  switch (row.action) {
    case kSetBiosMode: pc::SetVideoMode(static_cast<uint8_t>(row.mode)); break;
    case kHerculesBiosByte: pc::TheMachine().BiosByte(pc::kBiosVideoModeAddress) = kHerculesBiosMode; break;
    case kNone: break;
  }
}
}  // namespace

std::span<const KitModeRow> KitModeTable() { return kKitModeTable; }

int16_t DeclareKitMode(int16_t mode, int16_t variant, int16_t /*third*/) {
  KitState& kit = Kit();
  // These defaults are set before the mode is checked, so they also hold after a text mode or an
  // unknown one. A table row replaces them.
  kit.FastLineFlag = 0;
  kit.FastTextFlag = 1;
  // These modes have no row: the number is recorded, and sizes, colours and screen rectangle keep
  // their earlier values.
  if (mode < 4 || mode == 7) {
    kit.KitMode = mode;
    return 0;
  }
  if (mode <= 6) {
    // Mode 4 with variant 4, for example, is looked up and recorded as mode 5.
    if (mode == 4 && variant > 3) mode = 5;
    // The result is dereferenced without a null test, so rows 4, 5 and 6 must stay in the table.
    StoreRow(*FindRow(mode));
    kit.KitMode = mode;
    return 0;
  }
  // An unknown mode such as 8 returns -1 with 16 colours recorded but KitMode unchanged. A known
  // row overwrites the 16.
  kit.ColourCount = 16;
  const KitModeRow* row = FindRow(mode);
  if (row == nullptr) return -1;
  StoreRow(*row);
  kit.KitMode = mode;
  return 0;
}

int16_t QueryKitState(KitStateRecord& record) {
  KitState& kit = Kit();
  // Mode 0 counts as not yet known. The BIOS's answer is stored in the kit state too, not just in
  // the record.
  if (kit.KitMode == 0) kit.KitMode = pc::GetVideoMode();
  // The values are matched by position, so their order must follow the fields of KitStateRecord.
  // The four world fields are returned as zeros.
  record = KitStateRecord{kit.KitMode,
                          kit.Width,
                          kit.Height,
                          kit.ColourCount,
                          kit.WorldFlag,
                          {0, 0, 0, 0},
                          kit.ScreenRect.x1,
                          kit.ScreenRect.y1,
                          kit.ScreenRect.x2,
                          kit.ScreenRect.y2,
                          kit.ClipFlag,
                          kit.ClipRect.x1,
                          kit.ClipRect.y1,
                          kit.ClipRect.x2,
                          kit.ClipRect.y2,
                          kit.XorMode,
                          kit.LineThickness,
                          kit.LineStyle};
  return 0;
}

}  // namespace gkit
