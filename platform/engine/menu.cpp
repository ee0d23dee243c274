/*
 * Follows a finger over the menu's items and activates the one under it when it lifts. A touch is
 * claimed only if it begins on an item; after that each move selects afresh, so sliding off an
 * item clears it and sliding onto another picks that one.
 */
#include "engine/menu.h"

namespace engine {

void MenuItem::setPictures(std::string_view normal, std::string_view selected) {
    normal_ = graphics().texture(normal);
    selected_ = graphics().texture(selected);
    setSelected(false);
}

Menu::Menu() {
    listener_ = listen(TouchListener{
        .began =
            [this](Touch* touch, Event*) {
                select(itemAt(*touch));
                return selected_ != nullptr;
            },
        .moved = [this](Touch* touch, Event*) { select(itemAt(*touch)); },
        .ended =
            [this](Touch* touch, Event*) {
                select(nullptr);
                if (MenuItem* item = itemAt(*touch)) item->activate();
            },
        .swallows = true,
    });
}

MenuItem* Menu::itemAt(const Touch& touch) const {
    // An item's box() is in the menu's space, so the touch is brought there first.
    const Vec2 point = fromWindow(touch.location);
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isVisibleWithAncestors() && item->box().contains(point)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->setSelected(false);
    // Retained, so that an item removed during the touch can still be deselected.
    selected_ = retain(item);
    if (selected_) selected_->setSelected(true);
}

}  // namespace engine
