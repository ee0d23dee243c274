/*
 * Lets the child decorate the cups by shaking a spoonful from a jar over them. pickGarnish puts a
 * spoon under the finger and shows rings over the cups still bare; dragGarnish watches for the
 * spoon meeting a ring, which leads to garnishCup, while putGarnishBack ends a drag that reached
 * none. Both ways out hide the rings and call endDrag. isGarnished and garnishCount carry the
 * progress, and the last cup ends the step.
 */
#include "minigames/kitchen/cupcakes/cupcake_phase.h"

namespace pomvale {
namespace {

using namespace cupcake_layout;

Action returnSpoon(std::size_t index) { return sequence(moveTo(0.5f, kGarnishHomes[index]), place(kParked)); }

/// Shows the jar with its spoon in it again.
Action restoreJar(std::size_t index, float wait) {
    return CCImageChange(fmt::format("CupCake_Cake_{}.png", index + 1), wait);
}

/// A spoonful falls and fades, and is then back on the spoon, unseen.
Action spill(float wait, float fade) {
    constexpr Vec2 kFall{-80, -145};
    return sequence(delay(wait), fadeIn(0), moveBy(0.1f, kFall), fadeOut(fade), moveBy(0, -kFall));
}

}  // namespace

void CupCakePhase::pickGarnish() {
    for (std::size_t i = 0; i < garnishJar.size(); ++i) {
        if (!canPick(garnishJar[i])) continue;
        pickFromPanel(garnishJar[i], i);
        garnishJar[i]->setPicture(fmt::format("CupCake_Cake_Bowl{}.png", i + 1));
        garnishSpoon[i]->setZ(++pickZOrder);
        garnishSpoon[i]->setPosition(touchPoint);
        // The last spill from this spoon left it faded out.
        spoonItemTop[i]->setOpacity(kOpaque);
        return showCupMarkers();
    }
}

void CupCakePhase::dragGarnish(std::size_t index) {
    garnishSpoon[index]->setPosition(touchPoint - Vec2{60, 0});
    for (std::size_t cup = 0; cup < kCups.size(); ++cup) {
        // The first bare cup met takes the spoonful, and returning at once keeps one spoon from
        // garnishing two.
        if (!isGarnished[cup] && meet(cupMarker[cup], garnishSpoon[index])) return garnishCup(index, cup);
    }
}

void CupCakePhase::putGarnishBack(std::size_t index) {
    garnishSpoon[index]->run(returnSpoon(index));
    garnishJar[index]->stopActions();
    garnishJar[index]->setScale(1);  // A quick tap cuts its bounce short.
    garnishJar[index]->run(restoreJar(index, 0.5f));
    hideCupMarkers();
    endDrag();
}

void CupCakePhase::garnishCup(std::size_t index, std::size_t cup) {
    // Set before the animations start, so that neither the next drag nor showCupMarkers offers
    // this cup again.
    isGarnished[cup] = true;
    scheduleOnce(&CupCakePhase::appreaciation, 2);
    shakeSpoon(index, cupMarker[cup]->position());
    cupGarnish[cup]->setPicture(fmt::format("CupCake_Cake_Garnishing_{}.png", index + 1));
    cupGarnish[cup]->run(sequence(delay(0.6f), fadeIn(1.1f)));
    particleSetup->ResetParticle(false, kCups[cup].garnish, 2.3f);
    hideCupMarkers();
    endDrag();

    if (++garnishCount < kCups.size()) {
        pauseInput(3);
        pulseWhenIdle(4);
    } else {
        stepIndex = Step::Done;
        disableInput();
        dismissPanel(3, 3.5f);
        sayAfter(5, "Yummy cup cakes are ready.mp3");
        scheduleOnce(&CupCakePhase::levelComplete, 7);
    }
}

void CupCakePhase::shakeSpoon(std::size_t index, Vec2 over) {
    const Action shake = sequence(rotateTo(0.1f, -10), rotateTo(0.1f, 0));
    garnishSpoon[index]->run(
        sequence(moveTo(0.5f, over + Vec2{120, 180}), shake, delay(0.1f), shake, delay(0.5f), returnSpoon(index)));
    background->run(sequence(delay(0.5f), CCSoundAction("sprinkle.mp3", 0.3f), CCSoundAction("sprinkle.mp3", 0.2f)));
    garnishJar[index]->run(restoreJar(index, 2.3f));
    // The first shake ends 0.5 + 0.2 = 0.7 s in, as the top spoonful falls; the second lasts from
    // 0.8 to 1.0 s, and the other spoonful falls in the middle of it.
    spoonItemTop[index]->run(spill(0.7f, 0.8f));
    spoonItemMid[index]->run(spill(0.9f, 0.1f));
}

void CupCakePhase::showCupMarkers() {
    for (std::size_t cup = 0; cup < kCups.size(); ++cup) {
        cupMarker[cup]->setVisible(!isGarnished[cup]);
        // hideCupMarkers may have cut the last pulse short at another size.
        cupMarker[cup]->setScale(1);
        cupMarker[cup]->run(ringPulse());
    }
}

void CupCakePhase::hideCupMarkers() {
    for (Sprite* marker : cupMarker) {
        marker->stopActions();
        marker->hide();
    }
}

}  // namespace pomvale
