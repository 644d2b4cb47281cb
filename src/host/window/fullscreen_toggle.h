#pragma once
// Alt+Enter: between the window and the whole display. A window manager,
// which frames the window, makes it full screen when asked; without a frame
// there may be none to do so, and then the window is laid over the display
// first and put back where it was afterwards.
#include <SDL.h>

namespace host {

class FullscreenToggle {
 public:
  void Toggle(SDL_Window* window);

 private:
  bool laid_over_ = false;  // the window was moved over the display by hand
  SDL_Rect windowed_{};     // and was here before
};

}  // namespace host
