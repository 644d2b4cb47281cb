#include "host/window/x11_wakeup_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace host {

namespace {
XErrorHandler previous_handler = nullptr;

int HandleXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler ? previous_handler(display, error) : 0;
}
}  // namespace

void IgnoreWakeupsToClosedWindows() {
  if (!previous_handler) previous_handler = XSetErrorHandler(HandleXError);
}

}  // namespace host
