#pragma once

#include "core/game_layer.h"
#include "home/dialog.h"

namespace pomvale {

/// The house with its seven rooms as tiles, laid over a room. It leads to any room, to the home screen or to a new day.
/// Whoever adds it sets `isLeveOpen`, which stays set until the overlay is left. No touch gets past it.
class ZelmoLevel : public GameLayer {
public:
    ZelmoLevel();

private:
    void addHouse();
    Sprite* addButton(std::string_view picture, float x);
    void placeMarker();

    bool onTouchesBegan(Touch* touch, Event*) override;
    bool onBackKey() override;
    void onExit() override { NEwDayPopVarTru(); }

    void pressHome();
    void pressNextDay();
    void pressClose();
    void pressTile(int room);
    void answerDialog(Dialog::Answer answer);
    void dismissDialog(float pauseSeconds);
    void close();
    void NEwDayPopVarTru() { globals.isNewDayOPen = false; }

    std::vector<Sprite*> tiles;
    Sprite* marker = nullptr;
    ParticleSystem* tileBurst = nullptr;
    Sprite* homeButton = nullptr;
    Sprite* nextDayButton = nullptr;
    Sprite* closeButton = nullptr;
    Dialog* dialog = nullptr;
    bool hasAskedForNewDay = false;  ///< From then on the back key leads back to the room, not to the home screen.
};

}  // namespace pomvale
