// Flood fill by spans, 64 pixels at a time. A row is read as ten 64-bit
// words, one bit per pixel with the leftmost pixel in the top bit. A map of
// the same layout holds the open pixels: in the clip, not of the border
// colour (some plane differs from it) and not yet filled. Filling closes
// pixels in the map, so fill colours equal to the border or to colours
// inside the region need no special case. An explicit stack of seeds bounds
// the memory whatever the region's shape; buffers are kept between calls.
// The work is charged as the period library did it, pixel by pixel: each span
// found by testing its pixels and the two that end it, then the pixels of the
// rows above and below it for seeds.
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/planar_page.h"

namespace graph {

namespace {
using Word = uint64_t;
constexpr int kWordBits = 64;
constexpr int kWordsPerRow = kScreenWidth / kWordBits;
constexpr Word kAll = ~Word{0};

struct Seed {
  int x, y;
};

// Calls visit(w, bits) for every word w that holds pixels of left to right,
// with the bits of those pixels.
template <class Visit>
[[gnu::always_inline]] inline void ForEachWord(int left, int right, Visit&& visit) {
  const int first = left / kWordBits, last = right / kWordBits;
  const Word head = kAll >> (left % kWordBits), tail = kAll << (kWordBits - 1 - right % kWordBits);
  if (first == last) {
    visit(first, head & tail);
    return;
  }
  visit(first, head);
  for (int w = first + 1; w < last; ++w) visit(w, kAll);
  visit(last, tail);
}

Word PixelBit(int x) { return Word{1} << (kWordBits - 1 - x % kWordBits); }
// The bits of pixel x and of the pixels right of it in its word.
Word FromPixel(int x) { return kAll >> (x % kWordBits); }

class FloodFiller {
 public:
  template <class M>
  void Fill(M meter, PlanarPage& page, const ClipRect& clip, int x, int y, int border, int colour) {
    Begin(page, clip, border, colour);
    stack_.assign(1, {x, y});
    int64_t spans = 0, filled = 0;
    while (!stack_.empty()) {
      const Seed seed = stack_.back();
      stack_.pop_back();
      if (!clip_.Contains(seed.x, seed.y) || !(Open(seed.y, seed.x / kWordBits) & PixelBit(seed.x))) continue;
      const int left = SpanLeft(seed.y, seed.x), right = SpanRight(seed.y, seed.x);
      FillSpan(seed.y, left, right);
      ++spans;
      filled += right - left + 1;
      if (seed.y > clip_.top) PushRuns(seed.y - 1, left, right);
      if (seed.y < clip_.bottom) PushRuns(seed.y + 1, left, right);
    }
    meter.Charge(pc::Work::kFloodSpan, spans);
    meter.Charge(pc::Work::kFloodPixel, 3 * filled + 2 * spans);
  }

 private:
  void Begin(PlanarPage& page, const ClipRect& clip, int border, int colour) {
    for (int p = 0; p < pc::kPlaneCount; ++p) {
      planes_[p] = page.Plane(p);
      border_ink_[p] = ((border >> p) & 1) ? kAll : 0;
      fill_ink_[p] = ((colour >> p) & 1) ? kAll : 0;
    }
    page_base_ = page.Offset(0, 0);
    clip_ = clip;
    clip_bits_.fill(0);
    if (!clip.Empty()) ForEachWord(clip.left, clip.right, [&](int w, Word bits) { clip_bits_[w] = bits; });
    if (++generation_ == 0) {
      for (auto& row : stamp_) row.fill(0);
      generation_ = 1;
    }
  }

  uint8_t* PlaneWord(int p, int y, int w) const {
    return planes_[p] + page_base_ + static_cast<uint32_t>(y) * kBytesPerLine + static_cast<uint32_t>(w) * sizeof(Word);
  }

  // The open pixels of a word, read from the planes the first time the call
  // looks at it. Every word is looked at before any of its pixels is filled.
  Word& Open(int y, int w) {
    Word& open = open_[y][w];
    if (stamp_[y][w] != generation_) {
      stamp_[y][w] = generation_;
      Word differs = 0;
      for (int p = 0; p < pc::kPlaneCount; ++p) differs |= LoadPixels(PlaneWord(p, y, w)) ^ border_ink_[p];
      open = differs & clip_bits_[w];
    }
    return open;
  }

  // Eight bytes of a plane as a word, the first byte's top bit on top.
  static Word LoadPixels(const uint8_t* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
  }
  static void StorePixels(uint8_t* bytes, Word word) {
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    std::memcpy(bytes, &word, sizeof word);
  }

  // The ends of the open run through (x, y). Bits outside the clip are
  // closed, so the walks stop at its edges.
  int SpanLeft(int y, int x) {
    int w = x / kWordBits;
    Word closed = ~Open(y, w) & ~FromPixel(x);
    while (!closed && w > 0) closed = ~Open(y, --w);
    if (!closed) return 0;
    return w * kWordBits + kWordBits - std::countr_zero(closed);
  }
  int SpanRight(int y, int x) {
    int w = x / kWordBits;
    Word closed = ~Open(y, w) & FromPixel(x) >> 1;
    while (!closed && w < kWordsPerRow - 1) closed = ~Open(y, ++w);
    if (!closed) return kScreenWidth - 1;
    return w * kWordBits + std::countl_zero(closed) - 1;
  }

  // Paints pixels left to right of row y and closes them.
  void FillSpan(int y, int left, int right) {
    ForEachWord(left, right, [&](int w, Word span) {
      open_[y][w] &= ~span;
      for (int p = 0; p < pc::kPlaneCount; ++p) {
        uint8_t* bytes = PlaneWord(p, y, w);
        StorePixels(bytes, (LoadPixels(bytes) & ~span) | (fill_ink_[p] & span));
      }
    });
  }

  // Pushes the first pixel of every open run of row y between left and right.
  void PushRuns(int y, int left, int right) {
    Word open_before = 0;  // the pixel left of the word, as its bottom bit
    ForEachWord(left, right, [&](int w, Word range) {
      const Word open = Open(y, w) & range;
      Word starts = open & ~((open >> 1) | (open_before << (kWordBits - 1)));
      open_before = open & 1;
      for (; starts; starts &= starts - 1) stack_.push_back({w * kWordBits + kWordBits - 1 - std::countr_zero(starts), y});
    });
  }

  std::array<uint8_t*, pc::kPlaneCount> planes_{};
  std::array<Word, pc::kPlaneCount> border_ink_{}, fill_ink_{};
  uint32_t page_base_ = 0;
  ClipRect clip_{};
  std::array<Word, kWordsPerRow> clip_bits_{};
  std::array<std::array<Word, kWordsPerRow>, kScreenHeight> open_{};
  std::array<std::array<uint32_t, kWordsPerRow>, kScreenHeight> stamp_{};  // words of open_ read by this call
  uint32_t generation_ = 0;
  std::vector<Seed> stack_;
};
}  // namespace

void floodfill(int x, int y, int border) {
  static FloodFiller filler;
  pc::WithMeter([x, y, border](auto meter) {
    ChargeGraphCall(meter);
    const GraphState& s = State();
    PlanarPage page = ActivePage();
    filler.Fill(meter, page, DrawingClip(s), s.view_left + x, s.view_top + y, border & 15,
                s.fill_pattern == EMPTY_FILL ? 0 : s.fill_colour);
  });
}

}  // namespace graph
