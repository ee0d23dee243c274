#pragma once

#include "engine/director.h"

namespace pomvale {

/// A ring closes in over the old scene, and opens out again over the new one.
class TransitionRoundFade : public engine::Transition {
public:
    using Transition::Transition;

protected:
    void onEnter() override;
};

}  // namespace pomvale
