/*
 * Irons the cloth in play, from the touch that picks the iron up to the moment the cloth is flat.
 * Each move wipes the wrinkle picture and strikes the check points met off liveCheckPoints. An
 * empty list ends the ironing and leads to the first fold; a finger lifted earlier sends the iron
 * home, to be picked up again.
 */
#include <utility>

#include "minigames/laundry/ironing/ironing_view.h"

namespace pomvale {
namespace {

/// A cloth is ironed when the iron has touched all of these. What is erased is only for show.
constexpr std::array<Vec2, 10> kCheckPoints{{
    {350, 441},
    {530, 441},
    {500, 340},
    {592, 340},
    {680, 429},
    {429, 416},
    {435, 280},
    {585, 249},
    {597, 175},
    {411, 174},
}};

/// Said at the iron's first move on each cloth.
constexpr std::array kEncouragement{"", "Hey be careful.mp3", "Hurry Up.mp3", "Do it properly.mp3",
                                    "Yes you are doing good.mp3"};

}  // namespace

void IroningView::buildCheckPoints() {
    for (const Vec2 point : kCheckPoints) {
        Check_Point.push_back(createSprite(this, "CloseNormal.png", point, 42));
        Check_Point.back()->hide();
    }
}

void IroningView::pickUpIron() {
    TapButtonSound();
    phase = Phase::Ironing;
    Drag_Started = false;
    // Above the crumpled cloth at 60 and the steam at 61. Stopping the actions keeps a pulse or a
    // move home from competing with the finger.
    Iron_Sprite->setZ(70);
    Iron_Sprite->stopActions();
}

void IroningView::dragIron(const Touch& touch) {
    settingPanel->HideUI();
    // Indexed by cloth, so five clothes at most: the third takes index 2, "Hurry Up.mp3".
    if (!std::exchange(isEncouraged, true)) playEffect(kEncouragement[Cloth_Number - 1]);
    if (!std::exchange(Drag_Started, true)) Sound_Id = playEffect("tap button.mp3");
    Iron_Sprite->setPosition(touchPoint);
    steamWhileOnCloth();

    Wrinkle_Texture->wipe(touchPoint, fromWindow(touch.previousLocation));
    // Points stay struck off when the iron is put down, so a cloth can be ironed in several
    // strokes.
    std::erase_if(liveCheckPoints, [this](const Sprite* point) { return meet(point, Iron_Sprite); });
    if (liveCheckPoints.empty()) finishIroning();
}

void IroningView::steamWhileOnCloth() {
    Steam_Particle->setPosition(touchPoint - Vec2{0, 50});
    if (!meet(Iron_Sprite, cloth().folding)) {
        stopEffect(Sound_Id);
        Steam_Particle->hide();
    } else if (!std::exchange(isSoundBusy, true)) {
        Steam_Particle->show();
        Sound_Id = playEffect("Iron on Cloth.mp3");
        scheduleOnce(&IroningView::IronAgain, 1.3f);
    }
}

void IroningView::IronAgain() {
    stopEffect(Sound_Id);
    isSoundBusy = false;
}

void IroningView::letGoOfIron(float secondsHome) {
    phase = Phase::Waiting;
    settingPanel->ShowUI();
    Steam_Particle->hide();
    park(Steam_Particle);
    Iron_Sprite->run(moveTo(secondsHome, kIronRest));
}

void IroningView::putIronDown() {
    stopEffect(Sound_Id);
    disableInput();
    letGoOfIron(0.6f);
    Iron_Sprite->run(beckon(0.7f));
    Iron_Background->run(panelSoundAfter(0.1f));
    // Input comes back just as the iron, 0.6 seconds on its way, reaches its rest.
    scheduleOnce(&IroningView::TouchOn, 0.6f);
}

void IroningView::finishIroning() {
    letGoOfIron(0.8f);
    // Wrinkles that were not wiped vanish here too, leaving the flat cloth in view.
    Wrinkle_Texture->hide();
    Particle_Layer->ResetParticle(false, kClothBurst, 0.1f);
    askForFirstFold();
}

}  // namespace pomvale
