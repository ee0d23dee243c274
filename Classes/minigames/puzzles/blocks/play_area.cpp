/*
 * Builds the physical room and keeps it moving. Hidden walls enclose it, and the outlines and
 * pieces are made from the chosen puzzle's table, each piece as a sprite with a body. update()
 * then steps the world and, while a released piece is falling, looks for its landing. The top wall
 * starts out of the way and is lowered by setGravityDelay(), which also replaces the stronger
 * opening gravity.
 */
#include <algorithm>

#include "minigames/puzzles/blocks/puzzle_view.h"

namespace pomvale {
namespace {

constexpr Vec2 kPlayGravity{0, -20};
constexpr int kVelocityIterations = 10, kPositionIterations = 70;

// The walls' middles. The top one waits far above until the pieces have fallen past its place.
constexpr Vec2 kTopWallRaised{512, 11525}, kTopWall{512, 1525}, kBottomWall{512, -766};
constexpr Vec2 kLeftWall{-770, 384}, kRightWall{1790, 384};

}  // namespace

void PuzzleView::initPhysics() {
    AddGB2ShapeFile("BackgrounBorderBody.plist");
    topWall = addWall("PlayArea_BorderBody2.png", "PlayArea_BorderBody3", kTopWallRaised);
    bottomWall = addWall("PlayArea_BorderBody2.png", "PlayArea_BorderBody3", kBottomWall);
    // Moves both side walls outwards by the same amount: an I5_Width of 88 puts them at x -858 and
    // 1878.
    const Vec2 widening{float(globals.I5_Width), 0};
    for (const Vec2 side : {kLeftWall - widening, kRightWall + widening})
        addWall("PlayArea_BorderBody3 2.png", "PlayArea_BorderBody3 2", side);
}

physics::Body PuzzleView::addWall(std::string_view picture, std::string_view shape, Vec2 position) {
    Sprite* sprite = addHidden(this, picture, position);
    // The last argument says whether the body can move; walls are built like fixed pieces.
    return AddBodyUsingShapes(world, sprite, shape, position, false);
}

void PuzzleView::setHint(Node* layer) {
    for (const Vec2 position : puzzle.outlines) {
        // Taken before the push, so the first outline gets number 1, as its picture's name needs.
        const int number = int(outlineSprites.size()) + 1;
        outlineSprites.push_back(createSprite(layer, blocks::outlinePicture(puzzleNumber, number), position));
        outlineSprites.back()->setScale(puzzle.outlineScale);
    }
}

void PuzzleView::setMainObjects(Node* layer) {
    setHint(layer);
    // The shapes have to be loaded before a body can be built from them by name.
    AddGB2ShapeFile(puzzle.shapeFile);
    for (const blocks::PieceStart& start : puzzle.pieces) {
        const int tag = int(pieces.size()) + 1;
        const std::string name = blocks::pieceName(puzzleNumber, tag);
        Sprite* sprite = createSprite(layer, name + ".png", start.position, 9 + tag);
        sprite->setScale(puzzle.pieceScale);
        sprite->setTag(tag);
        physics::Body body = AddBodyUsingShapes(world, sprite, name, start.position, !start.isFixed);
        body.setLinearDamping(1);
        // heldPiece and fallingPiece point into this vector, so it must not grow once play has
        // begun; growing could move the pieces and leave those pointers dangling.
        pieces.push_back({sprite, body, start.isFixed});
    }
}

void PuzzleView::setGravityDelay() {
    world.setGravity(kPlayGravity);
    playEffect("objects fall down.mp3");
    topWall->placeUpright(kTopWall);
}

void PuzzleView::update(float seconds) {
    world.step(seconds, kVelocityIterations, kPositionIterations);
    // Comes after the step, so the landing is judged by the new positions.
    if (fallingPiece) checkLanding();
}

/// The side walls make no sound.
void PuzzleView::checkLanding() {
    const Sprite* falling = fallingPiece->sprite;
    // The piece is itself in the list searched below, and without the first test it would count as
    // landing on itself.
    const auto isHit = [&](const Node* other) { return other != falling && meet(other, falling); };
    if (isHit(topWall->node()) || isHit(bottomWall->node()) || std::ranges::any_of(pieces, isHit, &Piece::sprite)) {
        // Cleared at the first contact, so each release gives at most one landing sound.
        fallingPiece = nullptr;
        scheduleOnce(&PuzzleView::setSFX, 0);
    }
}

}  // namespace pomvale
