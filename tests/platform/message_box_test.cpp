#include "desktop/box/message_box.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <pango/pango.h>
#include <seccomp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>

#include "desktop/box/box_words.h"
#include "desktop/window_fit.h"
#include "support/child.h"
#include "support/stage.h"

namespace pomvale {
namespace {

using Surface = desktop::Owned<SDL_Surface, SDL_FreeSurface>;
using Renderer = desktop::Owned<SDL_Renderer, SDL_DestroyRenderer>;

SDL_Event mouse(Uint32 type, SDL_Point at) {
    SDL_Event event{.type = type};
    if (type == SDL_MOUSEMOTION) event.motion.x = at.x, event.motion.y = at.y;
    else event.button.button = SDL_BUTTON_LEFT, event.button.x = at.x, event.button.y = at.y;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{.type = type};
    event.key.keysym.sym = code;
    return event;
}

SDL_Color pixelAt(SDL_Surface* page, SDL_Point at) {
    SDL_Color colour{};
    const auto* row = static_cast<const Uint8*>(page->pixels) + at.y * page->pitch;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[at.x], page->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

/// A box drawn as the game draws it, over a page of the game's size or another.
struct DrawnBox {
    explicit DrawnBox(SDL_Point size = {1024, 768},
                      std::string text = "The picture could not be saved in /home/sam/Pictures: Permission denied.")
        : page(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32)),
          box("Pomvale", std::move(text)) {
        draw();
    }

    void draw() {
        box.drawOverGame(renderer.get(), {1024, 768});
        SDL_RenderPresent(renderer.get());
    }

    Surface page;
    Renderer renderer{SDL_CreateSoftwareRenderer(page.get())};
    desktop::MessageBox box;
};

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A click closes the box only where it begins and ends on OK, and a key only where it went down while the box showed:
// the Escape that was let go after the box came is the end of a stroke that the game had begun.
TEST(MessageBox, ClosesOnAClickOnItsOkAndOnAKeyStrokedWhileItShows) {
    struct Case {
        const char* what;
        std::vector<std::pair<Uint32, int>> events;  ///< Mouse events at 0: OK, 1: the box beside it, 2: the game
        std::size_t closesAt;                        ///< One past the last where it stays
    };
    constexpr Uint32 kDown = SDL_MOUSEBUTTONDOWN, kUp = SDL_MOUSEBUTTONUP, kMove = SDL_MOUSEMOTION;
    constexpr std::size_t kStays = 99;
    for (const auto& [what, events, closesAt] : {
             Case{"a click on OK", {{kDown, 0}, {kUp, 0}}, 1},
             Case{"a click beside OK, and on the game", {{kDown, 1}, {kUp, 1}, {kDown, 2}, {kUp, 2}}, kStays},
             Case{"a press on OK let go beside it", {{kDown, 0}, {kMove, 1}, {kUp, 1}}, kStays},
             Case{"a press on OK that leaves it and comes back", {{kDown, 0}, {kMove, 2}, {kMove, 0}, {kUp, 0}}, 3},
             Case{"a press on the game let go on OK", {{kDown, 2}, {kMove, 0}, {kUp, 0}}, kStays},
             Case{"Return", {{SDL_KEYDOWN, SDLK_RETURN}, {SDL_KEYUP, SDLK_RETURN}}, 1},
             Case{"Enter", {{SDL_KEYDOWN, SDLK_KP_ENTER}, {SDL_KEYUP, SDLK_KP_ENTER}}, 1},
             Case{"Escape", {{SDL_KEYDOWN, SDLK_ESCAPE}, {SDL_KEYUP, SDLK_ESCAPE}}, 1},
             Case{"an Escape that went down before the box", {{SDL_KEYUP, SDLK_ESCAPE}}, kStays},
             Case{"a space", {{SDL_KEYDOWN, SDLK_SPACE}, {SDL_KEYUP, SDLK_SPACE}}, kStays},
         }) {
        DrawnBox drawn;
        const SDL_Rect ok = drawn.box.layout().button, panel = drawn.box.layout().panel;
        const SDL_Point places[]{{ok.x + ok.w / 2, ok.y + ok.h / 2}, {panel.x + 10, panel.y + 10}, {5, 5}};
        std::size_t closed = kStays;
        for (std::size_t i = 0; i < events.size() && closed == kStays; ++i) {
            const auto [type, detail] = events[i];
            const bool isKey = type == SDL_KEYDOWN || type == SDL_KEYUP;
            if (drawn.box.take(isKey ? key(type, detail) : mouse(type, places[detail]))) closed = i;
        }
        EXPECT_EQ(closed, closesAt) << what;
    }
}

TEST(MessageBox, ShowsItsWordsOnPaperOverAVeiledGameWithItsOkPressedWhileHeld) {
    DrawnBox drawn;
    const desktop::BoxLayout& layout = drawn.box.layout();
    // The box lies in the middle, with its text and OK within it.
    EXPECT_NEAR(layout.panel.x + layout.panel.w / 2, 512, 1);
    EXPECT_NEAR(layout.panel.y + layout.panel.h / 2, 384, 1);
    for (const SDL_Rect& part : {layout.heading, layout.text, layout.button}) {
        EXPECT_TRUE(SDL_HasIntersection(&part, &layout.panel) && part.x >= layout.panel.x &&
                    part.x + part.w <= layout.panel.x + layout.panel.w &&
                    part.y + part.h <= layout.panel.y + layout.panel.h);
    }
    const auto count = [&](const SDL_Rect& area, auto&& isWanted) {
        int found = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) found += isWanted(pixelAt(drawn.page.get(), {x, y}));
        return found;
    };
    const auto isInk = [](SDL_Color colour) { return colour.r < 120 && colour.g < 90; };
    EXPECT_GT(count(layout.text, isInk), layout.text.w * layout.text.h / 50)
        << "the text is not written: " << count(layout.text, isInk) << " of " << layout.text.w * layout.text.h;
    const SDL_Point buttonEdge{layout.button.x + 8, layout.button.y + layout.button.h / 2};
    const SDL_Color unpressed = pixelAt(drawn.page.get(), buttonEdge);
    EXPECT_GT(unpressed.r, 200);
    EXPECT_LT(unpressed.b, 80);
    EXPECT_LT(pixelAt(drawn.page.get(), {5, 5}).a + pixelAt(drawn.page.get(), {5, 5}).r, 255 + 60) << "no veil";

