#pragma once
// SDL wakes its own wait for events with a message to the window, sent on a
// second connection to the X server. When the window closes, the server may
// take that message only after the window is gone; the BadWindow error it
// then reports would make Xlib's default handler end the program with
// status 1 instead of 0. Installed before SDL starts, this ignores that one
// error and hands every other to the handler that was there before.
namespace host {

void IgnoreWakeupsToClosedWindows();

}  // namespace host
