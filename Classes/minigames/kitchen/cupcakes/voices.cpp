#include "minigames/kitchen/cupcakes/cupcake_phase.h"

namespace pomvale {
namespace {

constexpr std::array kFruitPraise{"That's favorite.mp3", "I love it.mp3"};
constexpr std::array kTastePraise{"It's yummy.mp3", "Delicious.mp3", "So tasty.mp3"};
constexpr std::array kWorkPraise{"Amazing.mp3", "Awesome.mp3", "Too Good.mp3", "Wow.mp3", "Well done.mp3"};

}  // namespace

/// Only one line waits at a time: a child who is ahead of it hears the newer one in its place.
void CupCakePhase::sayAfter(float wait, std::string voice) {
    nextVoice = std::move(voice);
    scheduleOnce(&CupCakePhase::setAudio, wait);
}

void CupCakePhase::setAudio() {
    say(nextVoice);
    if (nextVoice != kIcingVoice) return;
    scheduleOnce("icing's second line", 2.5f, [this] { voiceId = playEffect("POUR THEM IN THE CUP CAKES .mp3"); });
}

void CupCakePhase::playAfter(float wait, std::string effect) {
    background->run(soundAfter(wait, std::move(effect), 1));
}

void CupCakePhase::appreaciation() {
    say(stepIndex == Step::Fruit ? randomItem(kFruitPraise) : randomItem(kTastePraise));
}

void CupCakePhase::commonAppr() { voiceId = playOneOf(kWorkPraise); }

}  // namespace pomvale
