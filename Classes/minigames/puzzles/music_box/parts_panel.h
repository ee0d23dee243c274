#pragma once

#include "core/helpers.h"

namespace pomvale {

/// The side panel that offers things on two pages. It starts to the right of the window.
class PartsPanel : public Sprite {
public:
    enum Page { kFirstPage, kSecondPage };

    /// Items show at `itemScale`.
    explicit PartsPanel(float itemScale);

    /// `y` is from the panel's bottom edge.
    Sprite* addItem(std::string_view picture, Page page, float y);

    /// Waits, slides in, and a second later has `voice` say what to do.
    void enter(float wait, std::string voice, float voiceSeconds);
    void leave();

    /// Turns the page if the touch is on an active paging button.
    bool turnPageAt(const Touch* touch);
    /// An item of the hidden page is never touched.
    bool isTouched(const Sprite* item, const Touch* touch) const;

private:
    void turnPage(Page from, Page to, Sprite* pressed, Sprite* other);
    float columnX() const { return size().width / 2 - 7; }

    float itemScale;
    std::array<std::vector<Sprite*>, 2> pages;
    Sprite* panelDown;
    Sprite* panelUp;
};

}  // namespace pomvale
