#pragma once

#include "core/game_layer.h"
#include "engine/menu.h"

namespace pomvale {

/// The buttons along the top. In a room: the level overlay's button and the star balance, which opens the star
/// exchange. In a mini-game: only a back button.
class SettingPanel : public GameLayer {
public:
    SettingPanel();

    void HideUI() { backButton->hide(); }
    void ShowUI() { backButton->show(); }

    /// Shows the stored balance.
    void setStarValue();
    void showBalance(int balance) { starCounter->setText(std::to_string(balance)); }
    Vec2 starPosition() const { return starIcon->position(); }

    // For the star exchange, as it closes.
    /// The star answers again a second from now.
    void SetOpacityStar();
    static void isItemOpenPopup();

    // Celebrations that are ready for use.
    /// Rains flowers, and then opens the level overlay as a scene.
    void ViewComplete();
    void ToolComplete(Vec2 point);
    void ToolComplete1(Vec2 point);
    void Button_TouchMethod(MenuItem*);

private:
    bool onTouchesBegan(Touch* touch, Event* event) override;
    bool onBackKey() override;
    void pressBack();
    /// Returns false where there is no exchange to open.
    bool pressStar();
    void NaviGation();
    void CallLevel();

    Sprite* backButton;
    Sprite* starIcon;
    Label* starCounter;
};

}  // namespace pomvale
