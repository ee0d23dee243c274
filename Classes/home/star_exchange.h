#pragma once

#include "core/game_layer.h"
#include "core/particle_setup.h"
#include "home/dialog.h"
#include "home/exchange_page.h"

namespace pomvale {

/// The popup where stars buy decorations: a page for each room, of which only that of `Current_View` is for sale.
/// Its parent is the room, a Decoratable with a settings panel among its children, which sets `IsItemOpen` before it
/// adds the popup. No touch gets past it.
class ItemPurchaseClass : public GameLayer {
public:
    ItemPurchaseClass();

private:
    void Create_PlayArea();
    void addDialogs();
    void markPage();
    ExchangePage* shownPage() const { return pages[globals.CountLayer]; }

    void onEnter() override;
    bool onTouchesBegan(Touch* touch, Event*) override;
    bool onBackKey() override;

    void touchPage(const Touch* touch);
    void turnPage(Sprite* button, int step);
    void choose(const ExchangePage::Offer& offer);
    void buy();
    void dismiss(Dialog* dialog);
    void close();

    ParticleSetup* particles = nullptr;
    std::vector<ExchangePage*> pages;
    Sprite* pageMarker = nullptr;
    Sprite* closeButton = nullptr;
    Sprite* nextButton = nullptr;
    Sprite* previousButton = nullptr;
    Dialog* confirmDialog = nullptr;
    Dialog* refusalDialog = nullptr;
    const ExchangePage::Offer* chosen = nullptr;
};

}  // namespace pomvale
