/*
 * Opens the mixer where no sound device can be had, and checks that standard error gets a single
 * line about it.
 */
#include "desktop/sdl_mixer.h"
#include "support/game.h"

namespace pomvale {
namespace {

TEST(Sound, MissingIsSaidOnceWithoutVerbose) {
    // SDL has no driver of this name, so opening fails even on a machine with sound.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    setVerboseLog(false);
    testing::internal::CaptureStderr();
    const auto mixer = desktop::openMixer();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::StartsWith("warning: the game plays without sound: there is no sound device"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

}  // namespace
}  // namespace pomvale
