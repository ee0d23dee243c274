// How the girl moves, and what she says.

#include <utility>

#include "minigames/dressup/wardrobe/dressup_view.h"

namespace pomvale {

using namespace wardrobe;

namespace {

/// Two animations that together fill one beat of the idle cycle.
using IdlePair = std::array<const char*, 2>;
// Random_animation queues one pair per beat. With a beat shorter than a pair the queue would keep
// growing; with a longer one the track would run out before the next pair came.
constexpr float kIdleBeat = 3;
constexpr std::array<IdlePair, 2> kStanding{{{"Idle_EB", "Idle"}, {"Idle", "Idle_EB"}}};
// The repeated pairs act as weights: with an even draw, Left and Right come up two times in five
// each, and Random once in five.
constexpr std::array<IdlePair, 5> kFidgeting{
    {{"Left", "Idle_EB"}, {"Right", "Idle"}, {"Right", "Idle"}, {"Left", "Idle_EB"}, {"Random", "Idle"}}};

struct Reaction {
    const char* animation;
    const char* followUp;
    float seconds;  ///< Until another may start.
    const char* voice;
};

constexpr Reaction kTwirl{"Dress_Happy", "Idle", 3.5f, "Main Girl_happy.mp3"};
constexpr Reaction kHop{"Happy", "Idle", 1.7f, "Main Girl_happy.mp3"};
constexpr std::array kCapReactions{Reaction{"Up", "Idle", 1.7f, "Main Girl_happy.mp3"}, kHop};
constexpr std::array kOtherReactions{
    kHop,
    Reaction{"Happy_Dressup", "Idle_EB", 2.3f, "Main Girl_Happy_Dressup.mp3"},
    Reaction{"Happy_Lookaround", "Idle", 3.2f, "Main Girl_Happy_Lookaround.mp3"},
};

/// Also her reminders.
constexpr std::array kGreetings{
    Voice{"Try need to change my clothes.mp3", 2.3f},
    Voice{"Let's see,What will be the clothes for me today.mp3", 3.3f},
    Voice{"Let's find out,What should i wear today.mp3", 2.9f},
    Voice{"Will you help me to select the perfect outfit.mp3", 3.0f},
};

constexpr std::array kPraise{
    "Awww,it's my favorite one.mp3",
    "Wow Amazing.mp3",
    "Beautiful.mp3",
    "Gorgeous.mp3",
    "I love this one.mp3",
    "Imressive.mp3",
    "It's sparkling.mp3",
    "It's suits me.mp3",
    "Lovely.mp3",
    "Marvelous.mp3",
    "Mind blowing.mp3",
    "Perfect.mp3",
    "So different.mp3",
    "Super cool.mp3",
    "That's fabulous.mp3",
    "That's stunning.mp3",
    "That's unique.mp3",
    "Unbelievable.mp3",
    "Very pretty.mp3",
    "Very stylish.mp3",
    "Very unique.mp3",
};

// With no category open the value is kNoCategory, which falls through to the other reactions.
const Reaction& drawReaction(int openCategory) {
    if (openCategory == kDresses) return kTwirl;
    return openCategory == kCaps ? randomItem(kCapReactions) : randomItem(kOtherReactions);
}

}  // namespace

/// Counts the idle cycle's beats from now.
void Dressup_View::keepIdling() { reschedule(&Dressup_View::Random_animation, kIdleBeat); }

void Dressup_View::Random_animation() {
    const int draw = randomBelow(10) + 1;
    // Of the draws 1 to 10, the numbers 3, 6, 7 and 9 make her fidget, so four beats in ten do.
    const bool fidgets = draw % 3 == 0 || draw % 7 == 0;
    for (const char* animation : fidgets ? randomItem(kFidgeting) : randomItem(kStanding)) {
        girlSkeleton->addAnimation(kCharacterTrack, animation);
    }
}

// The praise follows even when Happy_Animation refuses because a reaction is still playing. It
// depends on isVocalPlaying alone.
void Dressup_View::rejoice() {
    Happy_Animation();
    scheduleOnce(&Dressup_View::Appricaition, 0.3f);
}

void Dressup_View::Happy_Animation() {
    // Sets the flag and reads its old value in one step. A refused call leaves the track and the
    // idle beat as they were; reset_happy clears the flag after the reaction's own seconds.
    if (std::exchange(isHappyPlaying, true)) return;
    const Reaction& reaction = drawReaction(selectedCategory);
    scheduleOnce(&Dressup_View::reset_happy, reaction.seconds);
    girlSkeleton->setAnimation(kCharacterTrack, reaction.animation);
    girlSkeleton->addAnimation(kCharacterTrack, reaction.followUp);
    playEffect(reaction.voice);
    // Restarts the beat, so the next idle pair is queued a full three seconds after the reaction
    // begins, behind its follow-up.
    keepIdling();
}

void Dressup_View::Start_Vocal() {
    playEffect("pop up open.mp3");
    const Voice& greeting = randomItem(kGreetings);
    playEffect(greeting.file);
    // The panel waits for the greeting to end, for instance 2.3 seconds for the first one.
    // View_Start also starts the timer that first unlocks taps, so without this call the scene
    // would stay locked.
    scheduleOnce(&Dressup_View::View_Start, greeting.seconds);
}

void Dressup_View::prompt(const Voice& voice) {
    // Opening categories in quick succession would otherwise let their prompts overlap. Only
    // prompts keep their sound id, so praise and reminders are not cut off here.
    stopEffect(promptSoundId);
    promptSoundId = speak(voice);
}

void Dressup_View::Appricaition() {
    // Praise is dropped, not queued, while another voice counts as playing. The four seconds stand
    // for whichever praise is drawn, as kPraise holds no lengths.
    if (!isVocalPlaying) speak({randomItem(kPraise), 4});
}

/// Puts the reminder off.
void Dressup_View::Idel_Sound_Call() { reschedule(&Dressup_View::Idel_Sound, 15); }

// Runs when 15 seconds pass without a call to Idel_Sound_Call, which restarts the count.
void Dressup_View::Idel_Sound() { speak(randomItem(kGreetings)); }

/// No praise starts for the voice's time.
SoundId Dressup_View::speak(const Voice& voice) {
    isVocalPlaying = true;
    scheduleOnce(&Dressup_View::Vocal_Reset, voice.seconds);
    return playEffect(voice.file);
}

}  // namespace pomvale
