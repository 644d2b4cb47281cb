// Looks at an X window from outside, as the person in front of it would:
//   x11_probe frames WINDOW SECONDS STILL_MS [LEFT TOP RIGHT BOTTOM]
//     captures the window again and again and prints a line for every
//     picture that differs from the one before: the sums of its red, green
//     and blue levels (0 to 255) and its pixel count, within the region given
//     as fractions of the width and height (default the whole window); stops
//     after SECONDS, or once the window has changed and then stayed still
//     for STILL_MS (0: never)
//   x11_probe pictures WINDOW SECONDS
//     prints how many pictures were drawn into the window during SECONDS,
//     as the X server reports its damage: drawing that follows other drawing
//     within kPictureGapMs belongs to the same picture
//   x11_probe close WINDOW
//     asks the window to close, as a window manager's close button does
//   x11_probe pointer
//     prints "shown" or "hidden": whether the pointer's image has any pixel
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// One picture's rectangles reach the server together; pictures at the
// display's rate are 16 ms apart.
constexpr Time kPictureGapMs = 4;

int Usage() {
  std::fprintf(stderr,
               "usage: x11_probe frames WINDOW SECONDS STILL_MS [LEFT TOP RIGHT BOTTOM] | pictures WINDOW SECONDS |\n"
               "       close WINDOW | pointer\n");
  return 2;
}

Window ParseWindow(const char* text) { return static_cast<Window>(std::strtoul(text, nullptr, 0)); }

struct Area {
  double left = 0, top = 0, right = 1, bottom = 1;
};

// The window's pixels, 0x00RRGGBB, or nothing when it cannot be read.
std::vector<uint32_t> Capture(Display* display, Window window, int& width, int& height) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return {};
  width = attributes.width;
  height = attributes.height;
  auto channel = [](unsigned long pixel, unsigned long mask) {
    return static_cast<uint32_t>((pixel & mask) >> __builtin_ctzl(mask)) & 0xFF;
  };
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      pixels[static_cast<size_t>(y) * width + x] = channel(pixel, image->red_mask) << 16 |
                                                   channel(pixel, image->green_mask) << 8 |
                                                   channel(pixel, image->blue_mask);
    }
  }
  XDestroyImage(image);
  return pixels;
}

void PrintSums(const std::vector<uint32_t>& pixels, int width, int height, const Area& area) {
  const int x0 = static_cast<int>(area.left * width), x1 = static_cast<int>(area.right * width);
  const int y0 = static_cast<int>(area.top * height), y1 = static_cast<int>(area.bottom * height);
  uint64_t red = 0, green = 0, blue = 0, count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      red += p >> 16 & 0xFF;
      green += p >> 8 & 0xFF;
      blue += p & 0xFF;
      ++count;
    }
  }
  std::printf("%llu %llu %llu %llu\n", static_cast<unsigned long long>(red), static_cast<unsigned long long>(green),
              static_cast<unsigned long long>(blue), static_cast<unsigned long long>(count));
  std::fflush(stdout);
}

int Frames(Display* display, Window window, double seconds, int still_ms, const Area& area) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  std::vector<uint32_t> previous;
  auto last_change = Clock::now();
  bool changed = false;
  while (Clock::now() < end) {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels = Capture(display, window, width, height);
    if (pixels.empty()) return 1;
    if (pixels != previous) {
      PrintSums(pixels, width, height, area);
      changed = changed || !previous.empty();
      previous = std::move(pixels);
      last_change = Clock::now();
    } else if (still_ms > 0 && changed && Clock::now() - last_change >= std::chrono::milliseconds(still_ms)) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 0;
}

int Pictures(Display* display, Window window, double seconds) {
  int event_base = 0, error_base = 0;
  if (!XDamageQueryExtension(display, &event_base, &error_base)) {
    std::fprintf(stderr, "x11_probe: the X server has no DAMAGE extension\n");
    return 1;
  }
  const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
  XSync(display, False);
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  long pictures = 0;
  bool drawn = false;
  Time last_drawn = 0;
  for (auto now = Clock::now(); now < end; now = Clock::now()) {
    if (!XPending(display)) {
      pollfd connection{ConnectionNumber(display), POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
      poll(&connection, 1, static_cast<int>(left) + 1);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != event_base + XDamageNotify) continue;
    const Time at = reinterpret_cast<const XDamageNotifyEvent&>(event).timestamp;
    if (!drawn || at - last_drawn > kPictureGapMs) ++pictures;
    drawn = true;
    last_drawn = at;
  }
  XDamageDestroy(display, damage);
  std::printf("%ld\n", pictures);
  return 0;
}

int Close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return 0;
}

int Pointer(Display* display) {
  int event_base = 0, error_base = 0;
  if (!XFixesQueryExtension(display, &event_base, &error_base)) {
    std::fprintf(stderr, "x11_probe: the X server has no XFIXES extension\n");
    return 1;
  }
  XFixesCursorImage* cursor = XFixesGetCursorImage(display);
  if (!cursor) return 1;
  bool shown = false;
  for (int i = 0; i < cursor->width * cursor->height; ++i) shown = shown || (cursor->pixels[i] >> 24) != 0;
  XFree(cursor);
  std::puts(shown ? "shown" : "hidden");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_probe: cannot open the display\n");
    return 1;
  }
  const std::string command = argv[1];
  int status = 0;
  if (command == "frames" && (argc == 5 || argc == 9)) {
    Area area;
    if (argc == 9) area = Area{std::atof(argv[5]), std::atof(argv[6]), std::atof(argv[7]), std::atof(argv[8])};
    status = Frames(display, ParseWindow(argv[2]), std::atof(argv[3]), std::atoi(argv[4]), area);
  } else if (command == "pictures" && argc == 4) {
    status = Pictures(display, ParseWindow(argv[2]), std::atof(argv[3]));
  } else if (command == "close" && argc == 3) {
    status = Close(display, ParseWindow(argv[2]));
  } else if (command == "pointer" && argc == 2) {
    status = Pointer(display);
  } else {
    status = Usage();
  }
  XCloseDisplay(display);
  return status;
}
