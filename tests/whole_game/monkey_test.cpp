#include "drive/monkey.h"

#include "app/catalogue.h"
#include "core/store_keys.h"
#include "support/game.h"

namespace pomvale {
namespace {

constexpr float kRompSeconds = 90;

/// A short round by default; the environment can ask for a long one.
int rounds() {
    const char* asked = std::getenv("POMVALE_MONKEY_ROUNDS");
    return asked ? std::atoi(asked) : 4;
}

/// Sees on every frame that the balance rises only by the stars of a win as it shows, or by the trash chore.
void watchBalance(Game& game) {
    game.afterStep = [&game, balance = game.balance(), wasWon = false, trashWasOpen = false]() mutable {
        const int rise = game.balance() - balance;
        balance += rise;
        const bool isWon = globals.isWin && game.result() == "won";
        const bool isWinPaid = isWon && !wasWon && rise == globals.Globle_Star;
        const bool isTrashPaid = rise == 1 && trashWasOpen && game.sceneName() == "MainView5";
        if (balance < 0 || (rise > 0 && !isWinPaid && !isTrashPaid)) {
            throw DriveError(fmt::format("the balance changed by {} to {} in {}", rise, balance, game.sceneName()));
        }
        wasWon = isWon;
        trashWasOpen = globals.DirectViewOpen[7];
    };
}

/// As a grown-up would: the back key, and where that does nothing, a button that shows.
void findTheWayHome(Game& game) {
    const auto isHome = [&] { return game.sceneName() == "ZIVUDUZOVERIZIV"; };
    for (int tries = 0; tries < 30 && !isHome(); ++tries) {
        game.back();
        game.wait(2.5f);
        if (isHome() || game.sceneName().starts_with("MainView")) continue;
        for (const char* button : {"play_portrait.png", "back.png"}) {
            if (game.shows(button)) game.tap(game.find(button));
        }
        game.wait(1.5f);
    }
    ASSERT_TRUE(isHome()) << "trapped in " << game.sceneName();
    game.waitUntil("the home screen to take input", [] { return input().isEnabled(); });
}

/// No path through the game opens these, and they have no way out.
bool isDeadEnd(const std::string& scene) {
    return scene == "WashingView" || scene == "SplashScreen" || scene == "HelloWorld" || scene == "LanguageSelection" ||
           scene == "ZelmoLevel";
}

class SmallChild : public testing::TestWithParam<std::string> {};

TEST_P(SmallChild, CannotBreakTheGameOrGetTrapped) {
    for (int round = 1; round <= rounds() && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        Game game({.seed = std::uint32_t(round)});
        store().save(keys::kStars, round % 3 * 20);
        jumpToScene(game, "ZIVUDUZOVERIZIV");
        jumpToScene(game, GetParam());
        watchBalance(game);

        Monkey child(game, std::uint32_t(round));
        if (round % 2 == 0) child.stayPut();
        child.romp(kRompSeconds);
        if (!isDeadEnd(GetParam())) findTheWayHome(game);
    }
}

INSTANTIATE_TEST_SUITE_P(In, SmallChild, testing::ValuesIn(sceneNames()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace pomvale
