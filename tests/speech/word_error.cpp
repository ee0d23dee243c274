/*
 * Turns sentences into comparable words and counts the differences between two lists of them.
 * Words are compared exactly, so both lists should come from wordsOf, or a capital would count as
 * an error.
 */
#include "word_error.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace speech {

std::vector<std::string> wordsOf(std::string_view sentence) {
    // Starts with one empty word so that back() is valid. A new one begins only after a word with
    // letters, so ", " parts words once.
    std::vector<std::string> words(1);
    for (const char letter : sentence) {
        const bool isPartOfWord = std::isalnum(static_cast<unsigned char>(letter)) || letter == '\'';
        if (isPartOfWord) words.back() += char(std::tolower(static_cast<unsigned char>(letter)));
        else if (!words.back().empty()) words.emplace_back();
    }
    // Strips quotation marks but keeps inner apostrophes: "'hi" becomes "hi" and "let's" stays. A
    // word of apostrophes alone becomes empty and is erased below.
    for (std::string& word : words) {
        const auto first = word.find_first_not_of('\'');
        word = first == word.npos ? "" : word.substr(first, word.find_last_not_of('\'') + 1 - first);
    }
    std::erase(words, "");
    return words;
}

int wordErrors(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
    // Levenshtein's distance over words, one row at a time.
    std::vector<int> row(heard.size() + 1);
    // Before any said word is taken, each heard word is one too many. With nothing said, the
    // result is therefore the number heard.
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 0; i < said.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i) + 1;
        for (std::size_t j = 0; j < heard.size(); ++j) {
            const int changed = diagonal + (said[i] != heard[j]);
            // Saves the old value before it is overwritten, as the next column's diagonal. For "go
            // home" heard as "go to home" the row goes from 0 1 2 3 to 1 0 1 2 and 2 1 1 1, so the
            // result is 1.
            diagonal = row[j + 1];
            row[j + 1] = std::min({row[j + 1] + 1, row[j] + 1, changed});
        }
    }
    return row.back();
}

}  // namespace speech
