#include "platform/textwin/write.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/runtime/format.h"
#include "platform/textwin/kit_state.h"

namespace textwin {

using internal::FindWindow;
using internal::Window;

namespace internal {

// `attribute` is set only when the result is true, so callers must test the result before using
// it. The default index is replaced first and then checked like any other.
bool ResolveAttribute(const Window& window, AttributeIndex index, uint8_t& attribute) {
  if (index == kDefaultAttribute) index = window.default_attribute;
  if (index < 1 || index > kAttributeCount) return false;
  attribute = AttributeEntry(index);
  return true;
}

}  // namespace internal

namespace {
static_assert(sizeof(pc::TextCell) == 2 && offsetof(pc::TextCell, attribute) == 1);

#if defined(__SSE2__)
// At least eight characters into cells, eight at a time: the characters
// interleaved with the attribute byte; the last eight may overlap the ones
// before.
void FillCellsByEight(pc::TextCell* cells, std::string_view text, uint8_t attribute) {
  const size_t count = text.size();
  const __m128i attributes = _mm_set1_epi8(static_cast<char>(attribute));
  const auto put_eight = [&](size_t i) {
    const __m128i characters = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text.data() + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + i), _mm_unpacklo_epi8(characters, attributes));
  };
  for (size_t i = 0; i + 8 < count; i += 8) put_eight(i);
  put_eight(count - 8);
}
#endif

// The characters of `text` into cells of one attribute; with SSE2 eight at
// a time, on other targets one by one.
void FillCells(pc::TextCell* cells, std::string_view text, uint8_t attribute) {
#if defined(__SSE2__)
  if (text.size() >= 8) {
    FillCellsByEight(cells, text, attribute);
    return;
  }
#endif
  for (size_t i = 0; i < text.size(); ++i) cells[i] = pc::TextCell{static_cast<uint8_t>(text[i]), attribute};
}

// Writes `text` from (row, column) without wrapping; the characters past the
// last column all land in the last cell, so the last of them stays there.
template <class M>
[[gnu::always_inline]] inline void WriteText(M meter, Window& w, int row, int column, AttributeIndex index,
                                             std::string_view text) {
  uint8_t attribute;
  if (!w.Contains(row, column) || !internal::ResolveAttribute(w, index, attribute)) return;
  meter.Charge(pc::Work::kKitCellWrite, static_cast<int64_t>(text.size()));
  const int room = w.columns - column;
  const int fitting = static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(room)));
  pc::TextCell* cells = &w.Cell(row, column);
  FillCells(cells, text.substr(0, static_cast<size_t>(fitting)), attribute);
  if (text.size() > static_cast<size_t>(room)) cells[room - 1] = pc::TextCell{static_cast<uint8_t>(text.back()), attribute};
  internal::ShowWindowRow(meter, w, row, column, column + std::max(fitting, 1) - 1);
  w.cursor_row = row;
  w.cursor_column = static_cast<int>(std::min<size_t>(static_cast<size_t>(column) + text.size(), static_cast<size_t>(w.columns - 1)));
  internal::UpdateHardwareCursor();
}

template <class M>
void WriteTextAtCursor(M meter, Window& w, AttributeIndex attribute, std::string_view text) {
  WriteText(meter, w, w.cursor_row, std::min(w.cursor_column, w.columns - 1), attribute, text);
}

// A kit call that writes `text` into the window of `window`, if there is one.
template <class Write>
void WriteCall(TextWindow window, Write write) {
  pc::WithMeter([&](auto meter) {
    internal::ChargeKitCall(meter);
    if (Window* w = FindWindow(window)) write(meter, *w);
  });
}

}  // namespace

namespace internal {

void ScrollRows(Window& w, int lines, bool up) {
  if (lines <= 0) return;
  pc::Charge(pc::Work::kKitCellCopy, static_cast<int64_t>(w.cells.size()));
  // Scrolling by as many lines as there are rows, or more, moves nothing and blanks the whole
  // window.
  const int moved = std::max(0, w.rows - lines);
  const size_t row_cells = static_cast<size_t>(w.columns);
  pc::TextCell* cells = w.cells.data();
  const pc::TextCell blank{' ', AttributeEntry(w.fill_attribute)};
  if (up) {
    // In a 25-row window scrolled up by 3, moved is 22: rows 3 to 24 go to rows 0 to 21, and rows
    // 22 to 24 become blank. The ranges can overlap, hence memmove.
    if (moved > 0) std::memmove(cells, cells + (w.rows - moved) * row_cells, moved * row_cells * sizeof(pc::TextCell));
    std::fill(cells + moved * row_cells, cells + w.rows * row_cells, blank);
  } else {
    if (moved > 0) std::memmove(cells + (w.rows - moved) * row_cells, cells, moved * row_cells * sizeof(pc::TextCell));
    std::fill(cells, cells + (w.rows - moved) * row_cells, blank);
  }
  ShowWindowArea(w);
}

}  // namespace internal

void WriteStringAt(TextWindow window, int row, int column, AttributeIndex attribute, std::string_view text) {
  WriteCall(window, [&](auto meter, Window& w) { WriteText(meter, w, row, column, attribute, text); });
}

void WriteCharAt(TextWindow window, int row, int column, AttributeIndex attribute, uint8_t character) {
  const char c = static_cast<char>(character);
  WriteCall(window,
            [&](auto meter, Window& w) { WriteText(meter, w, row, column, attribute, std::string_view(&c, 1)); });
}

void SetCellAttribute(TextWindow window, int row, int column, AttributeIndex index) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  uint8_t attribute;
  if (!w || !w->Contains(row, column) || !internal::ResolveAttribute(*w, index, attribute)) return;
  pc::Charge(pc::Work::kKitCellWrite);
  w->Cell(row, column).attribute = attribute;
  internal::ShowWindowRow(*w, row, column, column);
}

void PrintAt(TextWindow window, int row, int column, AttributeIndex attribute, const char* format, ...) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  if (!w || !w->Contains(row, column)) return;
  va_list arguments;
  va_start(arguments, format);
  const runtime::FormattedText text(format, arguments);
  va_end(arguments);
  pc::WithMeter([&](auto meter) { WriteText(meter, *w, row, column, attribute, text.View()); });
}

void WriteStringAtCursor(TextWindow window, AttributeIndex attribute, std::string_view text) {
  WriteCall(window, [&](auto meter, Window& w) { WriteTextAtCursor(meter, w, attribute, text); });
}

void WriteCharAtCursor(TextWindow window, AttributeIndex attribute, uint8_t character) {
  const char c = static_cast<char>(character);
  WriteCall(window, [&](auto meter, Window& w) { WriteTextAtCursor(meter, w, attribute, std::string_view(&c, 1)); });
}

void ScrollWindowUp(TextWindow window, int lines) {
  internal::ChargeKitCall();
  if (Window* w = FindWindow(window)) internal::ScrollRows(*w, lines, true);
}

void ScrollWindowDown(TextWindow window, int lines) {
  internal::ChargeKitCall();
  if (Window* w = FindWindow(window)) internal::ScrollRows(*w, lines, false);
}

}  // namespace textwin
