#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace speech {

/// The words of a sentence, as a recogniser writes them: in lower case, without punctuation, and with the apostrophes
/// that belong to a word ("let's"). Anything else between letters parts two words.
std::vector<std::string> wordsOf(std::string_view sentence);

/// The fewest words to put in, leave out or change to turn what was heard into what was said.
int wordErrors(const std::vector<std::string>& said, const std::vector<std::string>& heard);

}  // namespace speech
