/*
 * Plays the night as a chain of timers, with input disabled. The constructor draws the new day
 * plan, builds the picture and starts MoonMove. From there SunMove follows after 12.5 seconds,
 * ChangeTexture after another 0.5 and Redirect after 5 more, so room 1 opens about 18 seconds in.
 * The stages use the stored sprites, so addSky and addHouse must come before MoonMove.
 */
#include "home/day_change.h"

#include "core/skeleton_animation.h"
#include "home/day_plan.h"

namespace pomvale {
namespace {

constexpr Vec2 kMoonStart{1224, 509};
constexpr std::array<Vec2, kRoomCount> kRoomPlaces{
    {{797, 422}, {529, 452}, {227, 467}, {388, 663}, {521, 202}, {227, 221}, {791, 183}}};

}  // namespace

DayChange::DayChange() {
    globals.FromLevelScreen = kFromMenu;
    reportScreen("Day Change");
    drawDayPlan(kMiniGameChores);
    disableInput();
    addSky();
    addHouse();
    setScaleY(0.9f);
    MoonMove();
    listenForTouches();
}

void DayChange::addSky() {
    nightSky = createSprite(this, "img_sky_bg.png", kWindowCentre);
    nightSky->setScaleY(1.3f);
    daySky = createSprite(this, "img_sky-bg2.png", {512, kWindow.height / 1.8f});
    // Starts invisible in front of the night sky, until SunMove fades it in.
    daySky->setOpacity(0);
    addParticles(this, "SkyParticle2.plist", {512, 768});
    moon = createSprite(this, "img_moon.png", kMoonStart);

    SkeletonAnimation* face = addSkeleton(this, "Sun", {1024, 509});
    face->setAnimation(kCharacterTrack, "Lookaround", true);
    sun = face;
}

void DayChange::addHouse() {
    background = createSprite(this, "img_background.png", kWindowCentre);
    background->setScaleY(1.2f);
    createSprite(this, "img_house.png", {526, 379});
    for (int room = 1; room <= kRoomCount; ++room) {
        rooms.push_back(createSprite(this, fmt::format("Img_phase{}.png", room), kRoomPlaces[room - 1]));
    }
    pumpkin = createSprite(this, "img_pumpkin.png", {83, 36});
    createSprite(this, "bug.png", {770, 713});
    createSprite(this, "bug1.png", {1000, 452});
    createSprite(this, "bug1.png", {39, 509})->setFlippedX(true);
}

void DayChange::MoonMove() {
    run(sequence(delay(1), repeat(CCSoundAction("Cricket.mp3", 2.4f, true), 5)));
    moon->run(bezierTo(12, kMoonStart, {461, 769}, {-100, 553}));
    // Half a second after the moon's 12-second flight has ended.
    scheduleOnce(&DayChange::SunMove, 12.5f);
}

void DayChange::SunMove() {
    sun->run(moveTo(3.5f, {679, 617}));
    nightSky->run(fadeOut(1));
    daySky->run(fadeIn(1));
    // This falls halfway through the one-second crossfade of the skies.
    scheduleOnce(&DayChange::ChangeTexture, 0.5f);
}

void DayChange::ChangeTexture() {
    pumpkin->setPicture("pumpkin2.png");
    background->setPicture("Img_background2.png");
    // The rooms were added in order from 1, so counting along gives each its own daytime picture.
    for (int number = 1; Sprite * room : rooms) room->setPicture(fmt::format("Img_phase_tex{}.png", number++));
    scheduleOnce(&DayChange::Redirect, 5);
}

}  // namespace pomvale
