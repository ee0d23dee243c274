#pragma once

#include "engine/sprite.h"

namespace engine {

/// A picture button. It works as a child of a Menu.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem*)>;

    MenuItem(std::string_view normal, std::string_view selected, Callback callback = {})
        : Sprite(normal), normal_(texture()), selected_(graphics().texture(selected)), callback_(std::move(callback)) {}

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setSelected(bool selected) { setTexture(selected ? selected_ : normal_); }
    /// Shows the normal one at once.
    void setPictures(std::string_view normal, std::string_view selected);
    void activate() {
        if (callback_) callback_(this);
    }

private:
    std::shared_ptr<Texture> normal_, selected_;
    Callback callback_;
    bool enabled_ = true;
};

/// Takes the touches that begin on its items, and activates the item on which the finger is lifted.
class Menu : public Layer {
public:
    Menu();

    void setEnabled(bool enabled) { listener_->enabled = enabled; }

private:
    MenuItem* itemAt(const Touch& touch) const;
    void select(MenuItem* item);

    TouchListener* listener_;
    std::shared_ptr<MenuItem> selected_;
};

}  // namespace engine
