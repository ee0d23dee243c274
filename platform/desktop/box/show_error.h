#pragma once

#include <string>

namespace desktop {

/// Shows an error in a window of its own with an OK button, and waits for it to be closed, by its OK or by its window
/// manager. It ends at once where there is no display. A signal that ends the game closes the box, as a click on OK
/// does, and nothing outlives the process that shows it. The box and its window are no larger than the screen: long
/// lines are broken, between words where they can.
void showError(const std::string& title, const std::string& text);

}  // namespace desktop
