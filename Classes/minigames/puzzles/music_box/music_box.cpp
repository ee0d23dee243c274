#include "minigames/puzzles/music_box/music_box.h"

#include <utility>

namespace pomvale {
namespace {

constexpr Vec2 kPartAboveFinger{0, 100};

}  // namespace

MusicBox::MusicBox() : MiniGame(kMusicBoxGame, "MusicBox") {
    hidePromotion();
    addSettingPanel();
    particleSetup = addBursts(1000);
    showHint();
    Create_PlayArea();
    enableBackKeyAfter(1);
    listenForTouches();
}

void MusicBox::Start_Vocal() { partsPanel->enter(1, "put the gear at the right place.mp3", 2.5f); }

bool MusicBox::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (!ignoresTouches() && !partsPanel->turnPageAt(touch)) pickItem(touch);
    return true;
}

void MusicBox::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (ignoresTouches()) return;
    if (selected_tap) {
        settingPanel->HideUI();
        Sprite* dragItem = items[*selected_tap].dragItem;
        dragItem->show();
        dragItem->setPosition(isPhase2 ? touchPoint : touchPoint + kPartAboveFinger);
    }
    if (isPhase2) windWheel();
    else turnScrews();
}

void MusicBox::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint();
    if (ignoresTouches()) return;
    if (const std::optional<int> dropped = std::exchange(selected_tap, std::nullopt)) {
        if (isPhase2) dropCart(items[*dropped]);
        else dropPart(*dropped);
    }
    settingPanel->ShowUI();
}

void MusicBox::pickItem(const Touch* touch) {
    for (int i = 0; i < std::ssize(items); ++i) {
        if (items[i].isDone() || !partsPanel->isTouched(items[i].panelItem, touch)) continue;
        TapButtonSound();
        selected_tap = i;
        logDebug("selected_tap==={}", i + 1);
        if (!isPhase2) pulseOutline(i);
        return;
    }
}

void MusicBox::sendBack(const Item& item) {
    Touch_Method(0.4f);
    playEffect("Tool back.mp3");
    // An item that was only tapped has never left the panel, and its overshoot would flash across the window.
    if (!isParked(item.dragItem)) item.dragItem->run(sequence(flyBack(item.homePos), place(kParked)));
}

/// Clears the stage for a phase, and gives it an empty panel.
void MusicBox::replacePlayLayer(std::string_view background, float itemScale) {
    if (playLayer) playLayer->removeFromParent();
    items.clear();
    playLayer = addChild(create<Layer>(), kPlayZ);
    createSprite(playLayer, background, kWindowCentre);
    partsPanel = playLayer->addChild(create<PartsPanel>(itemScale));
}

MusicBox::Item& MusicBox::addItem(const std::string& picture, PartsPanel::Page page, float y, Vec2 home) {
    return items.emplace_back(partsPanel->addItem(picture, page, y), createSprite(playLayer, picture, kParked, kDragZ),
                              home);
}

/// A hint to rub. It circles for ever, but starts hidden.
Sprite* MusicBox::addTurningArrow(Vec2 position, float startAngle, float sweep) {
    Sprite* arrow = addHidden(playLayer, "MB_arrowBend.png", position);
    arrow->setRotation(startAngle);
    const Action turnBack = call([=] { arrow->setRotation(startAngle); });
    arrow->run(forever(sequence(fadeIn(0.2f), rotateBy(2, sweep), fadeOut(0.3f), turnBack, delay(1.5f))));
    return arrow;
}

/// A guarded effect that can be cut off when the turning is done.
void MusicBox::playTurningSound(std::string_view effect, float seconds) {
    if (claimEffect(seconds)) sfxId = playEffect(effect);
}

/// A burst of stars, and every other time a word of praise.
void MusicBox::cheer(Vec2 position, bool alwaysPraise) {
    particleSetup->ResetParticle(false, position, 0.3f);
    if (alwaysPraise || randomBelow(2) == 0) scheduleOnce(&MusicBox::Appriciation, 0.5f);
}

void MusicBox::Appriciation() { say(randomItem(kPuzzlePraise)); }

void MusicBox::Congo() { showWin(); }

}  // namespace pomvale
