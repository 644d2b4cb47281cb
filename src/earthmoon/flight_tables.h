#pragma once
// Screen places of the flight over the picture: the marker's path and
// shape, the boxes that hold the model's image in each flight pose, the
// zoom boxes and the time panel.
#include <array>
#include <cstdint>

#include "earthmoon/save_buffers.h"

namespace earthmoon {

struct PathPoint {
  int16_t x, y;  // x = 0: an empty point, nothing saved or drawn
};

inline constexpr int kMarkerPathLength = 25;
inline constexpr std::array<PathPoint, kMarkerPathLength> MarkerPath{{
    {143, 94}, {152, 93}, {161, 92}, {170, 91}, {179, 90}, {188, 89}, {197, 88}, {206, 87}, {215, 86},
    {224, 85}, {233, 84}, {242, 83}, {251, 81}, {251, 79}, {0, 0},    {0, 0},    {0, 0},    {0, 0},
    {0, 0},    {0, 0},    {0, 0},    {0, 0},    {0, 0},    {0, 0},    {0, 0},
}};

// The marker glyph in a 7 x 7 block: two six-point polygons, as (x, y)
// offsets from its point.
inline constexpr int kMarkerSize = 7;
inline constexpr std::array<std::array<int, 12>, 2> MarkerShape{{
    {0, 0, 6, 0, 6, 6, 4, 4, 4, 2, 2, 2},
    {0, 4, 2, 2, 2, 4, 4, 4, 2, 6, 0, 6},
}};

inline constexpr std::array<ScreenBox, 10> ModelBoxes{{
    {201, 84, 212, 90},
    {219, 82, 230, 87},
    {235, 76, 247, 82},
    {257, 79, 268, 84},
    {282, 80, 299, 87},
    {306, 86, 326, 94},
    {331, 93, 355, 103},
    {375, 107, 424, 124},
    {453, 124, 552, 155},
    {551, 112, 639, 218},
}};

inline constexpr std::array<ScreenBox, 4> ZoomBoxes{{
    {480, 155, 501, 163},
    {446, 169, 511, 182},
    {405, 185, 513, 208},
    {306, 224, 517, 262},
}};

inline constexpr std::array<int, 8> TimePanel{200, 265, 525, 265, 525, 327, 200, 327};

}  // namespace earthmoon
