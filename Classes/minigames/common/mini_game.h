#pragma once

#include "core/game_layer.h"
#include "core/particle_setup.h"
#include "minigames/common/chance.h"
#include "minigames/common/motions.h"
#include "minigames/common/sounds.h"
#include "minigames/common/sprites.h"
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
    static constexpr int kPopupZ = 2000;
    /// Some games are laid out wider than the window, and squeezed into it. Whatever must still cover the window from
    /// within such a layer is widened.
    static constexpr float kSqueeze = 0.8f, kWidening = 1.26f;

    /// Reports the screen and sets the game id.
    MiniGame(GameId id, std::string_view screenName);

    /// Squeezes the layer, and widens its background again.
    void squeeze(Node* background);
    /// For a game that is not squeezed itself, but whose hint and result are. Comes before showHint().
    void squeezePopups() { squeezesPopups = true; }

    // The overlays.
    Hint_Congratulations* showHint(int z = kPopupZ);
    void addSettingPanel(int z = 100) { settingPanel = addChild(create<SettingPanel>(), z); }
    ParticleSetup* addBursts(int z) { return addChild(create<ParticleSetup>(), z); }
    HintAnimation* addPointers(int z) { return addChild(create<HintAnimation>(), z); }

    // A game opens one result at most: these return null if it has one, or is being left.
    Hint_Congratulations* showWin(int z = kPopupZ);
    Hint_Congratulations* showTryAgain(int z = kPopupZ);
    bool hasResult() const { return resultShown; }

    /// The usual back key: stops the layer's actions and all effects, and opens a fixed room. It leaves the entry mode
    /// as it is. onBackKey() is not called while the start hint or a result shows.
    bool leaveToRoom(RoomNumber room);

    /// Like pauseInput(), but it replaces the end of a pause that is still running.
    void restartInputPause(float seconds);

    /// Cuts off the last line that was said this way, and says the next.
    void say(std::string_view voice);

    SettingPanel* settingPanel = nullptr;
    SoundId voiceId = 0;

private:
    void onKeyReleased(Key key, Event* event) final;
    using Role = void (Hint_Congratulations::*)();
    Hint_Congratulations* addPopup(Role role, int z);
    Hint_Congratulations* addResult(Role role, int z);

    bool squeezesPopups = false, resultShown = false, beingLeft = false;
};

}  // namespace pomvale
