#include "drive/script.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/game.h"

namespace pomvale {
namespace {

std::string run(const std::string& script, std::uint32_t seed = 1) {
    Driver driver({.seed = seed});
    std::istringstream in(script);
    std::ostringstream out;
    runScript(driver, seed, in, out);
    return out.str();
}

TEST(Script, ReportsTheStateAsOneLineOfJson) {
    const auto state = nlohmann::json::parse(run("store StarIndex 4\nopen game 1\n\nplay\nstate\n"));
    EXPECT_EQ(state["scene"], "CleanView");
    EXPECT_EQ(state["result"], "won");
    EXPECT_EQ(state["store"]["StarIndex"], 4 + 3);  // The win is paid as it shows.
    EXPECT_THAT(state["sounds"], Contains("kids cheer.mp3"));
    EXPECT_THAT(
        state["nodes"],
        Contains(nlohmann::json::parse(
            R"({"name": "CV_I_Pad.png", "box": [0, 0, 1024, 768], "visible": true, "opacity": 255, "tag": -1})")));
}

TEST(Script, TheSeedAloneDecidesTheRun) {
    const std::string script = "open game 1\nmonkey 60\nstate\n";
    EXPECT_EQ(run(script, 7), run(script, 7));
    EXPECT_NE(run(script, 7), run(script, 8));
}

TEST(Script, RefusesWhatItCannotDo) {
    for (const char* line :
         {"dance", "tap 1", "wait -1", "wait 1 2", "open room 8", "open Nowhere", "request 13", "play", "shot x.png"}) {
        EXPECT_THROW(run(line), DriveError) << line;
    }
}

}  // namespace
}  // namespace pomvale
