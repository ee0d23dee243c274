#pragma once

#include "rooms/hub/figure.h"

namespace pomvale {

/// A line is cut off after its seconds.
struct SpokenLine {
    const char* file;
    float seconds;
};

/// One of the four who come to visit.
struct VisitorKind {
    const char* skeleton;
    const char* hello;
    float pause;  ///< Seconds from the hello to the greeting.
    std::array<SpokenLine, 3> greetings;
    FidgetVoices fidgets;
    const char* thanks;
};

/// Who the day plan names for a room, whether they have come or not. Null without a day plan.
const VisitorKind* visitorKindOf(int room);

}  // namespace pomvale
