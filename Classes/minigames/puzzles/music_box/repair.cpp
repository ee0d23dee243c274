/*
 * Runs the first phase of the music box: parts are dragged from the panel onto their outlines, and
 * the screws are then rubbed tight. A part's progress is kept in its sprites, with a fully faded
 * outline meaning placed and a visible tick meaning done. Gears are done when dropped in place,
 * screws only after enough turning. The last gear, through Round_Action, and a tightened screw
 * both lead to checkPhaseChange, which starts the second phase once.
 */
#include <algorithm>
#include <utility>

#include "minigames/puzzles/music_box/music_box.h"

namespace pomvale {
namespace {

struct Part {
    float panelY;
    Vec2 outline, targetPos, homePos;
    Vec2 mark{-30, 45};             ///< From the bottom right of the panel's item.
    float scale = 1, rotation = 0;  ///< On the box.
};

// The order matters: the four gears come first and then the two screws, since an index below
// kGearCount means a gear. The index also gives the picture number, so entry 0 uses
// MB_MainPart1.png.
constexpr std::array kParts{
    Part{490, {304, 151}, {304, 151}, {930, 564}},
    Part{350, {296, 277}, {298, 277}, {930, 422}, {-30, 45}, 0.95f, -5},
    Part{220, {292, 383}, {292, 383}, {930, 294}},
    Part{100, {391, 238}, {392, 241}, {930, 175}},
    Part{490, {490, 137}, {490, 137}, {930, 568}, {-15, 45}},
    Part{365, {650, 122}, {650, 122}, {930, 438}, {0, 25}},
};

struct Spin {
    float seconds, degrees;
};
constexpr std::array kGearSpins{Spin{10, 360}, Spin{12, -360}, Spin{7.5f, 360}, Spin{7.5f, 360}};

// Counted in finger moves. At 4 degrees each, 121 moves turn a screw by 484 degrees.
constexpr int kTurnsToTighten = 121;

// Used for the outline and later for the gear dropped on it, so that the two match.
void fitToBox(Sprite* sprite, const Part& part) {
    sprite->setScale(part.scale);
    sprite->setRotation(part.rotation);
}

}  // namespace

void MusicBox::Create_PlayArea() {
    // Belongs to the game and not to the play layer, which is removed while the flash is still
    // running.
    whiteFlash = addTransparent(this, "White_Img.png", kWindowCentre, 1000);

    replacePlayLayer("MB_BGipad.png", 1);
    for (int part = 0; part < kPartCount; ++part) addPart(part);
    items[0].panelItem->setScale(0.9f);

    for (std::size_t i = 0; i < screws.size(); ++i) {
        // Screw 0 is part 4 and screw 1 is part 5.
        screws[i].arrow = addTurningArrow(kParts[kGearCount + i].targetPos, 0, 270);
    }
    screws[1].arrow->setScale(0.8f);
}

void MusicBox::addPart(int part) {
    const Part& layout = kParts[part];
    const auto page = part < kGearCount ? PartsPanel::kFirstPage : PartsPanel::kSecondPage;
    Item& item = addItem(fmt::format("MB_MainPart{}.png", part + 1), page, layout.panelY, layout.homePos);
    // As a child of the panel's item, the tick shrinks and grows with it when the page turns.
    item.mark = addHidden(item.panelItem, "PC_RightMark.png", Vec2{item.panelItem->size().width, 0} + layout.mark, 4);

    outlines[part] = createSprite(playLayer, fmt::format("MB_HintPart{}.png", part + 1), layout.outline);
    fitToBox(outlines[part], layout);
}

// Repeats until dropPart stops it.
void MusicBox::pulseOutline(int part) {
    outlines[part]->run(forever(sequence(fadeTo(0.5f, 130), delay(0.5f), fadeIn(0.5f), delay(2.5f))));
}

void MusicBox::dropPart(int part) {
    const Item& item = items[part];
    const Part& layout = kParts[part];
    // The pulse must end before the fade below, or it would go on changing the opacity that
    // turnScrews reads. A part that misses its place gets its full outline back.
    outlines[part]->stopActions();
    outlines[part]->setOpacity(kOpaque);
    if (!isOn(item.dragItem, layout.targetPos)) return sendBack(item);

    playEffect("machine parts joint.mp3");
    item.dragItem->run(moveTo(0.2f, layout.targetPos));
    outlines[part]->run(fadeOut(0.2f));

    if (part < kGearCount) {
        fitToBox(item.dragItem, layout);
        item.mark->show();
        cheer(layout.targetPos);
        if (areDone(kGearCount)) scheduleOnce(&MusicBox::Round_Action, 2);
    } else {
        const auto isHinted = [](const Screw& screw) { return screw.arrow->isVisible(); };
        // The instruction is spoken only if no arrow is showing, so a second screw placed while
        // the first still waits for its first turn does not repeat it.
        if (std::ranges::none_of(screws, isHinted)) playEffect("tighten the screw.mp3");
        screws[part - kGearCount].arrow->show();
    }
}

/// Any move over a loose screw turns it, whatever its direction and length.
void MusicBox::turnScrews() {
    for (int part = kGearCount; part < kPartCount; ++part) {
        const Item& item = items[part];
        // The outline needs 0.2 s to fade to 0, the same time the screw needs to fly into place,
        // so it cannot be turned before it lands.
        const bool isPlaced = outlines[part]->opacity() == 0;
        if (isPlaced && !item.isDone() && isOn(item.dragItem, touchPoint)) {
            return turnScrew(screws[part - kGearCount], item);
        }
    }
}

void MusicBox::turnScrew(Screw& screw, const Item& item) {
    playTurningSound("screw tight.mp3", 0.83f);
    screw.arrow->hide();
    const Vec2 offset = touchPoint - item.dragItem->position();
    logDebug("diff_X_body==={:f},diff_Y_body==={:f}", offset.x, offset.y);
    item.dragItem->setRotation(item.dragItem->rotation() + 4);
    // The 121st move gets past this line. From then on the tick makes isDone true, and turnScrews
    // passes the screw over.
    if (++screw.turns < kTurnsToTighten) return;

    stopEffect(sfxId);
    item.mark->show();
    cheer(item.dragItem->position(), true);
    checkPhaseChange();
}

/// Whether that many parts, from the first on, are ticked off.
bool MusicBox::areDone(int partCount) const {
    return std::ranges::all_of(items.begin(), items.begin() + partCount, &Item::isDone);
}

void MusicBox::Round_Action() {
    // A screw that gets tight just after the last gear is in has ended the repair by now.
    if (isPhase2) return;
    // In the second phase, items holds the carts, and this loop would set them spinning.
    for (int gear = 0; gear < kGearCount; ++gear) {
        items[gear].dragItem->run(forever(rotateBy(kGearSpins[gear].seconds, kGearSpins[gear].degrees)));
    }
    checkPhaseChange();
}

/// The stage is rebuilt while the window is white.
void MusicBox::checkPhaseChange() {
    // The flag is set only when all six parts are done, because the left side is tested first. A
    // second caller then finds it set and starts nothing.
    if (!areDone(kPartCount) || std::exchange(isPhaseChanging, true)) return;
    whiteFlash->run(sequence(delay(1.5f), fadeIn(0.2f), delay(0.5f), fadeOut(1)));
    // The flash is fully white from 1.5 + 0.2 = 1.7 s until 2.2 s, so 1.8 s falls inside that
    // span. Changing the flash's times means changing this one.
    scheduleOnce(&MusicBox::Create_Playarea2, 1.8f);
}

}  // namespace pomvale
