#include "drive/scene_tour.h"

#include "drive/players.h"
#include "drive/players/house_player.h"

namespace pomvale {

void tourScene(Driver& driver, const SceneRow& scene) {
    if (hasPlayer(driver.sceneName())) {
        play(driver);
        return driver.wait(3);
    }
    for (int frame = 0; frame < 15 * kFramesPerSecond && !director().isChangingScene(); ++frame) driver.step();
    if (scene.role != SceneRow::Role::Room) return;
    driver.down(Driver::centreOf(house_player::heroine(driver)));
    for (const float edge : {950.0f, 70.0f}) {
        driver.slide({edge, 250}, 2);
        driver.slide({edge, 200}, 4);
    }
    driver.up();
}

}  // namespace pomvale
