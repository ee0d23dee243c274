#include "desktop/box/show_error.h"

#include <algorithm>

#include "desktop/box/message_box.h"
#include "desktop/display.h"
#include "desktop/window_manager.h"
#include "engine/log.h"

namespace desktop {
namespace {

using WindowHandle = Owned<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Where a window of the box's own goes: the box as large as the screen lets it be beside the panels, with the window
/// manager's frame, and in the middle of what is left.
SDL_Rect placeAlone(MessageBox& box) {
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Frame frame = expectedFrame();
    const int across = frame.left + frame.right, down = frame.top + frame.bottom;
    const SDL_Point size = box.sizeAlone({usable.w - across, usable.h - down});
    return {usable.x + std::max(0, usable.w - across - size.x) / 2,
            usable.y + std::max(0, usable.h - down - size.y) / 2, size.x, size.y};
}

/// The box in a window of its own, drawn without OpenGL, which may be what is missing.
bool showInWindow(MessageBox& box, const std::string& title) {
    // SDL would otherwise draw the window through OpenGL where it can, and stumble where OpenGL is broken.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Rect place = placeAlone(box);
    const WindowHandle window(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_HIDDEN));
    const RendererHandle renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    if (!renderer) return false;
    const WindowWatch watch(window.get());
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());
    for (SDL_Event event;;) {
        if (box.hasChanged()) {
            box.drawAlone(renderer.get());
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
    if (!prepareDisplay()) return;
    const DisplayErrorsLogged errors;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "wayland") {
        MessageBox box(title, text);
        if (!showInWindow(box, title)) engine::logError("the message can't be shown: {}", SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace desktop
