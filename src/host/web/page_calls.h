#pragma once
// The page's side of the web host, written in JavaScript (page_library.js).
#include <cstdint>

extern "C" {
// Suspends the program until the page has input for it or `milliseconds`
// have passed; the browser's event loop runs meanwhile.
void fpdemo_page_wait(double milliseconds);
// The rectangle of the 640 x 350 RGBA picture at `pixels` that changed.
void fpdemo_page_present(const uint8_t* pixels, int x, int y, int width, int height);
void fpdemo_page_set_title(const char* title);
// The machine in force, as ?machine= names it, and whether the PC is paused.
void fpdemo_page_show_state(const char* machine, int paused);
void fpdemo_page_offer_machine(const char* name, const char* computer);
// `size` x `size` RGBA pixels.
void fpdemo_page_set_icon(const uint8_t* pixels, int size);
void fpdemo_page_toggle_full_screen();
// Downloads the picture shown as a PNG file whose pixels are
// `pixel_width` : `pixel_height` in shape.
void fpdemo_page_save_screenshot(int pixel_width, int pixel_height);
// The program will not start: `message` says why.
void fpdemo_page_refuse(const char* message);
}
