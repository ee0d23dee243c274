/*
 * Fills the home screen and gives each thing its entrance as an action, so nothing here waits and
 * the delays count from the building of the screen. addScenery() calls the other methods in
 * drawing order, since a later sibling covers an earlier one. On the way it sets the pointers that
 * the touch handling needs. The house and the play button matter most, because their state decides
 * when the screen starts to take touches.
 */
#include "home/home_screen.h"

// What the home screen shows, back to front, and how each thing makes its entrance.

namespace pomvale {
namespace {

const HomeCharacter::Script kGirl{.skeleton = "sitting_new",
                                  .seventhIdle = {"Lookaround"},
                                  .otherIdle = {"Idle"},
                                  .tap = {"Laugh", "sidegirl_laugh.mp3"}};
const HomeCharacter::Script kPumpkinBoy{.skeleton = "MainScreenPumpkin_Boy",
                                        .seventhIdle = {"Tap"},
                                        .otherIdle = {"Idle"},
                                        .tap = {"Laugh", "pumkin boy_laugh.mp3"}};
// `Tap` serves twice: silent as the seventh idle move, and with a sound as the answer. The sound
// belongs to the move, not to the animation.
const HomeCharacter::Script kBoy{.skeleton = "MainScrboy",
                                 .seventhIdle = {"Tap"},
                                 .otherIdle = {"Tap2", "boy_tap2.mp3"},
                                 .tap = {"Tap", "boy_tap.mp3"}};

Sprite* addFadingIn(Node* parent, std::string_view picture, Vec2 position) {
    Sprite* sprite = createSprite(parent, picture, position);
    sprite->setOpacity(0);
    sprite->run(sequence(delay(2), fadeIn(1)));
    return sprite;
}

/// A button that tumbles in from above after `wait`, settles at `restY`, and from then on spins now and then.
Sprite* addDroppingButton(Node* parent, std::string_view picture, float wait, float landingY, float restY,
                          float spinInterval) {
    constexpr float kX = 50;
    Sprite* button = createSprite(parent, picture, {kX, 800});
    // The height to which restingShape() brings the share button back after a press.
    button->setScaleY(1.15f);
    // The share button waits 0.6 seconds, falls to 634, then sinks through 626 to 624, and is at
    // rest after 1.5 seconds.
    button->run(sequence(delay(wait), spawn(moveTo(0.5f, {kX, landingY}), rotateBy(0.5f, 360)),
                         moveTo(0.2f, {kX, restY + 2}), moveTo(0.2f, {kX, restY})));
    // Runs beside the entrance. Its first turn comes after a whole interval, so the interval must
    // be longer than the entrance or the two rotations would add up.
    button->run(forever(sequence(delay(spinInterval), rotateBy(0.5f, 360))));
    return button;
}

HomeCharacter* addCharacter(Node* parent, const HomeCharacter::Script& script, Vec2 position, Vec2 scale) {
    HomeCharacter* character = parent->addChild(create<HomeCharacter>(script));
    character->setPosition(position);
    character->setScale(scale.x, scale.y);
    return character;
}

Node* addFirefly(Node* parent, Vec2 start, float wait, float seconds, Vec2 end) {
    SkeletonAnimation* firefly = addSkeleton(parent, "Fire Fly Changed", start);
    firefly->setAnimation(kCharacterTrack, "Fly", true);
    firefly->setScale(-0.3f, 0.3f);
    firefly->run(sequence(delay(wait), moveTo(seconds, end)));
    return firefly;
}

}  // namespace

void ZIVUDUZOVERIZIV::addScenery() {
    createSprite(this, "sky_backgrounf.png", kWindowCentre);
    addParticles(this, "SkyParticle2.plist", {512, 768});
    addHouse();

    musicButton = createSprite(this, "sound-on.png", {166, 96});
    musicButton->setScale(0);
    musicButton->run(scaleTo(0.8f, 1));
    // addHouse() must have run by now, since it creates the play button. The first pulse comes
    // after 4 seconds, long after the music button has grown.
    for (Sprite* button : {playButton, musicButton}) {
        button->run(forever(sequence(delay(4), scaleTo(0.3f, 0.9f), restingShape(0.3f))));
    }

    addBat();
    addStars();
    title = addChild(create<HomeTitle>());
    shareButton = addDroppingButton(this, "Mainshare.png", 0.6f, 634, 624, 7);
    voiceButton = addDroppingButton(this, "vocal-on.png", 0.4f, 556, 536, 5);
    addCharacters();
    addFireflies();
    addSparkle();
    addParticles(this, "smokePArticleMain.plist", {545, -100});
}

void ZIVUDUZOVERIZIV::addHouse() {
    house = createSprite(this, "zelmo_mainscreen.png", {345, kWindowCentre.y});
    // The closing delay moves nothing. It keeps the house busy, and so the screen closed to
    // touches, until 1.1 + 4 = 5.1 seconds have passed.
    house->run(sequence(moveTo(1.1f, kWindowCentre), delay(4)));
    playButton = addFadingIn(this, "img_play.png", {394, 411});
    addFadingIn(this, "zelmo_bag.png", {744, 331});
    addFadingIn(this, "zelmo1.png", {739, 100});
    // A child of the house, so it slides in with it, and its place counts from the house's corner.
    addFadingIn(house, "zelmo-2.png", {478, 220});
}

void ZIVUDUZOVERIZIV::addBat() {
    Sprite* bat = createSprite(this, "Bat_Animation1.png", {328, 659});
    bat->hide();
    // On the first leg the bat is behind whatever is added after it. The change of order at the
    // top brings it to the front for the way down.
    bat->run(sequence(delay(2), showSelf(), moveTo(2, {420, 809}), rotateBy(0, 140), CCZorderLocal(100),
                      moveTo(1, {208, 809}), moveTo(5, {1208, 300})));
    bat->run(forever(animate(numbered("Bat_Animation{}.png", 1, 6), 0.1f)));
}

void ZIVUDUZOVERIZIV::addStars() {
    const auto addStar = [this](Vec2 position, float wait, const Action& twinkle) {
        Sprite* star = createSprite(this, "star.png", position, 100);
        star->setScale(0);
        // The twinkle starts only when the star has grown, as the second star's twinkle also
        // scales and would disturb the growth.
        star->run(sequence(delay(wait), scaleTo(0.2f, 1), call([=] { star->run(forever(twinkle)); })));
    };
    addStar({321, 589}, 1, sequence(rotateBy(0.8f, 360), delay(1)));
    addStar({498, 662}, 2, sequence(spawn(scaleTo(0.8f, 1.1f), rotateBy(0.8f, 360)), scaleTo(0.2f, 1), delay(3)));
}

// While an entrance runs, the figure has an action, so the idle() calls that come every second
// pass it by.
void ZIVUDUZOVERIZIV::addCharacters() {
    girl = addCharacter(this, kGirl, {1000, 118}, {-0.3f, 0.35f});
    girl->run(moveTo(0.5f, {841, 118}));
    // Order -1 puts the shadow behind its parent. The girl's own scale applies to it too: 5 times
    // 0.3 makes it 1.5 times as wide, 5 times 0.35 makes it 1.75 times as high.
    createSprite(girl, "MainGirlShadow.png", {63, 115}, -1)->setScale(5);

    for (const Vec2 place : {Vec2{559, 166}, Vec2{641, 155}}) {
        Sprite* shadow = createSprite(this, "charcter-shadow.png", place);
        shadow->hide();
        // The pumpkin boy is full-grown at 0.8 + 0.5 = 1.3 seconds, and the shadows appear just
        // then.
        shadow->run(sequence(delay(1.3f), showSelf()));
    }
    pumpkinBoy = addCharacter(this, kPumpkinBoy, {608, 156}, {0, 0});
    pumpkinBoy->run(sequence(delay(0.8f), scaleTo(0.5f, 0.7f, 0.8f)));

    boy = addCharacter(this, kBoy, {-100, 129}, {0.7f, 0.9f});
    boy->run(sequence(delay(1), moveTo(0.5f, {211, 129})));
}

void ZIVUDUZOVERIZIV::addFireflies() {
    addFirefly(this, {-100, 300}, 1, 5, {2000, 600});
    // This one climbs 650 while it moves 100 sideways, a slope of about 81 degrees, hence the
    // tilt.
    addFirefly(this, {500, 350}, 0.5f, 2.7f, {600, 1000})->setRotation(-80);
}

/// It whirls where the play button is about to appear.
void ZIVUDUZOVERIZIV::addSparkle() {
    Sprite* sparkle = createSprite(this, "MS_magic.png", {392, 405});
    sparkle->setScale(1.3f);
    sparkle->setOpacity(0);
    // The three actions run side by side and each has its own property: opacity, rotation, scale.
    // The sparkle appears as the house arrives at 1.1 seconds and is gone at 2.8, while the play
    // button fades in from 2 to 3.
    sparkle->run(sequence(delay(1.1f), fadeIn(0.2f)));
    sparkle->run(forever(rotateBy(0.2f, 360)));
    sparkle->run(sequence(delay(2), scaleTo(0.8f, 0)));
}

}  // namespace pomvale
