#pragma once

#include <string>

namespace desktop {

/// Shows an error in a box of its own, with an OK button, and waits for it to be closed. It needs no window, and does
/// nothing where there is no display.
void showError(const std::string& title, const std::string& text);

}  // namespace desktop
