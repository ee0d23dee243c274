/*
 * Grows one flower through overlaid pictures: a sprout, a middle plant, a last plant and a flower
 * head. addTo creates them all unseen, sow chooses the flower and raises the sprout, and water,
 * called for each watered frame, fades and scales one stage into the next. When the last plant is
 * tall enough it blooms, once, and from then on sways without end. sow has to come before the
 * bloom, which takes its picture from the packet number.
 */
#include "minigames/garden/planting/plant.h"

#include "minigames/common/motions.h"

namespace pomvale {
namespace {

// Separate tags let a stage grow and fade at once, with either found or stopped alone.
constexpr int kGrowthTag = 1;
constexpr int kFadeTag = 2;
constexpr float kFirstScale = 0.6f;
constexpr float kGrownScale = 0.9f;

Sprite* addStage(Node* garden, std::string_view picture, Vec2 foot, float scale, Opacity opacity, int z = 0) {
    Sprite* stage = createSprite(garden, picture, foot, z);
    // Anchored at the foot, so that scaling makes the plant rise from the soil.
    stage->setAnchor({0.5f, 0});
    stage->setScale(scale);
    stage->setOpacity(opacity);
    return stage;
}

/// Begun afresh on each watered frame, this makes for steady growth of half of `gain` a second.
void grow(Sprite* stage, Vec2 gain) {
    // Without this the growth of earlier frames would run on beside the new one.
    stage->stopAction(kGrowthTag);
    stage->run(scaleTo(2, stage->scaleX() + gain.x, stage->scaleY() + gain.y).tagged(kGrowthTag));
}

void keepFading(Sprite* stage, float seconds, Opacity target) {
    // Unlike growth, a fade is left to run: restarted on each frame, it would slow down as it
    // neared its target.
    if (stage->opacity() != target && !stage->hasAction(kFadeTag)) stage->run(fadeTo(seconds, target).tagged(kFadeTag));
}

}  // namespace

Action sway(const garden_layout::Sway& lean) {
    return forever(sequence(rotateBy(lean.seconds, -lean.degrees), rotateBy(lean.secondsBack, lean.degrees)));
}

void Plant::addTo(Node* garden, std::size_t bed) {
    bedSpot = &garden_layout::kBeds[bed];
    number = int(bed) + 1;
    // Opaque but at scale 0, so it stays unseen until sow scales it up. The later stages are
    // hidden by their opacity instead.
    sprout = addStage(garden, fmt::format("Flower_Plantsmall{}.png", number), bedSpot->plantPoint, 0, kOpaque);
    middlePlant = addStage(garden, "Flower_Plant2.png", bedSpot->plantPoint, kFirstScale, 0);
    lastPlant = addStage(garden, "Flower_Plant3.png", bedSpot->plantPoint, kFirstScale, 0);
    head = addStage(garden, "GardenViewFlower_1.png", bedSpot->bloom, 1, 0, 5);
}

void Plant::sow(int packet) {
    flowerOfHole = packet;
    logDebug("Which Flower is == {}", flowerOfHole);
    sprout->run(sequence(delay(2.2f), scaleTo(1, 1)));
}

// True just on the frame in which the plant blooms, so the caller can react once.
bool Plant::water() {
    keepFading(sprout, 1, 0);
    keepFading(middlePlant, 0.5f, kOpaque);
    if (middlePlant->scaleX() <= 1) {
        grow(middlePlant, {0.2f, 0.4f});
        logDebug("MiddlePlant Plant SCale == {} , {:f}", number, middlePlant->scaleX());
    }
    // At 0.1 a second from 0.6, the middle plant needs about 3 seconds of water to get past this.
    if (middlePlant->scaleX() <= kGrownScale) return false;

    middlePlant->hide();
    keepFading(lastPlant, 0.2f, kOpaque);
    // For the first bed, growing from 0.6 to 0.79 takes about 1.9 seconds. Growth may go on to
    // about 0.9 after the bloom.
    if (lastPlant->scaleY() <= kGrownScale) grow(lastPlant, {0.2f, 0.2f});
    logDebug("imgLastPlant SCale == {} , {:f}", number, lastPlant->scaleX());

    // Also for a plant that is fully grown: it may have got there after the water had moved on.
    if (bloomed || lastPlant->scaleY() <= bedSpot->bloomsAt) return false;
    bloom();
    return true;
}

void Plant::stopGrowing() {
    // Stopping the actions of a plant in bloom would end its sway. A fade cut short here is taken
    // up again by the next water.
    if (bloomed) return;
    for (Sprite* stage : {sprout, middlePlant, lastPlant}) stage->stopActions();
}

void Plant::bloom() {
    bloomed = true;
    head->setPicture(fmt::format("GardenViewFlower_{}.png", flowerOfHole));
    logDebug("Which Flower is == {}", flowerOfHole);
    if (bedSpot->bloomShowsAtOnce) head->setOpacity(244);
    // This and the next two run side by side: one fades the head in, one tilts it and one moves
    // it.
    head->run(sequence(delay(2), fadeIn(1)));
    head->run(sway(bedSpot->bloomSway));
    head->run(swing(2, {-10, 0}));
    lastPlant->run(sway(bedSpot->plantSway));
}

}  // namespace pomvale
