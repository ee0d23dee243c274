#pragma once

#include "core/skeleton_animation.h"
#include "engine/menu.h"
#include "minigames/common/mini_game.h"
#include "minigames/dressup/wardrobe/categories.h"

namespace pomvale {

/// The dress-up: choose the heroine's outfit from a wardrobe or with a dice, and take her photo. It has no start hint
/// and no result. The outfit is stored whenever it changes, and on leaving.
class Dressup_View : public MiniGame {
public:
    Dressup_View();

private:
    /// An item in the wardrobe. The pale ghost keeps its place, and its tick, while the thumbnail is dragged.
    struct Place {
        Sprite* thumbnail;
        Sprite* ghost;
        Sprite* tick;
    };

    /// What the scene holds for one category.
    struct Shelf {
        Layer* layer;
        MenuItem* categoryButton;
        Sprite* categoryIcon;
        std::vector<Place> places;
        bool wasPrompted = false;
        bool isUsed = false;  ///< An item has been put on by hand in this visit.

        const Place& place(int item) const { return places.at(item - 1); }
        bool isIn() const { return layer->x() == 0; }
    };

    Shelf& shelf(int category) { return shelves.at(category - 1); }

    // dressup_view.cpp: the scene, and leaving it.
    void buildStage();
    void buildGirl();
    void startPlay() override { Start_Vocal(); }
    void pressBack();
    void Replace_Level();
    bool onBackKey() override;

    // panels.cpp
    void buildSubPanel();
    MenuItem* addCloseButton(Node* parent, Vec2 position, int z, void (Dressup_View::*onPress)());
    void buildShelf(int category);
    void buildMainPanel();
    void View_Start();
    void MainPanel_Thumb(int category);
    void Panel_Close();
    bool isShelfOpen();
    void openCategory(int category);
    void closeCategory();
    void selectCategory(int category);
    void SubPanel_In();
    void SubPanel_Out();
    void Sub_UpDown1();

    // dressing.cpp
    void HideSlots(int category);
    void ShowSlots(int category);
    void Hide_Slots();
    void Maintain_Dress();
    void showWornItem(int category);
    void chooseItem(int item);
    void takeOff();
    void Slot_Change();
    void sparkleOnNewItem();
    void drawRandomOutfit();
    void Done_Action();

    // girl.cpp: how she moves and what she says.
    void keepIdling();
    void Random_animation();
    void rejoice();
    void Happy_Animation();
    void reset_happy() { isHappyPlaying = false; }
    void Start_Vocal();
    void prompt(const wardrobe::Voice& voice);
    void Appricaition();
    void Idel_Sound_Call();
    void Idel_Sound();
    SoundId speak(const wardrobe::Voice& voice);
    void Vocal_Reset() { isVocalPlaying = false; }

    // touches.cpp
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    void pressDice();
    void releaseDice();
    void pickUpThumbnail();
    void releaseThumbnail();
    void lockTaps(float seconds);
    void Tap_Reset() { isTapLocked = false; }

    // photo.cpp
    void buildPhotoFrame();
    void pressCamera();
    void show_Photo();
    void Hide_all(bool show);
    void pressSave();
    void Save_Action();
    void Frame_Closed();
    void Close_Action();

    bool isTapLocked = true;
    bool isVocalPlaying = false, isHappyPlaying = false;
    bool isPhotoOpen = false;  ///< From the camera's press on, which is before the frame shows.
    bool isBackPressed = false, isDicePressed = false;
    bool hasCelebrated = false;
    int selectedCategory = wardrobe::kNoCategory;
    SoundId promptSoundId = 0;

    Sprite* draggedThumb = nullptr;  ///< Null while none is held. Its tag is its item.
    bool isDraggedFar = false;       ///< The touch is no longer a tap.
    bool hasWobbledOff = false;      ///< The touch is a tap only if the thumbnail is still on its place.

    Layer* stageLayer;  ///< All that slides aside for an open category.
    ParticleSetup* particleLayer;
    ParticleSystem* particle_EventComplete;
    SkeletonAnimation* girlSkeleton;
    Sprite* diceButton;
    Sprite* backButton;
    Sprite* cameraButton;

    std::array<Shelf, wardrobe::kCategoryNumbers.size()> shelves{};
    Sprite* mainPanel;
    Menu* categoryMenu;
    Sprite* subPanel;
    MenuItem* subPanelCloseItem;

    Sprite* photoShade;
    Sprite* photoFrame;
    Sprite* photoSprite = nullptr;
    Sprite* photoSaveButton;
    MenuItem* photoCloseItem;
};

}  // namespace pomvale
