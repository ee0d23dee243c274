/*
 * Feeds scripts to the driver as text and checks what comes of them: the state as JSON, a recorded
 * wave file, or a DriveError. Every script goes through run(), which makes a new driver for it, so
 * a script has to open and store what it needs itself.
 */
#include "drive/script.h"

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/scratch_folder.h"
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
    // The blank line in the script has to be passed over, not refused.
    const auto state = nlohmann::json::parse(run("store StarIndex 4\nopen game 1\n\nplay\nstate\n"));
    EXPECT_EQ(state["scene"], "CleanView");
    EXPECT_EQ(state["result"], "won");
    EXPECT_EQ(state["store"]["StarIndex"], 4 + 3);  // The win is paid as it shows.
    EXPECT_THAT(state["sounds"], Contains("kids cheer.mp3"));
    // JSON objects are equal only as a whole, so a field more or less in a node's report fails
    // this.
    EXPECT_THAT(
        state["nodes"],
        Contains(nlohmann::json::parse(
            R"({"name": "CV_I_Pad.png", "box": [0, 0, 1024, 768], "visible": true, "opacity": 255, "tag": -1})")));
}

TEST(Script, TheSeedAloneDecidesTheRun) {
    const std::string script = "open game 1\nmonkey 60\nstate\n";
    EXPECT_EQ(run(script, 7), run(script, 7));
    // Without this, a seed that is ignored would pass the check above.
    EXPECT_NE(run(script, 7), run(script, 8));
}

TEST(Script, RecordsWhatIsPlayedAsAWaveFile) {
    const ScratchFolder folder;
    const std::string file = folder.path() / "home.wav";
    // Four seconds are played but only the middle two recorded, which the data size below tells
    // apart.
    run("open home\nwait 1\nrecord " + file + "\nwait 2\nrecord off\nwait 1\n");
    std::ifstream wave(file, std::ios::binary);
    std::string header(44, '\0');
    wave.read(header.data(), 44);
    // Copies the bytes to the low end of a zeroed value, which suits the little-endian numbers of
    // a wave file on a little-endian machine. The bytes 22 56 00 00, in hex, give 0x5622, which is
    // 22050. At most 4 bytes fit.
    const auto number = [&](std::size_t at, std::size_t bytes) {
        std::uint32_t value = 0;
        std::memcpy(&value, header.data() + at, bytes);
        return value;
    };
    // Bytes 4 to 7 hold a size and are left out of the comparison.
    EXPECT_EQ(header.substr(0, 4) + header.substr(8, 8), "RIFFWAVEfmt ");
    EXPECT_EQ(number(22, 2), 1u) << "one channel";
    EXPECT_EQ(number(24, 4), 22050u);
    EXPECT_EQ(number(34, 2), 16u) << "bits a sample";
    EXPECT_EQ(number(40, 4), 2u * 2 * 22050) << "two seconds";

    std::vector<std::int16_t> samples(2 * 22050);
    wave.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    EXPECT_GT(std::ranges::max(samples), 1000) << "the home screen's music and voice";
}

TEST(Script, RefusesWhatItCannotDo) {
    // Each line runs alone on its own driver, so "play" comes with no game opened before it.
    for (const char* line : {"dance", "tap 1", "wait -1", "wait 1 2", "open room 8", "open Nowhere", "request 13",
                             "play", "shot x.png", "record"}) {
        EXPECT_THROW(run(line), DriveError) << line;
    }
}

}  // namespace
}  // namespace pomvale
