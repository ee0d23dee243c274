// Playing finds what is missing on the paths that are played. These tests read the game's sources, and so also cover
// the rare voice, and the file that is baked for nothing.

#include <fnmatch.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "desktop/folders.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, since the streams set a flag rather than
// throw.
std::string contentOf(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return std::move(content).str();
}

/// What stands between `open` and `close`, wherever they occur in `text`.
void collectBetween(const std::string& text, std::string_view open, std::string_view close, NameSet& found) {
    for (auto start = text.find(open); start != text.npos;) {
        start += open.size();
        const auto end = text.find(close, start);
        if (end == text.npos) return;
        found.insert(text.substr(start, end - start));
        // The search goes on behind the closing mark. Where both marks are a quote, that mark
        // would otherwise open the next find: "a", "b" must give a and b, not the comma between
        // them.
        start = text.find(open, end + close.size());
    }
}

// Gathers, anew for each test, the names that the sources quote, the files in the asset folder and
// the strings inside particle files, which the two tests then compare in both directions.
struct Assets : testing::Test {
    Assets() {
        NameSet quoted;
        for (const auto& file : fs::recursive_directory_iterator(POMVALE_GAME_SOURCES)) {
            std::ifstream source(file.path());
            for (std::string line; file.is_regular_file() && std::getline(source, line);) {
                // Quotes in a comment do not count. Without a comment, find gives npos and substr
                // keeps the whole line.
                collectBetween(line.substr(0, line.find("//")), "\"", "\"", quoted);
            }
        }
        const std::regex field(R"(\{[^}]*\})");
        // A format field becomes a wildcard: "star_{}.png" is kept as "star_*.png", which matches
        // star_3.png.
        for (const std::string& text : quoted) patterns.insert(std::regex_replace(text, field, "*"));

        const fs::path folder = desktop::findAssetFolder({}, "pomvale");
        for (const auto& file : fs::recursive_directory_iterator(folder)) {
            if (file.is_regular_file()) baked.insert(file.path().lexically_relative(folder));
            if (file.path().extension() == ".plist")
                collectBetween(contentOf(file), "<string>", "</string>", usedByParticles);
        }
    }

    static bool matches(const std::string& pattern, const std::string& name) {
        // Without FNM_PATHNAME a star also matches slashes, so a pattern can reach into
        // subfolders.
        return fnmatch(pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0;
    }

    /// A pattern such as "*.png" says nothing about any one file.
    bool isNamed(const std::string& name) const {
        return std::ranges::any_of(patterns, [&](const std::string& pattern) {
            const std::string stem = pattern.substr(0, pattern.rfind('.'));
            return std::ranges::count_if(stem, isalpha) > 1 && matches(pattern, name);
        });
    }

    NameSet patterns, baked, usedByParticles;
};

TEST_F(Assets, EveryFileThatTheGameNamesIsBaked) {
    const std::regex fileName(R"(.+\.(png|mp3|plist|json|atlas|ttf))");
    for (const std::string& pattern : patterns) {
        if (!std::regex_match(pattern, fileName) || pattern == "Image_Save.png") continue;
        EXPECT_TRUE(std::ranges::any_of(baked, std::bind_front(matches, pattern))) << pattern;
    }
}

TEST_F(Assets, EveryBakedFileIsNamedByTheGame) {
    const std::regex skeletonSuffix(R"(\.(json|atlas|atlas\.png)$)");
    for (const std::string& file : baked) {
        // cat.json, cat.atlas and cat.atlas.png all come down to cat, so naming cat or cat.json
        // accounts for the three of them. A file without such an ending stays unchanged, and is
        // then no skeleton.
        const std::string skeleton = std::regex_replace(file, skeletonSuffix, "");
        const bool isNamedSkeleton = skeleton != file && (isNamed(skeleton) || isNamed(skeleton + ".json"));
        EXPECT_TRUE(isNamed(file) || isNamedSkeleton || usedByParticles.contains(file)) << file;
    }
}

}  // namespace
}  // namespace pomvale
