#include <utility>

#include "minigames/kitchen/cupcakes/cupcake_phase.h"

namespace pomvale {
namespace {

using namespace cupcake_layout;

constexpr Rect kIngredientZone{535, 397, 140, 150};
constexpr Rect kFruitZone{400, 280, 190, 130};

/// Is at full size from `start` to `end`, and shrunk away after that.
Action appearBetween(float start, float end) {
    return sequence(delay(start), scaleTo(0, 1), delay(end - start), scaleTo(0, 0));
}

}  // namespace

void CupCakePhase::liftTowardsBowl(Sprite* item, std::size_t index) {
    pickFromPanel(item, index);
    item->setZ(pickZOrder++);
    hintAnimation->RoundHint(kBowlRing, 0.1f);
}

void CupCakePhase::putBack(Sprite* item, Vec2 home) {
    item->stopActions();
    item->setScale(1);
    item->run(easeSineOut(moveTo(0.3f, home)));
    endDrag();
}

void CupCakePhase::pickTool() {
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        // pourTool ends by fading the icon to kUsed, which is what bars it from a second pour.
        if (!canPick(toolIcon[i]) || toolIcon[i]->opacity() <= kUsed) continue;
        liftTowardsBowl(toolIcon[i], i);
        // exchange gives back the old value, so the instruction is spoken the first time a tool is
        // lifted and not again.
        if (!std::exchange(toolVoicePlayed[i], true)) say(kTools[i].instruction);
        return;
    }
}

void CupCakePhase::dragTool(std::size_t index) {
    toolIcon[index]->setPosition(touchPoint + Vec2{0, kTools[index].lift});
    if (kIngredientZone.overlaps({touchPoint.x, touchPoint.y + 80, 20, 80})) pourTool(index);
}

void CupCakePhase::pourTool(std::size_t index) {
    const Tool& tool = kTools[index];
    pulseWhenIdle(4);
    endDrag();
    if (++pouredCount == kTools.size()) {
        stepIndex = Step::Fruit;
        scheduleOnce(&CupCakePhase::changePanel, tool.fruitAt);
    }

    toolIcon[index]->stopActions();
    toolIcon[index]->run(sequence(moveTo(0.5f, tool.pourPoint), rotateTo(0.5f, tool.pourAngle), scaleTo(0, 0),
                                  delay(tool.hiddenFor), scaleTo(0, 1), rotateTo(0.2f, 0), moveTo(0.5f, tool.home),
                                  fadeTo(0, kUsed)));
    toolTick[index]->run(sequence(delay(tool.tickAt), fadeIn(0)));
    playAfter(tool.tickAt - 0.1f, "right tick.mp3");

    if (index == kMilk) pourMilk();
    else if (index == kFlour) pourFlour();
    else pourSugar();
    restartInputPause(tool.inputAt);  // The timer from the start of play would cut a plain pause short.
    particleSetup->ResetParticle(false, {545, 273}, tool.burstAt);
}

void CupCakePhase::pourMilk() {
    std::vector<std::string> frames;
    for (const int frame : {2, 3, 4, 3, 4, 3}) frames.push_back(fmt::format("CupCake_Move_Milk{}.png", frame));
    milkCarton->run(appearBetween(1, 4.1f));
    milkStream->run(sequence(delay(1), showSelf(), animate(frames, 0.3f), delay(0.5f), hideSelf()));
    run(sequence(delay(1), sound("Milk pour.mp3")));
}

void CupCakePhase::pourFlour() {
    flourPacket->run(appearBetween(1, 2.5f));
    // Flour and sugar share this emitter, so it is moved to the right packet before flourReset
    // runs.
    flourParticles->setPosition({595, 405});
    scheduleOnce(&CupCakePhase::flourReset, 1);
    scheduleOnce("flour", 1.3f, [this] { say("Flour pour.mp3"); });
}

void CupCakePhase::pourSugar() {
    sugarBottle->run(appearBetween(1, 2));
    sugarBottle->run(sequence(delay(1), moveTo(0.15f, kTools[kSugar].pourPoint)));
    flourParticles->setPosition({605, 390});
    scheduleOnce(&CupCakePhase::flourReset, 1);
    run(sequence(delay(1.2f), sound("Sugar pour.mp3"), delay(0.55f), sound("Sugar pour.mp3")));
}

void CupCakePhase::pickFruit() {
    for (std::size_t i = 0; i < kFruits.size(); ++i) {
        if (canPick(fruitPlate[i])) return liftTowardsBowl(fruitPlate[i], i);
    }
}

void CupCakePhase::dragFruit(std::size_t index) {
    fruitPlate[index]->setPosition(touchPoint + Vec2{0, 75});
    if (kFruitZone.overlaps({touchPoint.x, touchPoint.y + 50, 20, 80})) dropFruit(index);
}

void CupCakePhase::dropFruit(std::size_t index) {
    chosenFruit = index;
    run(sequence(delay(1), sound("fruit put in mixer.mp3")));
    // Must come before readyMixer() moves stepIndex on, or the praise would be for taste instead
    // of for the choice of fruit.
    appreaciation();
    endDrag();

    Sprite* plate = fruitPlate[index];
    plate->stopActions();
    plate->setScale(1);
    plate->run(sequence(moveTo(0.5f, {644, 390}), scaleTo(0, 0), delay(1.15f), scaleTo(0, 1.2f),
                        moveTo(0.5f, kFruits[index].home)));
    fruitIcon[index]->run(sequence(delay(0.5f), hideSelf()));
    // The panel's plate is gone from 0.5 s to 0.5 + 1.15 = 1.65 s, exactly while this one shows.
    bowlPlate->run(appearBetween(0.5f, 1.65f));
    bowlFruit->setPicture(fruitIcon[index]->name());
    bowlFruit->run(sequence(delay(0.65f), moveTo(0.5f, {-84, -60})));
    for (Sprite* cream : cupCream) cream->setColor(kFruits[index].color);

    dismissPanel(2.5f, 2.5f);
    pauseInput(3);
    pulseWhenIdle(4);
    particleSetup->ResetParticle(false, {477, 235}, 1.5f);
    readyMixer();
}

}  // namespace pomvale
