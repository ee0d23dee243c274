/*
 * Offers items on two pages of a panel that slides in from the right. There is no stored page
 * number: the scale of the items shows which page is open, and the opacity of the two buttons
 * shows which way it can turn. turnPage shrinks one page, grows the other and passes the active
 * state to the other button.
 */
#include "minigames/puzzles/music_box/parts_panel.h"

#include "core/timed_actions.h"
#include "minigames/common/sprites.h"

namespace pomvale {
namespace {

// A paging button's state is its opacity.
constexpr Opacity kActive = kOpaque;
// This looks the same as active, but reacts compares exactly, so a second tap while the page turns
// does nothing.
constexpr Opacity kPressed = 254;
constexpr Opacity kIdle = 150;

}  // namespace

PartsPanel::PartsPanel(float itemScale) : Sprite("Mb_Panel.png"), itemScale(itemScale) {
    setPosition({1334, 383});
    panelDown = createSprite(this, "MB_PanelDown.png", {columnX(), 0});
    panelUp = createSprite(this, "MB_PanelUp.png", {columnX(), size().height});
    // The first page is open at the start, so there is nothing to go back to.
    panelUp->setOpacity(kIdle);
}

Sprite* PartsPanel::addItem(std::string_view picture, Page page, float y) {
    Sprite* item = createSprite(this, picture, {columnX(), y});
    item->setScale(page == kFirstPage ? itemScale : 0);
    return pages[page].emplace_back(item);
}

void PartsPanel::enter(float wait, std::string voice, float voiceSeconds) {
    run(sequence(delay(wait), spawn(moveBy(0.5f, {-400, 0}), CCSoundAction("Tool Entry & Exit 1.mp3", 0.5f)), delay(1),
                 CCSoundAction(std::move(voice), voiceSeconds)));
}

// Moves 100 further than enter brought it in, so it ends beyond its starting place.
void PartsPanel::leave() { run(sequence(delay(1), moveBy(0.5f, {500, 0}))); }

bool PartsPanel::isTouched(const Sprite* item, const Touch* touch) const {
    return isOn(item, fromWindow(touch->location));
}

bool PartsPanel::turnPageAt(const Touch* touch) {
    const auto reacts = [&](const Sprite* button) { return button->opacity() == kActive && isTouched(button, touch); };
    if (reacts(panelDown)) turnPage(kFirstPage, kSecondPage, panelDown, panelUp);
    else if (reacts(panelUp)) turnPage(kSecondPage, kFirstPage, panelUp, panelDown);
    else return false;
    return true;
}

void PartsPanel::turnPage(Page from, Page to, Sprite* pressed, Sprite* other) {
    TapButtonSound();
    pressed->setOpacity(kPressed);
    pressed->run(sequence(pulse(0.1f, 0.9f), delay(0.3f), fadeTo(0, kIdle)));
    // The old page shrinks for 0.3 s and the new one grows for 0.3 s, so the way back opens at 0.6
    // s, when both are done.
    other->run(sequence(delay(0.6f), fadeTo(0, kActive)));
    for (Sprite* item : pages[from]) item->run(scaleTo(0.3f, 0));
    for (Sprite* item : pages[to]) item->run(sequence(delay(0.3f), scaleTo(0.3f, itemScale)));
}

}  // namespace pomvale
