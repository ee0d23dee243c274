#pragma once

#include "core/catalogue.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/timed_actions.h"

namespace pomvale {

/// The base of every scene and overlay. It offers the steps that they share; each constructor takes those it needs.
class GameLayer : public Layer {
public:
    /// Called on a scene's own layer just before the next scene is built.
    virtual void onLeaving() {}

    /// Switches all input on. As a timer, it ends an input pause.
    void TouchEnable() { enableInput(); }
    /// Makes the back key work.
    void EnabledKeyBack();

    // These switch only this layer's own listeners.
    void EnableTouch() { touchListener->enabled = true; }
    void DisableTouch() { touchListener->enabled = false; }
    void EnableKeyBack() { firstKeyListener->enabled = true; }
    void DisableKeyBack() { firstKeyListener->enabled = false; }

    void Reset_Tap() { isTap = false; }
    void Reset_Sfx() { isSfx = false; }
    void Reset_Vocal() { isVocal = false; }
    void Tap_Sound() { playEffect("tap.mp3"); }
    void Button_Sound() { playEffect("otherbutton.mp3"); }

protected:
    GameLayer();

    /// Tells analytics that the screen "Pomvale : `name`" shows.
    static void reportScreen(std::string_view name);
    static void hidePromotion();

    /// Starts the three touch handlers. With `swallow`, a touch that is claimed goes no further down.
    void listenForTouches(bool swallow = false);
    /// Returns true to claim the touch.
    virtual bool onTouchesBegan(Touch* touch, Event*);
    virtual void onTouchesMoved(Touch* touch, Event*);
    virtual void onTouchesEnded(Touch* touch, Event*);
    /// The touch in this layer's space, which is also kept in `touchPoint`.
    Vec2 locate(const Touch* touch) { return touchPoint = fromWindow(touch->location); }
    /// An aid for placing things.
    void logTouchPoint() const;

    void enableBackKeyAfter(float seconds) { scheduleOnce(&GameLayer::EnabledKeyBack, seconds); }
    /// Returns true if it has acted, and the key then reaches no other layer.
    virtual bool onBackKey() { return false; }
    virtual void onKeyReleased(Key key, Event* event);

    /// Switches all input off, and on again later. An earlier pause that is still running keeps its own end.
    void pauseInput(float seconds);
    /// Switches this layer's touches off until `seconds` from now.
    void Touch_Method(float seconds);
    /// Sends a dropped sprite to `point`, where it hides.
    void Touch_End_MovingSprite(Node* sprite, Vec2 point);

    /// False while `isSfx` says that an effect is playing; otherwise marks one as playing for `seconds`.
    bool claimEffect(float seconds);
    /// The same for a voice, with `isVocal`.
    bool claimVoice(float seconds);
    // These play the sound if their claim succeeds.
    void playGuardedEffect(std::string_view effect, float seconds);
    void playGuardedVoice(std::string_view voice, float seconds);

    Vec2 touchPoint;
    bool isTap = false, isSfx = false, isVocal = false;

private:
    KeyListener* addKeyListener(bool enabled);

    TouchListener* touchListener;
    KeyListener* firstKeyListener;
};

}  // namespace pomvale
