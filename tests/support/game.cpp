/*
 * Steps and checks with which a test opens a game and judges how it ends. begin() remembers the
 * game and the balance from before it, and expectResult() measures the room, the stars and the day
 * plan against them, so begin() has to come first. The other helpers read what a run leaves
 * behind: portraits in the node tree, sounds in their order, pixels in screenshots and text in
 * files.
 */
#include "support/game.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "core/store_keys.h"
#include "overlays/hint_congratulations.h"
#include "overlays/popup_content.h"

namespace pomvale {

Game::~Game() { EXPECT_THAT(files().missing(), IsEmpty()); }

void Game::begin(GameId id) {
    begun_ = id;
    balanceAtBegin_ = balance();
    // A chore or request of 0 means that the game has none, and nothing is planned for it.
    const PopupContent& content = popupContent(id);
    if (content.chore != 0) planChore(content.chore);
    if (content.request != 0) planRequest(content.request);
    jumpToGame(*this, id);
}

void Game::beginPlay(GameId id) {
    begin(id);
    closeHint(*this);
}

void Game::pester(Vec2 point, float seconds) {
    // The end is fixed before the first tap, and only the taps move the clock towards it. With 0
    // seconds nothing is tapped.
    for (const float end = now() + seconds; now() < end;) tap(point);
}

void Game::pester(const Node& node, float seconds) {
    for (const float end = now() + seconds; now() < end;) tap(node);
}

bool Game::picksSomething(Vec2 point, std::string_view sound) {
    forgetSounds();
    tap(point);
    return timesHeard(sound) > 0;
}

int Game::balance() const { return store().getInt(keys::kStars); }

std::vector<std::string> Game::resultPortraits() const {
    // Climbs from the node itself towards the root; running out of parents means that it lies
    // outside the result.
    const auto isOnResult = [](const Node* node) {
        while (node && node->tag() != Hint_Congratulations::kResultTag) node = node->parent();
        return node != nullptr;
    };
    constexpr std::string_view kPrefix = "Congratulation_Char";  // Then a number; the frames are CharacterBack.
    std::vector<const Node*> portraits = findByPrefix(kPrefix);
    // The prefix also finds the frames: in "Congratulation_CharacterBack" an "a" follows it, no
    // digit, so that one is dropped.
    std::erase_if(portraits, [&](const Node* portrait) {
        return !std::isdigit(portrait->name()[kPrefix.size()]) || !isSeen(*portrait) || !isOnResult(portrait);
    });
    std::ranges::sort(portraits, {}, [](const Node* portrait) { return portrait->windowBox().x; });
    std::vector<std::string> names;
    for (const Node* portrait : portraits) names.push_back(portrait->name());
    return names;
}

void Game::expectHeardInOrder(const std::vector<std::string>& expected) const {
    auto next = sounds().begin();
    for (const std::string& file : expected) {
        // Each search starts just after the last match, so a file that is expected twice must be
        // heard twice.
        next = std::find(next, sounds().end(), file);
        ASSERT_NE(next, sounds().end()) << file << " is not in its place among " << testing::PrintToString(sounds());
        ++next;
    }
}

void Game::expectResult(std::string_view outcome, int stars) {
    // A wrong outcome ends this method but not the test that called it.
    ASSERT_EQ(result(), outcome);
    wait(2);
    goHomeFromResult(*this);
    EXPECT_EQ(sceneName(), fmt::format("MainView{}", roomOfGame(begun_)));
    wait(3);
    EXPECT_EQ(balance(), balanceAtBegin_ + stars);
    EXPECT_FALSE(globals.DirectViewOpen[popupContent(begun_).chore]);
    EXPECT_FALSE(globals.ViwCanOpen[popupContent(begun_).request]);
    EXPECT_THAT(loops(), IsEmpty());
}

void Game::expectBackLeadsTo(std::string_view scene) {
    back();
    wait(1.1f);
    EXPECT_EQ(sceneName(), scene);
}

std::string textOf(const std::filesystem::path& file) {
    std::ostringstream content;
    // A file that can't be opened gives an empty text, as an empty file does.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

Color pixelAt(const Image& picture, Vec2 point) {
    // Rows of the picture count from the top, so window height 0 is the last row. Fractions of a
    // point are cut off.
    return picture.at(int(point.x), int(kWindow.height) - 1 - int(point.y));
}

int changedInRow(const Image& before, const Image& after, int y, int left, int right) {
    int changed = 0;
    for (int x = left; x < right; ++x) {
        const Vec2 point{float(x), float(y)};
        changed += pixelAt(before, point) != pixelAt(after, point);
    }
    return changed;
}

}  // namespace pomvale

namespace engine {

// GoogleTest finds PrintTo through the namespace of the printed type, so these stand outside
// pomvale.
void PrintTo(Vec2 point, std::ostream* out) { *out << fmt::format("({}, {})", point.x, point.y); }

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

void PrintTo(const Rect& box, std::ostream* out) {
    *out << fmt::format("[{}, {}, {} x {}]", box.x, box.y, box.width, box.height);
}

}  // namespace engine
