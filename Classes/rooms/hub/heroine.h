#pragma once

#include "core/skeleton_animation.h"
#include "overlays/hint_animation.h"
#include "rooms/hub/room_layout.h"

namespace pomvale {

/// The heroine of a room. This sprite is her unseen handle, which is what is touched, moved and turned; it carries her
/// figure. She faces right when the signs of their two x scales agree.
class Heroine : public Sprite {
public:
    /// A negative scale faces left.
    explicit Heroine(float scale);

    SkeletonAnimation* figure() const { return char_main; }
    /// The point, in the room's space, is on her face or body. Her handle is larger than that.
    bool isDrawnAt(Vec2 point) const;

    /// She stands, fidgets now and then, and invites the finger.
    void stand();
    void WhiteArrows();
    void showArrowsAfter(float seconds) { scheduleOnce(&Heroine::WhiteArrows, seconds); }
    void cancelArrows() { unschedule(&Heroine::WhiteArrows); }

    // Her place is kept in the globals while a mini-game is played.
    void savePlace() const;
    void restorePlace();
    static bool hasSavedPlace() { return globals.Globle_ScaleY != 0; }

    // Being led. A touch arms her, and she stays armed until a drag begins, even if that is in a later touch.
    void arm();
    bool isArmed() const { return tag() == kArmedTag; }
    void beginDrag();
    bool isLed() const { return isDragging; }
    /// Every frame of a drag. Twice a second she sets off anew towards `walk_target`; that stride is returned.
    std::optional<Stride> follow(Vec2 walk_target, const WalkRules& rules);
    void endDrag();

    // Doors. Both return the seconds that the run takes.
    float runIn(const DoorRun& path);
    float runOut(const DoorRun& path);
    void stopStepSound() { stopEffect(stepSoundId); }

private:
    enum class Gait { None, Walk, Run };
    static constexpr int kArmedTag = 5;

    void setFigureScale(float scale) { char_main->setScale(scale, std::abs(scale)); }
    void Random_animation();
    void playFootstep();
    void reset_walk() { isStepSound = false; }
    void face(Vec2 point);
    float runAlong(const DoorRun& path);

    SkeletonAnimation* char_main;
    Sprite* char_shadow;
    HintAnimation* char_hint;
    bool isDragging = false, isStepSound = false;
    Gait walkMode = Gait::None;
    SoundId stepSoundId = 0;
};

}  // namespace pomvale
