/*
 * Changes from the running scene to another, found by number or given as a factory.
 */
#include "core/catalogue.h"

#include "core/game_layer.h"
#include "core/transition_round_fade.h"

namespace pomvale {
namespace {

SceneFactory lookUp(const std::map<int, SceneFactory>& factories, int number) {
    const auto entry = factories.find(number);
    return entry == factories.end() ? nullptr : entry->second;
}

}  // namespace

// A scene must be running already. The guard comes first, so a refused call neither tells layers
// that they are being left nor builds a scene. Only the scene's direct children are told.
void openScene(SceneFactory factory, float ringSeconds) {
    if (!factory || director().isChangingScene()) return;
    for (const auto& child : director().scene()->children()) {
        if (auto* layer = dynamic_cast<GameLayer*>(child.get())) layer->onLeaving();
    }
    if (ringSeconds == kAtOnce) director().replaceScene(factory());
    else director().replaceScene(create<TransitionRoundFade>(ringSeconds, factory()));
}

void openRoom(int room, float ringSeconds) { openScene(lookUp(catalogue.rooms, room), ringSeconds); }

void openGame(int gameId, float ringSeconds) { openScene(lookUp(catalogue.games, gameId), ringSeconds); }

void returnToRoom() {
    // Set before the room is built, because its constructor reads how it was entered.
    globals.FromLevelScreen = kFromMiniGame;
    openRoom(globals.Current_View, kShortRing);
}

}  // namespace pomvale
