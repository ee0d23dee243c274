#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// Shows an error in a window of its own with an OK button, and waits for it to be closed, by its OK or by its window
/// manager. It ends at once where there is no display. A signal that ends the game closes the box, as a click on OK
/// does, and nothing outlives the process that shows it. Long lines are broken between words.
void showError(const std::string& title, const std::string& text);

/// The text with each line that is longer than `width` broken between words; a word longer than that keeps its line.
std::string wrapped(std::string_view text, std::size_t width);

}  // namespace desktop
