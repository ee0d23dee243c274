#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {
struct SkeletonData;
}

namespace pomvale {

/// The values of `whichLevel`.
enum GameId : int {
    kHomeScreen = 0,
    kFloorGame = 1,
    kToiletGame = 2,
    kFishTankGame = 3,
    kGardenGame = 4,
    kPlantCareGame = 5,
    kFishingGame = 6,
    kCupcakeGame = 7,
    kWashingGame = 8,
    kIroningGame = 9,
    kBoatRaceGame = 10,
    kGrillGame = 11,
    kToysGame = 12,
    kSearchGame = 13,
    kMusicBoxGame = 14,
    kPipesGame = 15,
    kCardGame = 16,
    kBlocksGame = 17,
    kDressUpGame = 18,
    kFridgeGame = 19,
    kInRoom = 50,
};

/// The values of `Current_View`.
enum RoomNumber : int { kBedroom = 1, kLivingRoom, kBathroom, kPlayroom, kKitchen, kGarden, kLaundry };

/// How a room is entered: the values of `FromLevelScreen`.
enum EntryMode : int { kThroughDoor = 0, kFromMenu = 1, kFromMiniGame = 2 };

constexpr int kRoomCount = 7;
constexpr int kEnglish = 13;

struct CachedSkeleton {
    std::string atlas;
    std::shared_ptr<const engine::SkeletonData> data;
};

/// All that scenes share in memory. It lasts for the run, and none of it is saved; store_keys.h has what is.
struct Globals {
    // The screen's class, settled at the launch. Every screen gets the compact layout.
    float GlobalSizeX = 0, GlobalSizeY = 0;
    engine::Size My_ScreenSize;
    bool isIphone5 = false;
    bool isIphone6 = false;  ///< One of the tall phones.
    int I5_Width = 0, I5_Height = 0, I5Height = 0;
    float BtnScaleY = 1, scaleY = 0;

    // Sound switches (1 is on), language and the banner.
    int music = 1, effects = 1;
    int LanguageID = kEnglish;
    std::map<std::string, std::vector<std::string>, std::less<>>
        towerPositions;  ///< Each text's line in each language.
    bool isLanguageByDevice = false, isMultiLanguagePopupOpen = false;
    float ScalePixels = 100;  ///< The percentage of the window's height that a banner leaves to the scene.
    bool IsScaleWithAnimation = false;

    // Where the player is, and is going.
    int whichLevel = kFloorGame;
    int Current_View = 0;  ///< The room; 0 is the home screen.
    int LastView = 0;      ///< The room just left through a door.
    int FromLevelScreen = kFromMenu;
    bool IsPhaseRedirect = false;  ///< The loading screen leads to the game `whichLevel`.
    bool IsSubLevelOPn = false;    ///< It leads to room 1 if no room is chosen.
    bool redirectHome = false;     ///< It leads to the home screen.
    int DirectViewIndex = 0;       ///< The chore behind the shortcut button that shows.
    bool isMainScreen = false, isLevelScreen = false;
    bool layer_scroll = false;  ///< Room 1 has played its slide-in.

    // The day plan. All of these count from 1.
    std::array<bool, 10> DirectViewOpen{};  ///< By chore.
    std::array<bool, 20> ViwCanOpen{};      ///< By request slot.
    std::array<bool, kRoomCount + 1> RoomHaveCharacter{};
    std::array<int, kRoomCount + 1> Character_Number{};   ///< A room's visitor: boy, witch, pumpkin or ghost.
    std::array<int, kRoomCount + 1> Random_Characters{};  ///< The order in which the visitors are seated.
    std::array<int, kRoomCount + 1> Random_Levels{};      ///< Which of its requests a room offers.

    // What covers the scene.
    bool isCommonPopup = false;  ///< A shared popup: mini-games ignore touches.
    bool IsHintPopUp = false;    ///< The start hint: mini-games ignore the back key.
    bool IsItemOpen = false;     ///< The star exchange.
    bool isLeveOpen = false;     ///< The level overlay or the star exchange: rooms ignore touches.
    bool isNewDayOPen = false;   ///< The level overlay's new-day dialog.
    bool isViewStart = false;    ///< A mini-game's one-shot start guard.

    // Results and stars.
    bool Winner = false;
    bool isWin = false;   ///< The room shows the `Globle_Star` of a win flying in. The result has paid them.
    int Globle_Star = 0;  ///< The stars of the last mini-game.
    int yourScore = 0, compScore = 0;
    float FyourScore = 0, FcompScore = 0;  ///< Race times in seconds; 0 for a boat that did not finish.
    int compCharacter = 2;                 ///< Who played for the computer, by the number of the portrait.
    int CountStar = 0;                     ///< Mirrors the stored balance.
    std::array<std::array<int, 5>, kRoomCount + 1>
        StorItemPrice{};         ///< By room and item, once the exchange has opened.
    int WhichPhaseLayeropn = 1;  ///< The star exchange's page.
    int CountLayer = 0;          ///< The same, counted from 0.
    int LevelSmallgirl = 0;      ///< The last tile chosen on the level overlay.
    bool IsPuzzleNumber = true;

    // The heroine's place while a mini-game is played, and her outfit (0 is nothing).
    float Globle_LayerX = 0, Globle_CharX = 0, Globle_CharY = 0, Globle_ScaleX = 0, Globle_ScaleY = 0;
    int Selected_Cap = 0, Selected_Glass = 0, Selected_Cloth = 0, Selected_ClipArt = 0;

    /// Parsed skeletons by slot number, from 1.
    std::array<CachedSkeleton, 200> mydata;
};

inline Globals globals;

}  // namespace pomvale
