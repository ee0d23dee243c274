/*
 * Plays the calm and lively animations that figures share, on the character track. Two ways of
 * starting matter: perform replaces what is playing, while queue appends to it, so looks and idles
 * wait their turn but an exclamation breaks in together with its voice.
 */
#include "rooms/hub/figure.h"

#include "core/helpers.h"

namespace pomvale {
namespace {

// Random2 must stay last: without its voice the draw is from 0 to 3 and cannot reach it.
enum class Fidget { LookLeft, LookRight, Random, Happy, Random2 };

void queue(SkeletonNode* figure, std::string_view first, std::string_view then) {
    figure->addAnimation(kCharacterTrack, first);
    figure->addAnimation(kCharacterTrack, then);
}

void exclaim(SkeletonNode* figure, std::string_view animation, std::string_view then, std::string_view voice) {
    perform(figure, animation, then);
    playEffect(voice);
}

}  // namespace

// The shadow is a child at depth -1, so it lies behind the figure and follows its scale.
Sprite* addShadow(SkeletonNode* figure, float scale) {
    Sprite* shadow = createSprite(figure, "ph4_v1_sahdow.png", {0, 20}, -1);
    shadow->setScale(scale);
    return shadow;
}

void perform(SkeletonNode* figure, std::string_view first, std::string_view then) {
    figure->setAnimation(kCharacterTrack, first);
    figure->addAnimation(kCharacterTrack, then);
}

void queueIdlePair(SkeletonNode* figure) {
    if (randomBelow(2) == 0) queue(figure, "Idle_EB", "Idle");
    else queue(figure, "Idle", "Idle_EB");
}

void fidget(SkeletonNode* figure, const FidgetVoices& voices, std::string_view random2) {
    switch (Fidget(randomBelow(voices.random2.empty() ? 4 : 5))) {
        case Fidget::LookLeft: return queue(figure, "Left", "Idle_EB");
        case Fidget::LookRight: return queue(figure, "Right", "Idle");
        case Fidget::Random: return exclaim(figure, "Random", "Idle_EB", voices.random);
        case Fidget::Happy: return exclaim(figure, randomBelow(2) == 0 ? "Happy_EB" : "Happy", "Idle", voices.happy);
        case Fidget::Random2: return exclaim(figure, random2, "Idle", voices.random2);
    }
}

}  // namespace pomvale
