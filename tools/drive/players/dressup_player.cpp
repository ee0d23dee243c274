/*
 * Operates the dressing-up scene through its category buttons, thumbnails, dice and camera. Each
 * step ends with a fixed wait, so that the next can follow directly. play changes one item in
 * every category, and goes on to the photo steps only if there is a renderer.
 */
#include "drive/players/dressup_player.h"

#include "minigames/dressup/wardrobe/categories.h"

namespace pomvale::dressup_player {
namespace {

// Where a dragged item is let go.
constexpr Vec2 kGirl{245, 280};

}  // namespace

void waitForWardrobe(Driver& driver) {
    waitUntilAtRest(driver, driver.find("Dressup_MainPanel.png"));
    driver.wait(0.6f);
}

void pressCategory(Driver& driver, int category) {
    driver.tap(driver.find(fmt::format("Dressup_MainItem{}.png", category)));
    driver.wait(1.5f);
}

const Node& thumbnail(const Driver& driver, int category, int item) {
    return driver.find(wardrobe::category(category).thumbnail(item));
}

void tapItem(Driver& driver, int category, int item) {
    driver.tap(thumbnail(driver, category, item));
    driver.wait(0.5f);
}

void dragItemToGirl(Driver& driver, int category, int item) {
    driver.drag(Driver::centreOf(thumbnail(driver, category, item)), kGirl);
    driver.wait(0.5f);
}

void throwDice(Driver& driver) {
    driver.tap(driver.find("Dressup_Dies.png"));
    driver.wait(0.5f);
}

void takePhoto(Driver& driver) {
    driver.tap(driver.find("Camera.png"));
    driver.wait(0.8f);
}

void savePhoto(Driver& driver) {
    driver.tap(driver.find("Save.png"));
    driver.wait(0.3f);
}

void closePhoto(Driver& driver) {
    // The sub-panel's close button has the same picture, and is drawn before the frame's.
    driver.tap(*driver.findAll("Dressup_Close.png").back());
    driver.wait(0.3f);
}

void play(Driver& driver) {
    waitForWardrobe(driver);
    throwDice(driver);
    for (const int category : wardrobe::kCategoryNumbers) {
        pressCategory(driver, category);
        // Picks the item after the one worn, so that something really changes. The last one on
        // offer wraps round to 1, and a worn number of 0 also gives 1.
        const int another = wardrobe::category(category).worn() % wardrobe::kItemsOnOffer + 1;
        // Even categories are changed by a tap and odd ones by a drag, so a single run uses both
        // ways.
        if (category % 2 == 0) tapItem(driver, category, another);
        else dragItemToGirl(driver, category, another);
    }
    pressCategory(driver, wardrobe::kClipArt);
    driver.wait(3);

    // Without a renderer the run ends here, as the photo steps need a driver that draws.
    if (!graphics().renderer()) return;
    takePhoto(driver);
    savePhoto(driver);
    closePhoto(driver);
}

}  // namespace pomvale::dressup_player
