/*
 * Chooses what the child hears during the search: a reminder when nothing happens for a while, and
 * a random line of praise or refusal after a tap on an object.
 */
#include "minigames/puzzles/search/finding_stuff_view.h"

namespace pomvale {
namespace {

constexpr std::array kRefusals{
    "No.mp3",     "Ohh o not that one.mp3", "Ohhhh o incorrect.mp3", "Ohhhh o,better luck next time.mp3",
    "Oppsss.mp3", "Try again.mp3",          "That's Wrong.mp3"};

}  // namespace

// A find, a wrong tap or the lamp starts the twelve seconds anew.
void FindingStuffView::restartIdleVoice() { reschedule(&FindingStuffView::Idel_Sound, 12); }

void FindingStuffView::Idel_Sound() { voiceId = playEffect(kUrgeToWin); }

void FindingStuffView::Appriciation() { say(randomItem(kPuzzlePraise)); }

void FindingStuffView::Wrong_Appriciation() { say(randomItem(kRefusals)); }

}  // namespace pomvale
