#include "support/game.h"

#include <algorithm>

#include "core/store_keys.h"
#include "overlays/popup_content.h"

namespace pomvale {

Game::~Game() { EXPECT_THAT(files().missing(), IsEmpty()); }

void Game::begin(GameId id) {
    begun_ = id;
    const PopupContent& content = popupContent(id);
    if (content.chore != 0) planChore(content.chore);
    if (content.request != 0) planRequest(content.request);
    jumpToGame(*this, id);
}

int Game::balance() const { return store().getInt(keys::kStars); }

void Game::expectHeardInOrder(const std::vector<std::string>& expected) const {
    auto next = sounds().begin();
    for (const std::string& file : expected) {
        next = std::find(next, sounds().end(), file);
        ASSERT_NE(next, sounds().end()) << file << " is not in its place among " << testing::PrintToString(sounds());
        ++next;
    }
}

void Game::expectResult(std::string_view outcome, int stars) {
    ASSERT_EQ(result(), outcome);
    const int before = balance();
    wait(2);
    goHomeFromResult(*this);
    EXPECT_EQ(sceneName(), fmt::format("MainView{}", roomOfGame(begun_)));
    wait(3);
    EXPECT_EQ(balance(), before + stars);
    EXPECT_FALSE(globals.DirectViewOpen[popupContent(begun_).chore]);
    EXPECT_FALSE(globals.ViwCanOpen[popupContent(begun_).request]);
    EXPECT_THAT(loops(), IsEmpty());
}

void Game::expectBackLeadsTo(std::string_view scene) {
    back();
    wait(1.1f);
    EXPECT_EQ(sceneName(), scene);
}

}  // namespace pomvale

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) { *out << fmt::format("({}, {})", point.x, point.y); }

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

void PrintTo(const Rect& box, std::ostream* out) {
    *out << fmt::format("[{}, {}, {} x {}]", box.x, box.y, box.width, box.height);
}

}  // namespace engine
