#include "desktop/message_box.h"

#include "desktop/display.h"
#include "desktop/message_box_view.h"
#include "engine/log.h"

namespace desktop {
namespace {

using WindowHandle = Owned<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// The box in a window of its own, drawn without OpenGL, which may be what is missing.
bool showInWindow(MessageBox& box, const std::string& title) {
    // SDL would otherwise draw the window through OpenGL where it can, and stumble where OpenGL is broken.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Point size = box.size();
    const WindowHandle window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                               size.y, SDL_WINDOW_HIDDEN));
    const RendererHandle renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    if (!renderer) return false;
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());
    for (SDL_Event event;;) {
        if (box.hasChanged()) {
            box.draw(renderer.get(), 1, false);
            SDL_RenderPresent(renderer.get());
        }
        if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT || box.take(event)) return true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) box.invalidate();
    }
}

}  // namespace

// SDL would otherwise try its ways of showing a box one after the other, and where there is no display each of them
// fails in its own way, some with lines on standard error. The box is the game's own, drawn in this process: one that
// SDL shows is drawn by a process of its own, which would outlive this one if it were killed.
void showError(const std::string& title, const std::string& text) {
    if (!prepareDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "wayland") {
        MessageBox box(title, text);
        if (!showInWindow(box, title)) engine::logError("the message can't be shown: {}", SDL_GetError());
    }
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
