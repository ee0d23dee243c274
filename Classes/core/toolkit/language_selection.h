#pragma once

#include "core/game_layer.h"
#include "engine/menu.h"

namespace pomvale {

/// A popup of eleven language buttons. The choice is stored, and the home screen opens.
class LanguageSelection : public GameLayer {
public:
    LanguageSelection();

private:
    MenuItem* addButton(const std::string& picture, Vec2 position, int tag);
    void Button_TouchMethod(MenuItem* sender);
    void choose(int language);
    void navigate();
    void removeFromParentTHIS();

    Menu* buttons;
};

}  // namespace pomvale
