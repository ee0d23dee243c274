/*
 * Declares the one scene that plays the whole cupcake game. stepIndex says which step is on, and
 * the touch handlers pass each touch to that step's methods. What is being carried is kept in
 * heldItem or isBowlHeld, and the counters record how far a step has come. The pictures are made
 * once, by the constructor and the build methods, and the steps then only show, hide and move
 * them.
 */
#pragma once

#include "engine/progress_bar.h"
#include "minigames/common/mini_game.h"
#include "minigames/kitchen/cupcakes/cupcake_layout.h"

namespace pomvale {

/// The cupcake game: fill the bowl, mix, pour the mixture into a cone, and frost and garnish three cakes.
class CupCakePhase : public MiniGame {
public:
    CupCakePhase();

private:
    // In the order of play. A step may begin before its pictures are ready: bringTray sets
    // Frosting about seven seconds before the tray comes in, and pauses the input meanwhile.
    enum class Step { Ingredients, Fruit, Mixer, Bowl, Frosting, Garnish, Done };

    // An item at or below this opacity is no longer pulsed by randomEffect.
    static constexpr Opacity kUsed = 150;
    static constexpr const char* kIcingVoice = "LET'S MAKE SOME ICING .mp3";

    // These take their sizes from the layout tables, so a fruit or a cup added there gets its
    // place in the arrays too.
    template <class Kind>
    using ForEachTool = std::array<Kind, cupcake_layout::kTools.size()>;
    using ForEachFruit = std::array<Sprite*, cupcake_layout::kFruits.size()>;
    using ForEachGarnish = std::array<Sprite*, cupcake_layout::kGarnishHomes.size()>;
    using ForEachCup = std::array<Sprite*, cupcake_layout::kCups.size()>;

    // cupcake_phase.cpp: the touches, and what the steps share.
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    bool onBackKey() override { return leaveToRoom(kKitchen); }
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    // An item with actions is refused, be it pulsing or on its way back, so that a drag does not
    // fight a running move.
    bool canPick(const Sprite* item) const { return isOn(item, touchPoint) && !item->hasActions(); }
    void pickFromPanel(Sprite* item, std::size_t index);
    void endDrag();
    static Action bounce(float secondsEach);
    void pulseWhenIdle(float wait, float interval = 2);
    void randomEffect();
    void changePanel();
    void dismissPanel(float wait, float soundWait);
    void levelComplete();

    // play_area.cpp
    void buildPanel();
    void buildMixer();
    void buildPourPictures();
    void buildMixBar();
    void buildCones();
    void buildTray();

    // voices.cpp
    void sayAfter(float wait, std::string voice);
    void setAudio();
    void playAfter(float wait, std::string effect);
    void stopSfxAudio() { stopEffect(voiceId); }
    void appreaciation();
    void commonAppr();

    // ingredients.cpp
    void pickTool();
    void dragTool(std::size_t index);
    void pourTool(std::size_t index);
    void pourMilk();
    void pourFlour();
    void pourSugar();
    void flourReset() { flourParticles->restart(); }
    void pickFruit();
    void dragFruit(std::size_t index);
    void dropFruit(std::size_t index);
    void liftTowardsBowl(Sprite* item, std::size_t index);
    void putBack(Sprite* item, Vec2 home);

    // mixing.cpp
    void openMixer(float wait, float soundWait);
    void readyMixer();
    void pressSwitch();
    void switchMixer(bool on);
    void vibrateMixerEffect();
    // `letGo` is true if the finger was lifted, and false if it slid off the switch.
    void stopMixer(bool letGo);
    void mixtureComplete();

    // frosting.cpp
    void pointToCone(float wait);
    void liftBowl();
    void dragBowl();
    void putBowlBack();
    void fillCone();
    void bringTray();
    void frostCup();
    void squeezeCone(std::size_t cup);

    // garnishing.cpp
    void pickGarnish();
    void dragGarnish(std::size_t index);
    void putGarnishBack(std::size_t index);
    void garnishCup(std::size_t index, std::size_t cup);
    void shakeSpoon(std::size_t index, Vec2 over);
    void showCupMarkers();
    void hideCupMarkers();

    Step stepIndex = Step::Ingredients;
    std::optional<std::size_t> heldItem;  ///< Which of the step's tools, plates or garnishes is being carried.
    // isPlayStarted holds back new touches until play begins. The other two tell what a moved or
    // lifted finger acts on when heldItem is empty.
    bool isPlayStarted = false, isMixerOn = false, isBowlHeld = false;
    // frostCount is also the index of the next cup to frost, and is 3 when all are done.
    // chosenFruit is an index into kFruits and gives the cream its colour; its 0 at the start
    // means the first fruit, not "none".
    std::size_t pouredCount = 0, chosenFruit = 0, frostCount = 0, garnishCount = 0;
    int pickZOrder = 1000;
    std::string nextVoice;
    ForEachTool<bool> toolVoicePlayed{};
    std::array<bool, cupcake_layout::kCups.size()> isGarnished{};

    ParticleSetup* particleSetup;
    HintAnimation* hintAnimation;
    Sprite* background;  ///< Also runs the delayed sounds.
    Sprite* whiteFlash;

    Layer* toolPanel;
    ForEachTool<Sprite*> toolIcon{}, toolTick{};
    ForEachFruit fruitPlate{}, fruitIcon{};
    ForEachGarnish garnishJar{}, garnishSpoon{}, spoonItemTop{}, spoonItemMid{};

    Layer* mixerLayer;
    Sprite *mixerHead, *mixerBeater, *mixerSwitch, *mixerSwitchTop;
    // The first two together are the bowl in its place. While it is carried, liftBowl hides them
    // and shows bowlLoose instead.
    Sprite *bowl, *bowlFront, *bowlLoose;
    Sprite *milkCarton, *milkStream, *flourPacket, *sugarBottle, *bowlPlate, *bowlFruit;
    ParticleSystem* flourParticles;  ///< Serves as the falling sugar too.
    Sprite *mixBarBack, *mixBarStar;
    ProgressBar* mixBar;

    Sprite *creamCone, *creamConeOpen, *creamFlow, *tapHand;
    // Both are filled together, so the closed cone is already full when it replaces the open one.
    ProgressBar *coneFillBar, *openConeFillBar;
    Layer* trayLayer;
    ForEachCup cupCream{}, cupMarker{}, cupGarnish{};
};

}  // namespace pomvale
