#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// Shows an error in a box of its own, with an OK button, and waits for it to be closed. It needs no window, and does
/// nothing where there is no display. Long lines are broken between words.
void showError(const std::string& title, const std::string& text);

/// The text with each line that is longer than `width` broken between words; a word longer than that keeps its line.
std::string wrapped(std::string_view text, std::size_t width);

}  // namespace desktop
