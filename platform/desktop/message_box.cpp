#include "desktop/message_box.h"

#include "desktop/sdl.h"

namespace desktop {

void showError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace desktop
