/*
 * Plays the memory game by looking at which faces are still hidden, whose order puts the two of a
 * pair side by side. Turning the first and second hidden face finds a pair, and turning the first
 * and third misses.
 */
#include "drive/players/cards_player.h"

namespace pomvale::cards_player {
namespace {

bool isChildsTurn(const Driver& driver) {
    const auto litBoards = driver.findAll("Tv_CharBack2.png");
    return !litBoards.empty() && litBoards.front()->x() > kWindowCentre.x && input().isEnabled();
}

/// Turns the first hidden card, and then another of them.
void turnTwo(Driver& driver, std::size_t second) {
    waitForTurn(driver);
    const auto faces = hiddenFaces(driver);
    // A miss needs three hidden faces. With two left, index 2 does not exist and nothing is
    // tapped.
    if (faces.size() <= second) return;
    // Both cards come from one list made before the first tap, as turning a card would shift the
    // indices.
    for (const Node* face : {faces.front(), faces[second]}) {
        driver.tap(face->position());
        driver.wait(0.3f);
    }
}

}  // namespace

std::vector<const Node*> hiddenFaces(const Driver& driver) {
    std::vector<const Node*> faces;
    for (const auto& node : driver.layer().children()) {
        if (node->name().starts_with("Card_") && node->scaleX() == 0) faces.push_back(node.get());
    }
    return faces;
}

void waitForTurn(Driver& driver) {
    driver.waitUntil(
        "the child's turn", [&] { return isChildsTurn(driver) || driver.hasResult(); }, 60);
}

void findPair(Driver& driver) { turnTwo(driver, 1); }

void miss(Driver& driver) { turnTwo(driver, 2); }

void playFor(Driver& driver, int pairs) {
    closeHint(driver);
    for (int found = 0; found < pairs; ++found) findPair(driver);
    for (int turns = 0; !driver.hasResult(); ++turns) {
        if (turns > 200) throw DriveError("the cards never run out");
        miss(driver);
    }
}

}  // namespace pomvale::cards_player
