#pragma once

#include "core/game_layer.h"
#include "core/particle_setup.h"
#include "overlays/hint_animation.h"
#include "overlays/hint_congratulations.h"
#include "overlays/setting_panel.h"

namespace pomvale {

/// The frame of every mini-game. Games differ in which of its steps they take, and in what order.
class MiniGame : public GameLayer, public Startable {
public:
    /// A game that is being left runs no more timers and opens no result.
    void onLeaving() override;

protected:
    /// Reports the screen and sets the game id.
    MiniGame(GameId id, std::string_view screenName);

    // The overlays.
    Hint_Congratulations* showHint(int z);
    void addSettingPanel(int z = 100) { settingPanel = addChild(create<SettingPanel>(), z); }
    ParticleSetup* addBursts(int z) { return addChild(create<ParticleSetup>(), z); }
    HintAnimation* addPointers(int z) { return addChild(create<HintAnimation>(), z); }

    // A game opens one result at most: these return null if it has one, or is being left.
    Hint_Congratulations* showWin(int z);
    Hint_Congratulations* showTryAgain(int z);
    bool hasResult() const { return resultShown; }

    /// The usual back key: stops the layer's actions and all effects, and opens a fixed room. It leaves the entry mode
    /// as it is. onBackKey() is not called while the start hint or a result shows.
    bool leaveToRoom(int room);

    /// Like pauseInput(), but it replaces the end of a pause that is still running.
    void restartInputPause(float seconds);

    /// Cuts off the last line that was said this way, and says the next.
    void say(std::string_view voice);

    SettingPanel* settingPanel = nullptr;
    SoundId voiceId = 0;

private:
    void onKeyReleased(Key key, Event* event) final;
    Hint_Congratulations* addResult(int z);

    bool resultShown = false, beingLeft = false;
};

}  // namespace pomvale
