#pragma once

#include "core/helpers.h"

namespace pomvale {

/// The game's name on the home screen. It puts itself together, and hops now and then.
class HomeTitle : public Layer {
public:
    HomeTitle();

    /// Where it can be tapped, in the parent's space. It does not follow the hops.
    Rect hitBox() const { return hitArea->box(); }
    void hop();

private:
    void addPumpkin();
    void addName();
    void addLetters();
    void addTranslation();

    Sprite* hitArea;
};

}  // namespace pomvale
