/*
 * Holds what sets the visitors apart, such as skeleton, voices and pause, in one constant table,
 * and finds the entry for a room through Character_Number. Callers get a pointer into the table,
 * so nothing is copied and it stays valid for the whole run. An entry's place is its number, so
 * moving one changes who visits, while one added at the end is covered by the bounds check at
 * once.
 */
#include "rooms/hub/cast.h"

#include "core/globals.h"

namespace pomvale {
namespace {

/// By `Character_Number`, from 1.
constexpr std::array kVisitorKinds{
    VisitorKind{
        .skeleton = "Boy",
        .hello = "Boy_Hi.mp3",
        .pause = 2.1f,
        .greetings = {{{"Boy_Good Morning Emma.mp3", 4},
                       {"Boy_Emma would you like play with me.mp3", 4},
                       {"Boy_Emma could you help me.mp3", 4}}},
        .fidgets = {"Boy_Random.mp3", "Boy_Random2.mp3", "Boy_Happy.mp3"},
        .thanks = "Boy_Thanks you.mp3",
    },
    VisitorKind{
        .skeleton = "Halloweengirl",
        .hello = "Halloween girl_Hi.mp3",
        .pause = 1.6f,
        .greetings = {{{"Will you play with me.mp3", 1.55f},
                       {"Please help me with this Emma.mp3", 2.5f},
                       {"How are you emma.mp3", 1.55f}}},
        .fidgets = {"Halloween girl_Random.mp3", "Halloween girl_Random2.mp3", "Halloween girl_Happy.mp3"},
        .thanks = "You are amazing.mp3",
    },
    VisitorKind{
        .skeleton = "Pumpkin_Boy",
        .hello = "Pumpkin Boy_Hi.mp3",
        .pause = 1.6f,
        .greetings = {{{"Pumpkin Boy_Honey How are you today.mp3", 3},
                       {"Pumpkin Boy_Hello Let's Play.mp3", 2.5f},
                       {"Pumpkin Boy_Darling Give me a Hand.mp3", 2.5f}}},
        .fidgets = {"Pumpkin Boy_Random.mp3", "", "Pumpkin Boy_Happy.mp3"},
        .thanks = "Pumpkin Boy_Thank you honey.mp3",
    },
    VisitorKind{
        .skeleton = "Ghost",
        .hello = "Ghost_Hi.mp3",
        .pause = 1.6f,
        .greetings = {{{"Ghost_Emma Will you Help me_.mp3", 4},
                       {"Ghost_Emma would you like play with me.mp3", 4},
                       {"Ghost_Hay Emma What are you doing_.mp3", 4}}},
        .fidgets = {"Ghost_Random.mp3", "Ghost_Random2.mp3", "Ghost_Happy.mp3"},
        .thanks = "Ghost_You are Briliant.mp3",
    },
};

}  // namespace

// Numbers start at 1 and indices at 0: 3 gives the third entry, Pumpkin_Boy, while 0 or 5 gives
// null. `room` itself is not checked and must be a valid index of Character_Number.
const VisitorKind* visitorKindOf(int room) {
    const int number = globals.Character_Number[room];
    return number >= 1 && number <= std::ssize(kVisitorKinds) ? &kVisitorKinds[number - 1] : nullptr;
}

}  // namespace pomvale
