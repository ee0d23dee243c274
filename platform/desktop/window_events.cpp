/*
 * Takes the background state from the window's flags alone, whatever the event, and the need to
 * redraw from the event alone.
 */
#include "desktop/window_events.h"

namespace desktop {

WindowResponse respondTo(WindowEvent event, const WindowFlags& flags) {
    const bool redraw = event == WindowEvent::Shown || event == WindowEvent::Exposed ||
                        event == WindowEvent::Restored || event == WindowEvent::Maximised ||
                        event == WindowEvent::Resized;
    return {.inBackground = flags.hidden || flags.minimised, .redraw = redraw};
}

}  // namespace desktop
