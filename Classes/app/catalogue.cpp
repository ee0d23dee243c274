/*
 * Ties scene classes to the factories that build them, and hands those factories to the lower
 * levels, which can then open scenes without including their headers. One constant table holds the
 * rows, and each row's role decides where its factory goes. fillCatalogue copies them into the
 * shared catalogue that openScene, openRoom and openGame draw on. Until it has run, those find a
 * null or missing factory and do nothing.
 */
#include "app/catalogue.h"

#include "core/splash_activity.h"
#include "core/toolkit/language_selection.h"
#include "core/toolkit/starter_scenes.h"
#include "home/day_change.h"
#include "home/home_screen.h"
#include "home/level_overlay.h"
#include "minigames/cleaning/floor/clean_view.h"
#include "minigames/cleaning/pipes/plumping_view.h"
#include "minigames/cleaning/toilet/toilet_view.h"
#include "minigames/dressup/wardrobe/dressup_view.h"
#include "minigames/garden/plant_care/plant_care_view.h"
#include "minigames/garden/planting/garden_view.h"
#include "minigames/kitchen/cupcakes/cupcake_phase.h"
#include "minigames/kitchen/fridge/refrigerator_view.h"
#include "minigames/kitchen/grill/food_view.h"
#include "minigames/laundry/ironing/ironing_view.h"
#include "minigames/laundry/old_laundry/washing_view.h"
#include "minigames/laundry/washing_machine/washing_machine_view.h"
#include "minigames/puzzles/blocks/puzzle_view.h"
#include "minigames/puzzles/cards/playing_card_view.h"
#include "minigames/puzzles/music_box/music_box.h"
#include "minigames/puzzles/search/finding_stuff_view.h"
#include "minigames/puzzles/toys/toy_view.h"
#include "minigames/water/boat_race/swimming_race.h"
#include "minigames/water/fish_tank/aquarium_clean_view.h"
#include "minigames/water/fishing/fish_view.h"
#include "overlays/loading_screen.h"
#include "rooms/room1/bedroom.h"
#include "rooms/room2/living_room.h"
#include "rooms/room3/bathroom.h"
#include "rooms/room4/playroom.h"
#include "rooms/room5/kitchen.h"
#include "rooms/room6/garden.h"
#include "rooms/room7/laundry.h"

namespace pomvale {
namespace {

using enum SceneRow::Role;

// Takes both the type_info and the factory from one type, so a row can't name one class and build
// another. The defaults suit a scene without a number: fillCatalogue skips the role Other and
// never reads its 0.
template <class Content>
constexpr SceneRow row(SceneRow::Role role = Other, int number = 0) {
    return {typeid(Content), createScene<Content>, role, number};
}

// The number is the key by which a room or game is found, so it must be unique within its role.
// With a repeat, the later row would win in fillCatalogue.
const std::array kScenes{
    row<SplashActivity>(),
    row<LoadingScreen>(),
    row<ZIVUDUZOVERIZIV>(Home),
    row<ZelmoLevel>(),
    row<DayChange>(),

    row<MainView1>(Room, kBedroom),
    row<MainView2>(Room, kLivingRoom),
    row<MainView3>(Room, kBathroom),
    row<MainView4>(Room, kPlayroom),
    row<MainView5>(Room, kKitchen),
    row<MainView6>(Room, kGarden),
    row<MainView7>(Room, kLaundry),

    row<CleanView>(Game, kFloorGame),
    row<ToiletView>(Game, kToiletGame),
    row<AquariumCleanView>(Game, kFishTankGame),
    row<GardenView>(Game, kGardenGame),
    row<PlantCareView>(Game, kPlantCareGame),
    row<FishView>(Game, kFishingGame),
    row<CupCakePhase>(Game, kCupcakeGame),
    row<WashingMachineView>(Game, kWashingGame),
    row<IroningView>(Game, kIroningGame),
    row<SwimmingRace>(Game, kBoatRaceGame),
    row<FoodView>(Game, kGrillGame),
    row<Toyview>(Game, kToysGame),
    row<FindingStuffView>(Game, kSearchGame),
    row<MusicBox>(Game, kMusicBoxGame),
    row<PlumpingView>(Game, kPipesGame),
    row<PlayingCardView>(Game, kCardGame),
    row<PuzzleView>(Game, kBlocksGame),
    row<Dressup_View>(DressUp, kDressUpGame),
    row<RefrigeratorView>(Game, kFridgeGame),

    // No path through the game opens these.
    row<WashingView>(),
    row<LanguageSelection>(),
    row<SplashScreen>(),
    row<HelloWorld>(),
};

}  // namespace

// The span views the table itself, which lasts for the whole run, so a caller may keep it.
std::span<const SceneRow> allScenes() { return kScenes; }

void fillCatalogue() {
    for (const SceneRow& scene : kScenes) {
        switch (scene.role) {
            case Home: catalogue.home = scene.factory; break;
            case Room: catalogue.rooms[scene.number] = scene.factory; break;
            case Game: catalogue.games[scene.number] = scene.factory; break;
            // The dress-up has a slot of its own, so openGame(kDressUpGame) finds no entry for 18
            // and does nothing.
            case DressUp: catalogue.dressUp = scene.factory; break;
            case Other: break;
        }
    }
    // The loop passes ZelmoLevel by, as its role is Other. It is wired in two forms: here as a
    // full scene, and below as a bare layer to lay over a running one.
    catalogue.levelScene = createScene<ZelmoLevel>;
    catalogue.levelOverlay = []() -> Layer* { return create<ZelmoLevel>(); };
}

}  // namespace pomvale
