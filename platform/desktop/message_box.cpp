#include "desktop/message_box.h"

#include "desktop/display.h"
#include "desktop/sdl.h"

namespace desktop {
namespace {

/// The box has the width of its longest line, which would otherwise run off the screen.
constexpr std::size_t kLineWidth = 64;

}  // namespace

// SDL would otherwise try its ways of showing a box one after the other, and where there is no display each of them
// fails in its own way, some with lines on standard error. While the box waits, a signal to end still ends the game.
void showError(const std::string& title, const std::string& text) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!prepareDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "wayland")
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped(text, kLineWidth).c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string wrapped(std::string_view text, std::size_t width) {
    std::string result;
    std::size_t lineStart = 0;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t space = text.find_first_of(" \n", from);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        if (from > 0 && text[from - 1] == ' ' && result.size() - lineStart + end - from > width) {
            result.back() = '\n';
            lineStart = result.size();
        }
        result += text.substr(from, end - from);
        if (end < text.size()) result += text[end];
        if (end < text.size() && text[end] == '\n') lineStart = result.size();
        from = end + 1;
    }
    return result;
}

}  // namespace desktop
