#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "drive/players.h"
#include "drive/scene_tour.h"
#include "drive/shortcuts.h"

namespace pomvale {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A run of the game that fails its test if it asks for an asset or animation that is missing.
class Game : public Driver {
public:
    using Driver::Driver;
    ~Game() override;

    /// Opens a game's chore or request in the day plan, and then the game, as from its room.
    void begin(GameId id);
    /// The same, and closes the start hint.
    void beginPlay(GameId id);
    int balance() const;

    // These tap on every other frame, as an impatient child would. A node is followed as it moves.
    void pester(Vec2 point, float seconds);
    void pester(const Node& node, float seconds);
    /// Taps, and tells whether the game answers with `sound`. Earlier sounds are forgotten.
    bool picksSomething(Vec2 point, std::string_view sound = kPickSound);

    /// The portraits that the result shows, from left to right.
    std::vector<std::string> resultPortraits() const;

    /// Checks that these were heard in this order; other sounds may come between.
    void expectHeardInOrder(const std::vector<std::string>& files) const;

    /// With the result of the game that begin() opened showing: checks its outcome, goes home, and checks that the room
    /// is the game's own, the stars are paid once, the chore or request is closed and no sound of the game loops on.
    void expectWin(int stars = 3) { expectResult("won", stars); }
    void expectLoss() { expectResult("lost", 0); }

    /// Presses the back key, and checks where that leads.
    void expectBackLeadsTo(std::string_view scene);

private:
    void expectResult(std::string_view outcome, int stars);

    GameId begun_ = kHomeScreen;
    int balanceAtBegin_ = 0;
};

/// A picture's pixel at a window point, which counts from the bottom left.
Color pixelAt(const Image& picture, Vec2 point);
/// How many pixels differ between two screenshots at the height `y`, from `left` to just short of `right`.
int changedInRow(const Image& before, const Image& after, int y, int left, int right);
/// A file's whole content, as it is.
std::string textOf(const std::filesystem::path& file);

}  // namespace pomvale

namespace engine {
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
void PrintTo(const Rect& box, std::ostream* out);
}  // namespace engine
