/*
 * Builds the scenery of the course in one long layer and scrolls that layer past the window.
 * buildCourse creates courseLayer and the two water particle systems, so it must run before
 * buildBoats and followPlayer, which use them. Positions are in the layer's own coordinates, and
 * followPlayer moves the layer left as the player's boat gains x.
 */
#include "minigames/water/boat_race/swimming_race.h"

namespace pomvale {
namespace {

/// The scene is squeezed, which brings this much more into view on the left.
constexpr float kCourseShift = -130;

// Six copies of 2048 reach x = 12288, beyond the finish at 9600.
constexpr int kStripCopies = 6;
constexpr float kStripWidth = 2048;

enum class Laid { Once, Repeated, Mirrored };

struct Scenery {
    const char* picture;
    Vec2 position;  ///< Of a strip's left end; of anything else's middle.
    Laid laid = Laid::Once;
    int z = 0;
};

constexpr std::array kScenery{
    Scenery{"SR_Sky.png", {0, 623}, Laid::Mirrored},
    Scenery{"SR_Cloud.png", {0, 623}, Laid::Repeated},
    Scenery{"SR_Background.png", {0, 500}, Laid::Mirrored},
    Scenery{"SR_Moon.png", {80, 692}},
    Scenery{"SR_Object-1.png", {199, 597}},
    Scenery{"SR_Object-2.png", {40, 606}},
    Scenery{"SR_Tree.png", {36, 688}},
    Scenery{"SR_Dori.png", {-10, 400}, Laid::Repeated, 1},
    Scenery{"SR_Dori.png", {-10, 236}, Laid::Repeated, 1},
    Scenery{"SR_Dori.png", {-10, 62}, Laid::Repeated, 1},
    Scenery{"SR_Water.png", {0, 265}, Laid::Mirrored},
};

void addStrip(Node* course, const Scenery& strip) {
    for (int copy = 0; copy < kStripCopies; ++copy) {
        Sprite* piece =
            createSprite(course, strip.picture, strip.position + Vec2{kStripWidth * float(copy), 0}, strip.z);
        piece->setAnchor({0, 0.5f});
        // Every other copy is flipped, so neighbours meet at the same edge of the picture and the
        // seam matches.
        piece->setFlippedX(strip.laid == Laid::Mirrored && copy % 2 == 0);
    }
}

}  // namespace

void SwimmingRace::buildCourse() {
    courseLayer = addChild(create<Layer>());
    courseLayer->setX(kCourseShift);
    for (const Scenery& item : kScenery) {
        if (item.laid == Laid::Once) createSprite(courseLayer, item.picture, item.position, item.z);
        else addStrip(courseLayer, item);
    }
    waterAnimParticle = addParticles(courseLayer, "WaterAnim1.plist", {606, 200});
    waveParticle = addParticles(courseLayer, "Water_Wave_Particle.plist", {606, 224});
}

void SwimmingRace::followPlayer() {
    const float x = playerBoat.hull->x();
    // At exactly the centre the formula below gives kCourseShift, the layer's resting place, so
    // scrolling starts without a jump. A boat 1000 further on puts the layer at -1130.
    if (x <= kWindowCentre.x) return;
    waterAnimParticle->setX(x);
    waveParticle->setX(x);
    courseLayer->setX(kWindowCentre.x - x + kCourseShift);
}

}  // namespace pomvale
