#include "desktop/message_box.h"

#include "desktop/display.h"
#include "desktop/sdl.h"

namespace desktop {

// SDL would otherwise try its ways of showing a box one after the other, and where there is no display each of them
// fails in its own way, some with lines on standard error. While the box waits, a signal to end still ends the game.
void showError(const std::string& title, const std::string& text) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!prepareDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "wayland")
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace desktop
