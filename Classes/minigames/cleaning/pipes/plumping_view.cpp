/*
 * Builds the mirrored cellar scene, scrambles the pipes and sends touches on to the puzzle. A
 * touch first tries the lamp, then turns a piece while isConnected is false, or grips the wheel
 * once it is true. Two separate signals start the game: checkViewStart polls a global flag to
 * begin the opening voice, and StartView sets isPlayStarted, without which touches are ignored.
 * The end runs from levelComplete to StartCongo, which shows the win screen.
 */
#include "minigames/cleaning/pipes/plumping_view.h"

namespace pomvale {
namespace {

using namespace pipe_layout;

constexpr int kOverlayZ = 100;
constexpr Vec2 kLamp{952, 565};
constexpr Vec2 kValve{116, 559};
constexpr Rect kLightSwitch{880, 520, 980, 600};

/// Makes a child of the mirrored layer read the right way.
void mirrorBack(Node* node) { node->setScaleX(-node->scaleX()); }

/// A fill that shows through the piece's glass once it is faded in.
Sprite* addFill(Sprite* piece, std::string_view picture) {
    // The z of -1 lays the fill behind its piece, and it stays unseen until blinkPieces or
    // checkWaterFillPipe fades it in.
    return addTransparent(piece, picture, piece->size().centre(), -1);
}

}  // namespace

PlumpingView::PlumpingView() : MiniGame(kPipesGame, "Plumping View") {
    globals.isViewStart = false;  // Another game may have left it set.
    addSettingPanel(kOverlayZ);
    mirrorBack(settingPanel);
    particles = addBursts(kOverlayZ);
    mirrorBack(showHint(kOverlayZ));
    schedule(&PlumpingView::checkViewStart);
    // vocalPlaying starts out true, so requestVoice drops its remarks until this timer clears the
    // flag after six seconds.
    scheduleOnce(&PlumpingView::vocalTimer, 6);

    // The minus sign mirrors the whole layer, which is why pictures that must read normally are
    // flipped once more with mirrorBack or a negative scale of their own.
    setScaleX(-kSqueeze);
    buildCellar();
    buildPipes();
    wheel = createSprite(this, "PlumpingViewWheelNW.png", kValve);
    indication = addHidden(this, "PlumpingViewIndication.png", kValve);

    enableBackKeyAfter(1);
    listenForTouches();
    disableInput();
}

void PlumpingView::buildCellar() {
    createSprite(this, "PlumpingView_Ipad.png", kWindowCentre)->setScaleX(-kWidening);
    mirrorBack(createSprite(this, "PlumpingView_bulb.png", kLamp));
    light = createSprite(this, "PlumpingView_light.png", kLamp);
    mirrorBack(light);
    mirrorBack(createSprite(this, "PlumpingView_spider.png", {824, 531}));
}

void PlumpingView::buildPipes() {
    pipeLayer = addChild(create<Layer>());
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        const Piece& piece = kPieces[i];
        const int kind = piece.kind;
        pipes[i] = createSprite(pipeLayer, fmt::format("PlumpingView_Pipe_{}.png", kind), piece.position, int(i));
        pipes[i]->setAnchor(piece.anchor);
        pipes[i]->setRotation(piece.rotation);
        // Pieces outside the turnable range keep null in hintPipes and waterPipes, so code that
        // runs a fade must stay within that range.
        if (i < kFirstTurnable || i > kLastTurnable) continue;
        hintPipes[i] = addFill(pipes[i], fmt::format("PlumpingView_HintNw{}.png", kind));
        waterPipes[i] = addFill(pipes[i], fmt::format("PlumpingView_WaterNw{}.png", kind));
    }
    pipes[kOutlet]->setScaleX(1.36f);  // It must reach from the grid to the tub.

    // Each entry lists alternative twists, and one is picked from it. The rotation is absolute and
    // replaces the one set from kPieces, so this has to follow the loop above.
    for (const auto& twists : kScramble) {
        const Twist& twist = randomItem(twists);
        pipes[twist.piece]->setRotation(twist.rotation);
    }
}

void PlumpingView::StartView() {
    run(sequence(delay(1.5f), CCSoundAction("The pipe seems broken.mp3", 2), CCSoundAction("Fix the pipe.mp3", 1.58f)));
    isPlayStarted = true;
    pauseInput(1.6f);
}

/// Watches for the hint to close.
void PlumpingView::checkViewStart() {
    if (!globals.isViewStart) return;
    // Clearing the flag and unscheduling the poll together make the opening run once.
    globals.isViewStart = false;
    unschedule(&PlumpingView::checkViewStart);
    vocalState = Vocal::Opening;
    scheduleOnce(&PlumpingView::setAudio, 0.5f);
}

bool PlumpingView::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = locate(touch);
    // Returning true still claims the touch, so its moves and its end arrive, but isWheelTouch is
    // false and they turn nothing.
    if (!isPlayStarted) return true;
    if (kLightSwitch.contains(point)) switchLight();
    // Pieces are tested in pipeLayer's own coordinates, hence the conversion from the window,
    // while the lamp and the wheel use the located point.
    if (!isConnected) turnPieceAt(pipeLayer->fromWindow(touch->location));
    else if (isOn(wheel, point)) gripWheel();
    return true;
}

void PlumpingView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (isWheelTouch) dragWheel();
}

void PlumpingView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (isWheelTouch) releaseWheel();
    logTouchPoint();
}

void PlumpingView::switchLight() {
    if (!startCooldown(light, 0.5f)) return;
    TapButtonSound();
    light->setVisible(!light->isVisible());
}

void PlumpingView::levelComplete() {
    particles->ResetParticle(true, {}, 0);
    globals.Winner = true;
    disableInput();
    scheduleOnce(&PlumpingView::StartCongo, 3);
}

void PlumpingView::StartCongo() {
    settingPanel->hide();
    // The layer is still mirrored here, so a result screen must be flipped back, and showWin may
    // give none.
    if (Node* result = showWin(kOverlayZ)) mirrorBack(result);
}

}  // namespace pomvale
