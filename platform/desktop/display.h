#pragma once

namespace desktop {

/// Whether the environment names a display to show windows on. Where it names only one kind, SDL is kept to that kind,
/// so that it does not look for the other and complain where that is missing. SDL_VIDEODRIVER, where set, decides.
bool prepareDisplay();

}  // namespace desktop
