/*
 * Pins down how text is split into lower-case words without punctuation, and how many single-word
 * edits lead from one such list to another.
 */
#include "speech/word_error.h"

#include <gmock/gmock.h>

namespace speech {
namespace {

using testing::ElementsAre;

TEST(WordError, WritesWordsAsTheRecogniserDoes) {
    EXPECT_THAT(wordsOf("Hey Emma, let's play!"), ElementsAre("hey", "emma", "let's", "play"));
    EXPECT_THAT(wordsOf("'Peek-a-boo' ...  2 cup cakes"), ElementsAre("peek", "a", "boo", "2", "cup", "cakes"));
    EXPECT_THAT(wordsOf(" ,!? "), ElementsAre());
}

TEST(WordError, CountsTheWordsPutInLeftOutOrChanged) {
    struct Case {
        const char *said, *heard;
        int errors;
    };
    // Oh, no and clogged each come back as another word, so the second case costs 3 errors; an
    // empty side costs one error for every word of the other.
    for (const auto& [said, heard, errors] : {
             Case{"Let's clean it!", "let's clean it", 0},
             Case{"Oh no, this toilet is clogged.", "don't know this toilet is clog", 3},
             Case{"Hello!", "oh hello there", 2},
             Case{"Try again, please.", "try please", 1},
             Case{"Good morning, Emma!", "", 3},
             Case{"Ho ho ho!", "go to hell", 3},
             Case{"", "oh", 1},
         }) {
        EXPECT_EQ(wordErrors(wordsOf(said), wordsOf(heard)), errors) << said << " / " << heard;
    }
}

}  // namespace
}  // namespace speech
