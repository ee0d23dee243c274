/*
 * Lays the popup out as a backdrop that swallows stray taps, a box, and one menu for the close and
 * language buttons. Each of these buttons calls `Button_TouchMethod`, which tells them apart by
 * tag and then either closes the popup or stores the choice and opens the home screen, both after
 * a short delay.
 */
#include "core/toolkit/language_selection.h"

#include "core/host_bridge.h"

namespace pomvale {
namespace {

// The place in this list is the button's tag and the number in its picture's name; the value is
// the language number. Place 1 thus shows Language_1.png and chooses 19. Reordering the list means
// renaming the pictures too.
constexpr std::array kLanguages{54, 19, 10, 15, 41, 29, 26, 34, 2, 21, kEnglish};
constexpr std::array<float, 4> kColumns{269, 440, 605, 765};
constexpr std::array<float, 3> kRows{594, 393, 201};
constexpr int kBackdropTag = 1000;
// Language buttons have the tags 0 to 10, so this one must stay outside that range.
constexpr int kCloseTag = 1001;

}  // namespace

LanguageSelection::LanguageSelection() {
    hidePromotion();

    // A button without an action: it takes the taps that miss the others.
    MenuItem* backdrop =
        addChild(create<Menu>())->addChild(create<MenuItem>("Complete_PopupBg.png", "Complete_PopupBg.png"));
    backdrop->setPosition(kWindowCentre);
    backdrop->setScaleX(1.3f);
    backdrop->setTag(kBackdropTag);
    createSprite(this, "PopUp_Box.png", kWindowCentre)->setRotation(90);

    buttons = addChild(create<Menu>());
    addButton("PopUp_Close.png", {880, 691}, kCloseTag);
    for (int i = 0; i < std::ssize(kLanguages); ++i) {
        // Buttons fill the rows from the left: number 5 has column 1 and row 1, and stands at
        // {440, 393}. The grid has twelve places.
        addButton(fmt::format("Language_{}.png", i), {kColumns[i % 4], kRows[i / 4]}, i)->setScale(0.6f);
    }
}

MenuItem* LanguageSelection::addButton(const std::string& picture, Vec2 position, int tag) {
    MenuItem* button = buttons->addChild(
        create<MenuItem>(picture, picture, std::bind_front(&LanguageSelection::Button_TouchMethod, this)));
    button->setPosition(position);
    button->setTag(tag);
    return button;
}

void LanguageSelection::Button_TouchMethod(MenuItem* sender) {
    TapSound();
    sender->run(pulse(0.2f, sender->scaleX() - 0.1f, sender->scaleX() + 0.1f));
    // Both outcomes end the popup, so the buttons stay disabled, and a second tap during the delay
    // can't start another.
    buttons->setEnabled(false);
    if (sender->tag() == kCloseTag) scheduleOnce(&LanguageSelection::removeFromParentTHIS, 0.3f);
    else choose(kLanguages[sender->tag()]);
}

void LanguageSelection::choose(int language) {
    globals.isLanguageByDevice = true;
    globals.LanguageID = language;
    // Both keys are needed: `settleLanguage` ignores the stored number unless this flag is set.
    store().set(keys::kHasChosenLanguage, true);
    store().save(keys::kChosenLanguage, language);
    globals.isMultiLanguagePopupOpen = false;
    demoClass::My_LanguageCodeIs(language);
    scheduleOnce(&LanguageSelection::navigate, 0.3f);
}

void LanguageSelection::navigate() { openHome(kAtOnce); }

void LanguageSelection::removeFromParentTHIS() {
    globals.isMultiLanguagePopupOpen = false;
    demoClass::QELPromotion_ShowMoreButton();
    if (globals.isMainScreen) demoClass::QELPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

}  // namespace pomvale