    drawn.box.take(mouse(SDL_MOUSEBUTTONDOWN, buttonEdge));
    EXPECT_TRUE(drawn.box.hasChanged());
    drawn.draw();
    EXPECT_LT(pixelAt(drawn.page.get(), buttonEdge).r, unpressed.r);
}

TEST(MessageBox, IsMadeSmallerToFitASmallWindow) {
    for (const SDL_Point size : {SDL_Point{1024, 768}, {480, 360}, {320, 480}}) {
        DrawnBox drawn(size);
        const SDL_Rect page{0, 0, size.x, size.y};
        SDL_Rect within{};
        SDL_IntersectRect(&drawn.box.layout().panel, &page, &within);
        EXPECT_TRUE(SDL_RectEquals(&within, &drawn.box.layout().panel)) << size.x << "x" << size.y;
    }
}

/// A text laid out in letters that are all as wide, in lines of `widest` letters at most.
std::vector<std::string> linesOf(std::string_view text, int widest) {
    const desktop::BoxWords::Style mono{.pixels = 20, .family = "DejaVu Sans Mono"};
    return desktop::BoxWords(text, mono, desktop::BoxWords(std::string(std::size_t(widest), 'a'), mono).size().x)
        .lines();
}

TEST(MessageBox, BreaksLongLinesBetweenWordsAndLongNamesAfterASlash) {
    for (const auto& [text, lines] : std::initializer_list<std::pair<const char*, std::vector<std::string>>>{
             {"Short enough.", {"Short enough."}},
             {"The picture is saved as /a/b.png, but not opened.",
              {"The picture is saved", "as /a/b.png, but not", "opened."}},
             {"In /a/very/long/folder/name/that/fits/nowhere: No.",
              {"In /a/very/long/", "folder/name/that/", "fits/nowhere: No."}},
             {"Two\nlines, the second of them long.", {"Two", "lines, the second of", "them long."}},
             // A name is broken after a hyphen too, and without a place to break, where the line is full, and never
             // within a letter.
             {"Saved in Été-été-été-été-été-été.", {"Saved in Été-été-", "été-été-été-été."}},
             {"/stick/Aaaaaaaaaaaaaaaaaaaaaaaaaa/b", {"/stick/", "Aaaaaaaaaaaaaaaaaaaa", "aaaaaa/b"}},
         }) {
        EXPECT_EQ(linesOf(text, 20), lines) << text;
    }
}

// However narrow the line, even narrower than a letter, each takes a letter at least; a letter stays whole with its
// marks and modifiers, and one too wide has a line of its own.
TEST(MessageBox, BreaksEvenALineNarrowerThanALetterButNeverWithinOne) {
    struct Case {
        const char* text;
        int widest;
        std::vector<std::string> lines;
    };
    for (const auto& [text, widest, lines] : {
             Case{"a b", 1, {"a", "b"}},
             Case{"Wide", 0, {"W", "i", "d", "e"}},
             Case{"W", 0, {"W"}},
             Case{"a\n\nb", 0, {"a", "", "b"}},
             Case{"in /a/b/c", 3, {"in", "/a/", "b/c"}},
             // An e and its acute accent, a waving hand of a darker skin, and a flag, each one letter.
             Case{"Cafe\u0301", 0, {"C", "a", "f", "e\u0301"}},
             Case{"\U0001F44B\U0001F3FD\U0001F1EB\U0001F1F7", 1, {"\U0001F44B\U0001F3FD", "\U0001F1EB\U0001F1F7"}},
         }) {
        EXPECT_EQ(linesOf(text, widest), lines) << text << " in " << widest;
    }
}

/// A folder's name with no space in it, as on a USB stick or deep in Downloads, of this many characters.
std::string folderOf(std::size_t length) {
    std::string name = "/media/sam/USB";
    for (int i = 0; name.size() < length; ++i) name += "/Holiday-photos-" + std::to_string(i);
    name.resize(length);
    return name;
}

std::string refusalIn(const std::string& folder) {
    return "The picture could not be saved in " + folder + ": Permission denied.";
}

// A long name is broken into lines, so that the box keeps its letters at the size of a short message's, and lies whole
// in its window, over the game or alone.
TEST(MessageBox, KeepsItsLettersAndLiesWithinItsWindowWhateverTheNamesItHolds) {
    for (const SDL_Point size : {SDL_Point{800, 600}, {1024, 768}, {1920, 1080}}) {
        const int letters = DrawnBox(size).box.layout().heading.h;
        const SDL_Rect page{0, 0, size.x, size.y};
        for (const std::size_t length : {100, 300, 600}) {
            for (const std::string& folder : {folderOf(length), std::string(length, 'a')}) {
                DrawnBox drawn(size, refusalIn(folder));
                const desktop::BoxLayout& layout = drawn.box.layout();
                EXPECT_TRUE(holds(page, layout.panel) && holds(layout.panel, layout.text))
                    << length << " characters at " << size.x << "x" << size.y;
                EXPECT_EQ(layout.heading.h, letters) << length << " characters at " << size.x << "x" << size.y;
                EXPECT_TRUE(layout.button.w >= 80 && layout.button.h >= 30);
            }
        }
    }
    // Alone, on a screen of 1024 by 768 with a window manager's frame.
    for (const std::size_t length : {0, 100, 300, 600}) {
        desktop::MessageBox box("Pomvale", refusalIn(folderOf(length)));
        const SDL_Point size = box.sizeAlone({1008, 720});
        EXPECT_TRUE(size.x <= 1008 && size.y <= 720) << size.x << "x" << size.y;
        const int letters = box.layout().heading.h;
        const Surface page(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        const Renderer renderer(SDL_CreateSoftwareRenderer(page.get()));
        box.drawAlone(renderer.get());
        const SDL_Rect whole{0, 0, size.x, size.y};
        EXPECT_TRUE(SDL_RectEquals(&box.layout().panel, &whole)) << length << " characters";
        EXPECT_TRUE(holds(whole, box.layout().text) && holds(whole, box.layout().button)) << length << " characters";
        EXPECT_EQ(box.layout().heading.h, letters);
        // The window's edge is the box's: its corners are paper, with no rim drawn inside them.
        const SDL_Color corner = pixelAt(page.get(), {0, 0});
        EXPECT_TRUE(corner.r == 255 && corner.g == 247 && corner.b == 232) << length << " characters";
    }
}

TEST(MessageBox, TooTallForItsWindowIsMadeSmallerButStaysReadableWithItsOkInSight) {
    std::string story;
    for (int i = 0; i < 12; ++i) story += refusalIn(folderOf(200)) + "\n";
    const int letters = DrawnBox({800, 600}).box.layout().heading.h;
    DrawnBox drawn({800, 600}, story);
    const desktop::BoxLayout& layout = drawn.box.layout();
    EXPECT_LT(layout.heading.h, letters);
    // Its letters are 13 pixels high at the least, and its heading's are 16.
    EXPECT_GE(layout.heading.h, 16) << "too small to read";
    EXPECT_TRUE(holds({0, 0, 800, 600}, layout.button)) << "the OK is out of sight";
}

// A box too tall for its window takes the window's width, less a margin, before its letters grow smaller; and in the
// game's smallest window, one that names a folder of 300 characters lies whole.
TEST(MessageBox, TooTallTakesTheWindowsWidthBeforeItsLettersGrowSmaller) {
    const int smallest = DrawnBox({desktop::kLeastWidth, desktop::kLeastHeight}).box.layout().heading.h;
    for (const std::string& folder : {folderOf(4000), std::string(4000, 'a')}) {
        DrawnBox drawn({1024, 768}, refusalIn(folder));
        const desktop::BoxLayout& layout = drawn.box.layout();
        EXPECT_TRUE(holds({0, 0, 1024, 768}, layout.panel) && layout.panel.w > 900)
            << "a box of " << layout.panel.w << " by " << layout.panel.h << " at " << layout.panel.x << ","
            << layout.panel.y;
        EXPECT_GT(layout.heading.h, smallest) << "its letters grew smaller before the box took the window's width";
    }
    const SDL_Rect least{0, 0, desktop::kLeastWidth, desktop::kLeastHeight};
    for (const std::size_t length : {210, 300}) {
        for (const std::string& folder : {folderOf(length), std::string(length, 'a')}) {
            DrawnBox drawn({least.w, least.h}, refusalIn(folder));
            const desktop::BoxLayout& layout = drawn.box.layout();
            EXPECT_TRUE(holds(least, layout.panel) && holds(layout.panel, layout.text) &&
                        holds(layout.panel, layout.heading) && holds(layout.panel, layout.button))
                << length << " characters, in a box at " << layout.panel.y << " of " << layout.panel.h << " high";
            EXPECT_GE(layout.heading.h, smallest);
        }
    }
}

// Squeezed to a sliver, as a drag of its frame's corner or a tool may leave it, a window still shows its box as well as
// it can; grown back, it shows the box whole about its middle again, as though it had never been squeezed.
TEST(MessageBox, OutlivesAWindowSqueezedToASliverAndIsWholeAgainOnceItGrowsBack) {
    constexpr SDL_Point kSlivers[]{{1, 1}, {40, 300}, {30, 30}, {1, 768}, {1024, 1}, {240, 180}};
    const auto drawOver = [](desktop::MessageBox& box, SDL_Point size) {
        const Surface page(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        const Renderer renderer(SDL_CreateSoftwareRenderer(page.get()));
        box.drawOverGame(renderer.get(), {1024, 768});
        return box.layout();
    };
    const auto drawAlone = [](desktop::MessageBox& box, SDL_Point size) {
        const Surface page(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        const Renderer renderer(SDL_CreateSoftwareRenderer(page.get()));
        box.drawAlone(renderer.get());
        return box.layout();
    };
    for (const std::string& text : {refusalIn(folderOf(600)), refusalIn(std::string(600, 'a')), std::string("OK?")}) {
        desktop::MessageBox over("Pomvale", text);
        const desktop::BoxLayout before = drawOver(over, {1024, 768});
        for (const SDL_Point size : kSlivers) drawOver(over, size);
        const desktop::BoxLayout after = drawOver(over, {1024, 768});
        EXPECT_TRUE(SDL_RectEquals(&before.panel, &after.panel) && SDL_RectEquals(&before.text, &after.text))
            << "over the game, with " << text.size() << " characters";

        desktop::MessageBox alone("Pomvale", text);
        const SDL_Point size = alone.sizeAlone({1008, 720});
        for (const SDL_Point sliver : kSlivers) drawAlone(alone, sliver);
        const SDL_Rect whole{0, 0, size.x, size.y};
        const desktop::BoxLayout grown = drawAlone(alone, size);
        EXPECT_TRUE(SDL_RectEquals(&grown.panel, &whole) && holds(whole, grown.text) && holds(whole, grown.button))
            << "alone, with " << text.size() << " characters";
    }
}

// The box's size against the game comes from the pixels that it is drawn in, as the game's own does.
TEST(MessageBox, IsAsLargeAgainstTheGameAtEveryDensityOfPixels) {
    const SDL_Rect single = DrawnBox({1024, 768}).box.layout().panel;
    const SDL_Rect twice = DrawnBox({2048, 1536}).box.layout().panel;
    // Letters are not quite in proportion to their size, and a line may take a word more or less.
    EXPECT_NEAR(twice.w, 2 * single.w, single.w / 20);
    EXPECT_NEAR(twice.h, 2 * single.h, single.h / 20);
}

/// How this test program ended, and what it said, started again to run one test alone with `variable` set, so that
/// nothing that this process laid out before is in it. `prepare` makes the new process as the test needs, before it
/// starts; where it can't, the status is kChildSkipped.
struct RunAlone {
    int status;
    std::string said;
};
RunAlone runAlone(
    const std::string& test, const char* variable, const std::function<bool()>& prepare = [] { return true; }) {
    const std::filesystem::path told = std::filesystem::temp_directory_path() / ("told-" + std::to_string(getpid()));
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        const int log = open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log < 0 || dup2(log, STDERR_FILENO) < 0 || dup2(log, STDOUT_FILENO) < 0) _exit(2);
        setenv(variable, "1", 1);
        if (!prepare()) _exit(kChildSkipped);
        const std::string filter = "--gtest_filter=" + test;
        execl("/proc/self/exe", "pomvale-tests", filter.c_str(), nullptr);
        _exit(2);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::ifstream log(told);
    RunAlone run{status, {std::istreambuf_iterator<char>(log), {}}};
    std::filesystem::remove(told);
    return run;
}

// A program may end while a box shows, as where its display is lost: it ends at once, and what holds the box's fonts
// goes with it. The program is this one, started again to show a box and end, with no check of leaks at its end, which
// would take what goes with the process for lost.
TEST(MessageBox, LetsAProgramEndWhileItShows) {
    if (std::getenv("POMVALE_END_WHILE_SHOWN")) {
        static const DrawnBox* const showing = new DrawnBox;
        std::exit(showing->box.layout().text.w > 0 ? 0 : 3);
    }
    const RunAlone run = runAlone("MessageBox.LetsAProgramEndWhileItShows", "POMVALE_END_WHILE_SHOWN",
                                  [] { return setenv("ASAN_OPTIONS", "detect_leaks=0", 1) == 0; });
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status << ": " << run.said;
    EXPECT_EQ(run.said.find("the message box"), std::string::npos) << run.said;
}

// The box's own letters live in a file in memory, which a kernel without such files, or a system without /proc to
// name it, can't give. The box then draws its words in the system's fonts, closes as ever, and tells why once.
TEST(MessageBox, DrawsItsWordsInTheSystemsFontsWhereItsOwnCantBeHeld) {
    if (std::getenv("POMVALE_NO_FILES_IN_MEMORY")) {
        {
            DrawnBox drawn;
            const desktop::BoxLayout& layout = drawn.box.layout();
            ASSERT_GT(layout.text.w * layout.text.h, 0);
            int ink = 0;
            for (int y = layout.text.y; y < layout.text.y + layout.text.h; ++y) {
                for (int x = layout.text.x; x < layout.text.x + layout.text.w; ++x)
                    ink += pixelAt(drawn.page.get(), {x, y}).r < 150;
            }
            EXPECT_GT(ink, layout.text.w * layout.text.h / 50) << "the words are drawn";
            const desktop::BoxWords words("Pomvale", {.pixels = 21});
            PangoLayoutIter* run = pango_layout_get_iter(words.layout());
            PangoFontDescription* font =
                pango_font_describe(pango_layout_iter_get_run_readonly(run)->item->analysis.font);
            EXPECT_STRNE(pango_font_description_get_family(font), desktop::kBoxFamily);
            pango_font_description_free(font);
            pango_layout_iter_free(run);
            const SDL_Point ok{layout.button.x + layout.button.w / 2, layout.button.y + layout.button.h / 2};
            EXPECT_FALSE(drawn.box.take(mouse(SDL_MOUSEBUTTONDOWN, ok)));
            EXPECT_TRUE(drawn.box.take(mouse(SDL_MOUSEBUTTONUP, ok)));
        }
        DrawnBox again({800, 600});
        return;
    }
    const RunAlone run =
        runAlone("MessageBox.DrawsItsWordsInTheSystemsFontsWhereItsOwnCantBeHeld", "POMVALE_NO_FILES_IN_MEMORY", [] {
            const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
            return filter && seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(memfd_create), 0) == 0 &&
                   seccomp_load(filter) == 0;
        });
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == kChildSkipped)
        GTEST_SKIP() << "files in memory can't be refused here";
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status << ": " << run.said;
    const std::string why = "can't add the box's own letters to the system's fonts";
    EXPECT_NE(run.said.find(why), std::string::npos) << run.said;
    EXPECT_EQ(run.said.find(why), run.said.rfind(why)) << run.said;
}

/// The box's own letters, at the size of its text over a game of 1024 by 768.
struct BoxLetters {
    BoxLetters() {
        TTF_Init();
        font = TTF_OpenFont(POMVALE_BOX_FONT, 21);
    }
    ~BoxLetters() {
        if (font) TTF_CloseFont(font);
        TTF_Quit();
    }
    TTF_Font* font = nullptr;
};

/// How often the square that the box's own font draws for a letter it lacks shows in a part of a page, in dark ink on
/// light paper, pixel for pixel but for a few at the edge of its ink.
int squaresIn(SDL_Surface* page, const SDL_Rect& area) {
    const BoxLetters letters;
    const Surface square(TTF_RenderGlyph32_Blended(letters.font, U'\u0418', {0, 0, 0, 255}));
    std::vector<SDL_Point> ink, paper;
    for (int y = 0; y < square->h; ++y) {
        for (int x = 0; x < square->w; ++x) (pixelAt(square.get(), {x, y}).a >= 128 ? ink : paper).push_back({x, y});
    }
    const auto isInk = [page](int x, int y) { return pixelAt(page, {x, y}).r < 150; };
    int found = 0;
    for (int top = area.y; top + square->h <= area.y + area.h; ++top) {
        for (int left = area.x; left + square->w <= area.x + area.w; ++left) {
            int wrong = 0;
            for (const SDL_Point at : ink) wrong += !isInk(left + at.x, top + at.y);
            for (const SDL_Point at : paper) wrong += isInk(left + at.x, top + at.y);
            found += wrong <= int(ink.size()) / 20;
        }
    }
    return found;
}

// A folder's name in Cyrillic, Greek or Japanese, or with an emoji, is drawn in letters of the system's fonts where the
// box's own lack them, and not in its squares.
TEST(MessageBox, NamesAFolderInLettersThatItsFontLacks) {
    DrawnBox drawn(
        {1024, 768},
        "The picture could not be saved in /home/masha/Изображения/Εικόνες/画像/写真/🦊: Not a "
        "directory.");
    EXPECT_EQ(squaresIn(drawn.page.get(), drawn.box.layout().text), 0);
    // The squares are found where they are.
    const BoxLetters letters;
    const Surface page(SDL_CreateRGBSurfaceWithFormat(0, 200, 40, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 255, 247, 232, 255));
    const Surface squares(TTF_RenderUTF8_Blended(letters.font, "Изо", {45, 27, 61, 255}));
    SDL_Rect where{10, 5, squares->w, squares->h};
    SDL_BlitSurface(squares.get(), nullptr, page.get(), &where);
    EXPECT_EQ(squaresIn(page.get(), {0, 0, 200, 40}), 3);
}

/// Counts the steps of the game, and ends it after `last`.
void countSteps(Stage& stage, int& steps, int last) {
    stage.scene->schedule(TimerKey("count"), 0, [&steps, last] {
        if (!director().hasEnded() && ++steps == last) director().end();
    });
}

void push(const SDL_Event& event) {
    SDL_Event copy = event;
    ASSERT_EQ(SDL_PushEvent(&copy), 1);
}

/// Ends a run of the window that would otherwise wait for ever, after a while, as its close button would.
class Deadline {
public:
    Deadline()
        : thread_([](std::stop_token stop) {
              std::mutex mutex;
              std::condition_variable_any wake;
              std::unique_lock lock(mutex);
              if (!wake.wait_for(lock, stop, std::chrono::seconds(20), [] { return false; }) && !stop.stop_requested())
                  push(SDL_Event{.type = SDL_QUIT});
          }) {}

private:
    std::jthread thread_;
};

TEST(MessageBoxes, HoldTheGameUntilTheirOkWhileTheWindowTakesItsEvents) {
    Stage stage(true);
    int steps = 0;
    countSteps(stage, steps, 3);
    stage.window->tell("Pomvale", "The first.");
    stage.window->tell("Pomvale", "The second.");
    // A click on the game and the back key go to the box, and are lost; the keys close one box each.
    for (const SDL_Event& event :
         {mouse(SDL_MOUSEBUTTONDOWN, {5, 5}), mouse(SDL_MOUSEBUTTONUP, {5, 5}), key(SDL_KEYDOWN, SDLK_ESCAPE),
          key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYUP, SDLK_RETURN)}) {
        push(event);
    }
    std::string heard;
    stage.scene->listen(KeyListener{.released = [&](Key, Event*) { heard += 'k'; }});
    stage.scene->listen(TouchListener{.began = [&](Touch*, Event*) { return heard += 't', true; }});
    const Deadline deadline;
    stage.window->run(stage.engine, [](bool) {});
    EXPECT_EQ(steps, 3) << "the game went on after both OKs";
    EXPECT_EQ(heard, "") << "the game was touched through its box";
}

TEST(MessageBoxes, GoWithTheGameWhenItsWindowIsClosed) {
    Stage stage(true);
    int steps = 0;
    countSteps(stage, steps, 1000);
    stage.window->tell("Pomvale", "The picture could not be saved.");
    push(key(SDL_KEYDOWN, SDLK_RETURN));
    push(SDL_Event{.type = SDL_QUIT});
    stage.window->run(stage.engine, [](bool) {});
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(steps, 0) << "the game took a step while its box showed";
}
}  // namespace
}  // namespace pomvale
