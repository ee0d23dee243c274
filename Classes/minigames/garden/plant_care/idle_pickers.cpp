/*
 * Chooses idle animations by a random roll and adds them behind whatever the creature is already
 * playing. Divisibility of the roll sets how often a look or a blink replaces plain rest.
 */
#include "minigames/garden/plant_care/idle_pickers.h"

namespace pomvale::plant_idle {
namespace {

using Names = std::initializer_list<const char*>;

int roll() { return randomBelow(21) + 1; }
// Five of the 21 rolls qualify: 4, 8, 12, 16 and 20.
bool looksAround(int rolled) { return rolled % 4 == 0; }

void queueOneOf(SkeletonNode& creature, Names names) { creature.addAnimation(kCharacterTrack, randomItem(names)); }

void lookOrRest(SkeletonNode& creature, Names looks, Names rests) {
    queueOneOf(creature, looksAround(roll()) ? looks : rests);
}

}  // namespace

void Bug_Animation(SkeletonNode& bug) { lookOrRest(bug, {"Down", "Left", "Right", "Up"}, {"Idle", "Idle_Eb"}); }

void Ladybird_Animation(SkeletonNode& ladybird) {
    lookOrRest(ladybird, {"Idle_Down", "Idle_Left", "Idle_Right", "Idle_Up"}, {"Idle", "Idle_EB"});
}

void Snail_Animation(SkeletonNode& snail) { snail.addAnimation(kCharacterTrack, roll() % 3 == 0 ? "Idle_EB" : "Idle"); }

void Spider_Random(SkeletonNode& spider) { lookOrRest(spider, {"Right", "left"}, {"Idle", "Idle_Eb"}); }

void Moon_Animation(SkeletonNode& moon) {
    const int rolled = roll();
    // A look is queued in addition to the choice below, not instead of it. A roll of 20 queues a
    // look and then a round; a roll of 4 queues a look and then a rest.
    if (looksAround(rolled)) {
        queueOneOf(moon,
                   {"idel_looking_down_EB", "idel_looking_left_EB", "idel_looking_right_EB", "idel_looking_up_EB"});
    }
    if (rolled % 5 == 0) queueOneOf(moon, {"round", "round_EB"});
    else queueOneOf(moon, {"idel", "idel_EB"});
}

}  // namespace pomvale::plant_idle
