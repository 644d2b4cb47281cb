#pragma once
// Alt+Enter: between the window and the whole display. A window manager
// makes a window full screen when asked; without one nothing would move it,
// so the window is first laid over the display and afterwards put back
// where it was.
#include <SDL.h>

namespace host {

class FullscreenToggle {
 public:
  void Toggle(SDL_Window* window);

 private:
  SDL_Rect windowed_{};  // where the window was before it went full screen
};

}  // namespace host
