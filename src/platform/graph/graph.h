#pragma once
// The compiler's graphics library on the virtual EGA adapter: the 640 x 350
// 16-colour mode with two pages, a clipping viewport, lines with line styles,
// filled polygons, flood fill, images and the 8 x 8 default font.
// Coordinates of drawing calls are relative to the viewport, y downwards.
#include <cstdint>

namespace graph {

// Driver and mode numbers.
inline constexpr int DETECT = 0;
inline constexpr int EGA = 3;
inline constexpr int VGA = 9;
inline constexpr int EGALO = 0;
inline constexpr int EGAHI = 1;
inline constexpr int VGAHI = 2;

// Results of graphresult().
inline constexpr int grOk = 0;
inline constexpr int grInvalidMode = -10;

// Line styles and thickness.
inline constexpr int SOLID_LINE = 0;
inline constexpr int USERBIT_LINE = 4;
inline constexpr int NORM_WIDTH = 1;

// Fill patterns: EMPTY_FILL fills with the background colour.
inline constexpr int EMPTY_FILL = 0;
inline constexpr int SOLID_FILL = 1;

// Image write modes of putimage.
inline constexpr int COPY_PUT = 0;
inline constexpr int XOR_PUT = 1;
inline constexpr int OR_PUT = 2;
inline constexpr int AND_PUT = 3;
inline constexpr int NOT_PUT = 4;

// Enters the 640 x 350 16-colour mode for (EGA, EGAHI) or DETECT, with the
// default palette, page 0 active and shown, the full-screen viewport, colour
// 15, solid lines and solid white fill. The driver path is not used. Any
// other request leaves the screen alone and sets grInvalidMode.
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
// Back to the video mode found by initgraph (a mode set clears the screen).
void closegraph();
void restorecrtmode();
int graphresult();

int getmaxx();
int getmaxy();
int getmaxcolor();

// Palette register 0 takes the default palette's colour of `colour`; the
// pixels of colour 0 show it.
void setbkcolor(int colour);
int getbkcolor();
// Clears the active page to colour 0 and homes the current position.
void cleardevice();

// Absolute screen corners; with clip non-zero nothing is drawn outside.
void setviewport(int left, int top, int right, int bottom, int clip);
// Clears the viewport to colour 0 and homes the current position.
void clearviewport();

void setactivepage(int page);
void setvisualpage(int page);

void setcolor(int colour);
int getcolor();
// SOLID_LINE, or USERBIT_LINE with a 16-bit pattern whose bit 15 is the
// first pixel of every line. Lines are one pixel thick.
void setlinestyle(int linestyle, unsigned pattern, int thickness);
// EMPTY_FILL or SOLID_FILL in `colour`; other patterns fill solid.
void setfillstyle(int pattern, int colour);

void moveto(int x, int y);
int getx();
int gety();
// A line from the current position to (x, y), both ends drawn, in the
// current colour and line style; the current position moves to (x, y).
void lineto(int x, int y);
// Fills the closed polygon of `numpoints` (x, y) pairs with the fill style,
// then outlines it in the current colour and line style.
void fillpoly(int numpoints, const int* polypoints);
// Fills the 4-connected region around (x, y) that holds no pixel of colour
// `border`, in the fill style, within the viewport.
void floodfill(int x, int y, int border);

void putpixel(int x, int y, int colour);
unsigned getpixel(int x, int y);

// Bytes that getimage stores for the rectangle (corners included).
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
// Writes an image of getimage with its top-left corner at (left, top).
void putimage(int left, int top, const void* bitmap, int op);

// Text in the 8 x 8 default font, top-left at the position, only the set
// pixels drawn; with clipping a character is drawn whole or not at all.
// outtext advances the current position by the text's width.
void outtext(const char* text);
void outtextxy(int x, int y, const char* text);
int textwidth(const char* text);
int textheight(const char* text);

}  // namespace graph
