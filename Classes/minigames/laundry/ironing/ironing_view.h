#pragma once

#include "minigames/common/erasable_layer.h"
#include "minigames/common/mini_game.h"
#include "minigames/laundry/ironing/cloth_sets.h"

namespace pomvale {

/// The ironing game: three to five clothes come one by one, to be ironed flat and folded with swipes.
class IroningView : public MiniGame {
public:
    IroningView();

private:
    /// What the cloth in play is at. While it is `Waiting`, touches do nothing.
    enum class Phase { Waiting, IronReady, Ironing, Folding };

    struct Cloth {
        Garment garment;
        Sprite* crumpled;
        Sprite* folding;  ///< Lies flat under the wrinkles, is folded, and ends on the stack.
    };

    static constexpr Vec2 kIronRest{150, 289};
    static constexpr Vec2 kClothBurst{529, 395};

    // ironing_view.cpp: the scene, the coming of each cloth, and the end.
    void randmGen();
    void buildTools();
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void comeNextCloth();
    void carryClothIn(float pauseY);
    void ForVisit();
    void TouchOn();
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool onBackKey() override { return leaveToRoom(kLaundry); }
    void leveldone();
    void ViewComplete();
    const Cloth& cloth() const { return clothes[Cloth_Number - 1]; }

    // pressing.cpp
    void buildCheckPoints();
    void pickUpIron();
    void dragIron(const Touch& touch);
    void steamWhileOnCloth();
    void putIronDown();
    void finishIroning();
    void letGoOfIron(float secondsHome);
    void IronAgain();

    // folding.cpp
    void askForFirstFold();
    void Ironvalue();
    void swipe();
    void foldSide(const std::string& picture, std::string_view flap);
    void Forcount();
    void FoldAppr();
    void foldUpAndStack();
    void RandomVocal();

    std::vector<Cloth> clothes;
    std::size_t Cloth_Number = 1;  ///< Of the cloth in play, counted from 1.
    Phase phase = Phase::Waiting;
    int Fold_Step = 0;
    Vec2 touchStart;
    bool Drag_Started = false;
    bool isEncouraged = false;  ///< The cloth in play has had its voice.
    bool isSoundBusy = false;
    SoundId Sound_Id = 0;

    std::vector<Sprite*> Check_Point;      ///< Unseen hit boxes.
    std::vector<Sprite*> liveCheckPoints;  ///< Those that the iron has yet to touch.
    ErasableLayer* Wrinkle_Texture;
    ParticleSetup* Particle_Layer;
    ParticleSystem* Steam_Particle;
    HintAnimation* Swipe_Hint;
    Sprite* Iron_Background;
    Sprite* Ironing_Table;
    Sprite* Iron_Sprite;
    Sprite* Iron_Eraser;
    Sprite* Cloth_Hand;
    Sprite* Fold_Line1;  ///< Upright.
    Sprite* Fold_Line2;  ///< Across.
};

}  // namespace pomvale
