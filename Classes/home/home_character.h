#pragma once

#include "core/skeleton_animation.h"

namespace pomvale {

/// A figure of the home screen, which idles and answers a tap.
class HomeCharacter : public SkeletonAnimation {
public:
    struct Move {
        const char* animation;
        const char* sound = nullptr;
    };

    struct Script {
        std::string skeleton;
        Move seventhIdle;  ///< Every seventh idle move.
        Move otherIdle;    ///< The rest are this one or a blink, by chance.
        Move tap;
    };

    explicit HomeCharacter(Script script);

    /// Starts the next idle move, unless the figure is busy.
    void idle();
    bool canBeTappedAt(Vec2 point) const;
    void answerTap();

private:
    void perform(const Move& move);

    Script script;
    int idleCount = 0;
};

}  // namespace pomvale
