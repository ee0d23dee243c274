/*
 * Looks scenes up in the catalogue by the class name of their layer, and gives the running scene a
 * short visit. A scene with a player is played; the rest are watched, and rooms are then walked
 * through.
 */
#include "drive/scene_tour.h"

#include <algorithm>

#include "drive/players.h"
#include "drive/players/house_player.h"

namespace pomvale {

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const SceneRow& scene : allScenes()) names.push_back(className(scene.layer));
    return names;
}

const SceneRow& sceneRow(std::string_view name) {
    const auto row =
        std::ranges::find_if(allScenes(), [&](const SceneRow& scene) { return className(scene.layer) == name; });
    if (row == allScenes().end()) throw DriveError(fmt::format("there is no scene {}", name));
    return *row;
}

void tourScene(Driver& driver, const SceneRow& scene) {
    if (hasPlayer(driver.sceneName())) {
        play(driver);
        return driver.wait(3);
    }
    // Watches for 15 seconds at most. Rooms get this wait too, before the walk.
    for (int frame = 0; frame < 15 * kFramesPerSecond && !director().isChangingScene(); ++frame) driver.step();
    if (scene.role != SceneRow::Role::Room) return;
    driver.down(Driver::centreOf(house_player::heroine(driver)));
    // The finger stays down throughout: 2 seconds to reach each edge, then 4 more near it while
    // she walks.
    for (const float edge : {950.0f, 70.0f}) {
        driver.slide({edge, 250}, 2);
        driver.slide({edge, 200}, 4);
    }
    driver.up();
}

}  // namespace pomvale
