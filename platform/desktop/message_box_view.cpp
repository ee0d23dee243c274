#include "desktop/message_box_view.h"

#include <SDL_ttf.h>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "desktop/fallback_fonts.h"
#include "engine/log.h"

namespace desktop {

extern const std::span<const unsigned char> kBoxFontRegular, kBoxFontBold;

namespace {

// Sizes in pixels at a scale of 1, which is the game's own size.
constexpr float kHeadingSize = 26, kTextSize = 21;
constexpr float kPadding = 28, kGap = 14, kBottom = 22, kCorner = 18, kRim = 4;
constexpr float kNarrowest = 360;
/// The widest that a line of text grows: about 64 characters, which the eye follows back to the next line's start.
constexpr float kWidestText = 620;
/// A box is laid within this share of its window, to leave a margin.
constexpr float kFitting = 0.94f;
/// A box too tall for its window is made smaller, but its letters never smaller than this, which a parent still reads.
constexpr float kSmallestText = 13;
constexpr float kReadable = kSmallestText / kTextSize;
/// A box still too tall with its letters at their smallest has half its spaces, which lets a long message lie whole in
/// a window where it would otherwise fall a line short.
constexpr float kTightSpacing = 0.5f;
constexpr SDL_FPoint kButton{128, 50};

// Cream paper with a plum rim and a pumpkin button: the house's colours, dark letters on light for reading.
constexpr SDL_Color kPaper{255, 247, 232, 255}, kRimColour{88, 45, 122, 255}, kInk{45, 27, 61, 255};
constexpr SDL_Color kPumpkin{242, 133, 34, 255}, kPressedPumpkin{196, 96, 16, 255}, kWhite{255, 255, 255, 255};
constexpr SDL_Color kVeil{20, 10, 30, 130}, kShadow{0, 0, 0, 70};

using TextureHandle = Owned<SDL_Texture, SDL_DestroyTexture>;

int scaled(float length, float scale) { return int(std::lround(length * scale)); }

/// The parts of a text between its separators, empty ones too.
std::vector<std::string_view> piecesOf(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find(separator, from);
        pieces.push_back(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos) return pieces;
        from = end + 1;
    }
}

/// Whether a byte of UTF-8 begins a character, rather than going on with one.
bool beginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

using BreakIteratorHandle = Owned<UBreakIterator, ubrk_close>;
using TextHandle = std::unique_ptr<UText, decltype([](UText* text) { utext_close(text); })>;

/// Where the letters of a text end, in bytes from its start. A letter with its combining marks, or an emoji with its
/// modifiers, is one letter, and a line is never broken within it. Where the letters can't be told apart so, each
/// character is one.
std::vector<std::size_t> letterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    UErrorCode status = U_ZERO_ERROR;
    const TextHandle utf8(utext_openUTF8(nullptr, text.data(), std::int64_t(text.size()), &status));
    const BreakIteratorHandle letters(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_SUCCESS(status)) ubrk_setUText(letters.get(), utf8.get(), &status);
    if (U_SUCCESS(status)) {
        for (std::int32_t end = ubrk_next(letters.get()); end != UBRK_DONE; end = ubrk_next(letters.get()))
            ends.push_back(std::size_t(end));
        return ends;
    }
    engine::logError("the letters of a message can't be told apart: {}", u_errorName(status));
    for (std::size_t end = 1; end <= text.size(); ++end)
        if (end == text.size() || beginsCharacter(text[end])) ends.push_back(end);
    return ends;
}

/// Breaks a text into lines. It measures no more than about a line's worth at a time, so that the time it takes grows
/// with the length of the text, even of one word that fills many lines.
class LineBreaker {
public:
    LineBreaker(std::string_view text, int widest, const LineWidth& widthOf)
        : text_(text), ends_(letterEnds(text)), widest_(widest), widthOf_(widthOf) {}

    std::vector<std::string> lines() && {
        for (const std::string_view paragraph : piecesOf(text_, '\n')) {
            for (const std::string_view word : piecesOf(paragraph, ' ')) add(word);
            lines_.push_back(std::exchange(line_, {}));
        }
        return std::move(lines_);
    }

private:
    void add(std::string_view word) {
        std::string before = line_.empty() ? "" : line_ + ' ';
        if (fitsWhole(before, word)) {
            line_ = before + std::string(word);
        } else if (word.empty()) {
            // A space that doesn't fit is where the line breaks, and is lost there.
        } else if (!line_.empty() && fitsWhole("", word)) {
            lines_.push_back(std::exchange(line_, std::string(word)));
        } else {
            // A word wider than a line fills lines with its pieces, from the end of this one on where it can. Each
            // piece takes a letter at least, and the last is left on the line for the words after it.
            for (std::size_t cut = cutOf(before, word); cut < word.size(); cut = cutOf(before, word)) {
                lines_.push_back(cut == 0 ? line_ : before + std::string(word.substr(0, cut)));
                word.remove_prefix(cut);
                before.clear();
            }
            line_ = before + std::string(word);
        }
    }

    bool fitsWhole(const std::string& before, std::string_view word) const {
        return word.empty() ? widthOf_(before) <= widest_ : fitting(before, word) == word.size();
    }

    /// How much of the start of a word too wide for a line goes on a line after `before`: up to a '/' where that
    /// fits, and otherwise, where nothing comes before it, as many letters as fit, and one at least. Nothing where only
    /// a cut within a name would fit beside other words. The whole word where it fits.
    std::size_t cutOf(const std::string& before, std::string_view word) const {
        const std::size_t fit = fitting(before, word);
        if (fit == word.size()) return fit;
        for (std::size_t slash = word.substr(0, fit).rfind('/'); slash != std::string_view::npos && slash > 0;
             slash = word.substr(0, slash).rfind('/')) {
            if (isLetterEnd(word, slash + 1)) return slash + 1;
        }
        if (!before.empty()) return 0;
        return std::max(fit, letterEnd(word, 1));
    }

    /// How many bytes of the start of a word, in whole letters, fit on a line after `before`. It tries 1, 2, 4 and
    /// more letters until they don't fit, and then halves the step between the most that fitted and the fewest that
    /// didn't, so that it measures no more than twice what fits.
    std::size_t fitting(const std::string& before, std::string_view word) const {
        const auto fits = [&](std::size_t letters) {
            return widthOf_(before + std::string(word.substr(0, letterEnd(word, letters)))) <= widest_;
        };
        const std::size_t count = lettersIn(word);
        std::size_t most = 0, fewest = count + 1;  // the most letters known to fit, and the fewest known not to
        for (std::size_t letters = 1; letters <= count; letters *= 2) {
            if (!fits(letters)) {
                fewest = letters;
                break;
            }
            most = letters;
        }
        while (fewest - most > 1) {
            const std::size_t letters = most + (fewest - most) / 2;
            (fits(letters) ? most : fewest) = letters;
        }
        return letterEnd(word, most);
    }

    /// The first letter of the text that ends after the start of `word`, which is a part of the text.
    std::vector<std::size_t>::const_iterator firstEndIn(std::string_view word) const {
        return std::ranges::upper_bound(ends_, std::size_t(word.data() - text_.data()));
    }

    /// Where the first `letters` letters of `word` end, in bytes from its start.
    std::size_t letterEnd(std::string_view word, std::size_t letters) const {
        if (letters == 0) return 0;
        const auto first = firstEndIn(word);
        if (std::size_t(ends_.end() - first) < letters) return word.size();
        return std::min(first[std::ptrdiff_t(letters) - 1] - std::size_t(word.data() - text_.data()), word.size());
    }

    std::size_t lettersIn(std::string_view word) const {
        if (word.empty()) return 0;
        // The last letter is the first to end at the word's end or beyond it.
        const auto first = firstEndIn(word);
        const std::size_t end = std::size_t(word.data() - text_.data()) + word.size();
        return std::size_t(std::lower_bound(first, ends_.end(), end) - first) + 1;
    }

    bool isLetterEnd(std::string_view word, std::size_t end) const {
        return std::ranges::binary_search(ends_, std::size_t(word.data() - text_.data()) + end);
    }

    std::string_view text_;
    std::vector<std::size_t> ends_;
    int widest_;
    const LineWidth& widthOf_;
    std::vector<std::string> lines_;
    std::string line_;
};

SDL_Point sizeOf(FallingBackFont& font, const std::string& line) { return font.sizeOf(line.empty() ? " " : line); }

/// A box with round corners, as a fan of triangles about its middle.
void fillRounded(SDL_Renderer* renderer, const SDL_FRect& box, float radius, SDL_Color colour) {
    constexpr int kSteps = 8;  // for each quarter of a circle
    radius = std::min({radius, box.w / 2, box.h / 2});
    const SDL_FPoint middle{box.x + box.w / 2, box.y + box.h / 2};
    const std::array<SDL_FPoint, 4> centres{{{box.x + box.w - radius, box.y + box.h - radius},
                                             {box.x + radius, box.y + box.h - radius},
                                             {box.x + radius, box.y + radius},
                                             {box.x + box.w - radius, box.y + radius}}};
    std::vector<SDL_FPoint> rim;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kSteps; ++step) {
            const double angle = (corner + double(step) / kSteps) * M_PI / 2;
            rim.push_back({centres[corner].x + radius * float(std::cos(angle)),
                           centres[corner].y + radius * float(std::sin(angle))});
        }
    }
    std::vector<SDL_Vertex> triangles;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        for (const SDL_FPoint point : {middle, rim[i], rim[(i + 1) % rim.size()]}) {
            triangles.push_back({point, colour, {0, 0}});
        }
    }
    SDL_RenderGeometry(renderer, nullptr, triangles.data(), int(triangles.size()), nullptr, 0);
}

void fillAll(SDL_Renderer* renderer, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer, nullptr);
}

void stamp(SDL_Renderer* renderer, FallingBackFont& font, const std::string& line, SDL_Color colour, SDL_Point at) {
    if (line.empty()) return;
    const FallingBackFont::Drawn drawn = font.draw(line, colour);
    const TextureHandle texture(drawn.ink ? SDL_CreateTextureFromSurface(renderer, drawn.ink.get()) : nullptr);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect where{at.x, at.y - drawn.rise, drawn.ink->w, drawn.ink->h};
    SDL_RenderCopy(renderer, texture.get(), nullptr, &where);
}

TTF_Font* openBuiltIn(std::span<const unsigned char> bytes, int size) {
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, size);
}

/// Holds SDL's letters open for the fonts that are opened after it.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

bool closes(const SDL_Keysym& key) {
    return key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK;
}

/// Keeps the renderer's colour and blend mode for whoever drew with it before.
class KeptPen {
public:
    explicit KeptPen(SDL_Renderer* renderer) : renderer_(renderer) {
        SDL_GetRenderDrawColor(renderer, &colour_.r, &colour_.g, &colour_.b, &colour_.a);
        SDL_GetRenderDrawBlendMode(renderer, &mode_);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~KeptPen() {
        SDL_SetRenderDrawColor(renderer_, colour_.r, colour_.g, colour_.b, colour_.a);
        SDL_SetRenderDrawBlendMode(renderer_, mode_);
    }

private:
    SDL_Renderer* renderer_;
    SDL_Color colour_{};
    SDL_BlendMode mode_{};
};

}  // namespace

BoxLayout layOutBox(SDL_Point room, SDL_Point heading, SDL_Point text, float scale, float spacing) {
    const int padding = scaled(kPadding * spacing, scale), gap = scaled(kGap * spacing, scale);
    const int bottom = scaled(kBottom * spacing, scale);
    const SDL_Point button{scaled(kButton.x, scale), scaled(kButton.y, scale)};
    const int narrowest = std::min(scaled(kNarrowest, scale), room.x) - 2 * padding;
    const int width = std::max({heading.x, text.x, button.x, narrowest}) + 2 * padding;
    const int height = padding + heading.y + gap + text.y + 2 * gap + button.y + bottom;
    const int top = height <= room.y ? (room.y - height) / 2 : room.y - height;
    const SDL_Rect panel{(room.x - width) / 2, top, width, height};
    const int textTop = panel.y + padding + heading.y + gap;
    return {.panel = panel,
            .heading = {panel.x + (width - heading.x) / 2, panel.y + padding, heading.x, heading.y},
            .text = {panel.x + padding, textTop, text.x, text.y},
            .button = {panel.x + (width - button.x) / 2, panel.y + height - bottom - button.y, button.x, button.y}};
}

std::vector<std::string> wrapped(std::string_view text, int widest, const LineWidth& widthOf) {
    return LineBreaker(text, widest, widthOf).lines();
}

/// The box's own letters, and the system's for those that they lack, such as a folder's name may hold.
struct MessageBox::Fonts {
    explicit Fonts(float scale)
        : scale(scale),
          heading(openBuiltIn(kBoxFontBold, scaled(kHeadingSize, scale)), scaled(kHeadingSize, scale), true),
          text(openBuiltIn(kBoxFontRegular, scaled(kTextSize, scale)), scaled(kTextSize, scale), false) {}
    bool isUsable() const { return heading && text; }

    float scale;
    FontLibrary library;
    FallingBackFont heading, text;
};

MessageBox::MessageBox(std::string title, std::string text) : title_(std::move(title)), text_(std::move(text)) {}

MessageBox::MessageBox(MessageBox&& other) noexcept = default;
MessageBox::~MessageBox() = default;

MessageBox::Fonts& MessageBox::fonts(float scale) {
    if (!fonts_ || fonts_->scale != scale) {
        fonts_.reset();
        fonts_ = std::make_unique<Fonts>(scale);
        if (!fonts_->isUsable()) engine::logError("the message box can't open its letters: {}", TTF_GetError());
    }
    return *fonts_;
}

float MessageBox::fitIn(SDL_Point room, float scale, float share) {
    // Smaller letters take more of the text on a line, so the box is laid out again at each scale that it tries.
    constexpr int kMostTries = 10;
    scale = std::max(scale, kReadable);
    // A box too tall for the room first takes its whole width, then makes its letters smaller, and last of all, with
    // its letters at their smallest, its spaces.
    bool wide = false, tight = false;
    for (int tries = 1;; ++tries) {
        Fonts& letters = fonts(scale);
        const float spacing = tight ? kTightSpacing : 1;
        if (!letters.isUsable()) {
            lines_.clear();
            layout_ = layOutBox(room, {}, {}, scale, spacing);
            return scale;
        }
        const float roomAcross = float(room.x) * share - float(2 * scaled(kPadding * spacing, scale));
        const float across = wide ? roomAcross : std::min(kWidestText * scale, roomAcross);
        lines_ = wrapped(text_, std::max(1, int(across)),
                         [&letters](std::string_view line) { return sizeOf(letters.text, std::string(line)).x; });
        SDL_Point text{0, TTF_FontLineSkip(letters.text.own()) * int(lines_.size())};
        for (const std::string& line : lines_) text.x = std::max(text.x, sizeOf(letters.text, line).x);
        layout_ = layOutBox(room, sizeOf(letters.heading, title_), text, scale, spacing);
        const float fit = float(room.y) * share / float(layout_.panel.h);
        if (fit >= 1 || tries == kMostTries) return scale;
        if (!wide && across < roomAcross) {
            wide = true;
        } else if (scale > kReadable) {
            // Across the whole room, the text's height goes with the square of the scale.
            scale = std::max(scale * std::sqrt(fit), kReadable);
        } else if (!tight) {
            tight = true;
        } else {
            return scale;
        }
    }
}

SDL_Point MessageBox::sizeAlone(SDL_Point room) {
    scale_ = aloneScale_ = fitIn(room, 1, kFitting);
    return {layout_.panel.w, layout_.panel.h};
}

SDL_Point MessageBox::measurePixels(SDL_Renderer* renderer) {
    changed_ = false;
    SDL_Point pixels{}, points{};
    SDL_GetRendererOutputSize(renderer, &pixels.x, &pixels.y);
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window) SDL_GetWindowSize(window, &points.x, &points.y);
    if (points.x > 0 && points.y > 0) pixelsPerPoint_ = {float(pixels.x) / points.x, float(pixels.y) / points.y};
    return pixels;
}

void MessageBox::drawOverGame(SDL_Renderer* renderer, SDL_FPoint game) {
    const SDL_Point pixels = measurePixels(renderer);
    scale_ = fitIn(pixels, std::min(float(pixels.x) / game.x, float(pixels.y) / game.y), kFitting);
    const KeptPen pen(renderer);
    fillAll(renderer, kVeil);
    const auto box = [](const SDL_Rect& rect, float inset = 0, float down = 0) {
        return SDL_FRect{rect.x + inset, rect.y + inset + down, rect.w - 2 * inset, rect.h - 2 * inset};
    };
    const float corner = kCorner * scale_, rim = std::max(1.0f, kRim * scale_);
    fillRounded(renderer, box(layout_.panel, 0, 6 * scale_), corner, kShadow);
    fillRounded(renderer, box(layout_.panel), corner, kRimColour);
    fillRounded(renderer, box(layout_.panel, rim), corner - rim, kPaper);
    drawWords(renderer);
}

void MessageBox::drawAlone(SDL_Renderer* renderer) {
    const SDL_Point pixels = measurePixels(renderer);
    // The box was sized to its window: laid out again in it, it takes the same lines and fills it. In a window made
    // smaller since, it is laid out smaller, and grown back, as it was.
    scale_ = fitIn(pixels, aloneScale_, 1);
    const KeptPen pen(renderer);
    fillAll(renderer, kPaper);
    drawWords(renderer);
}

void MessageBox::drawWords(SDL_Renderer* renderer) {
    fillRounded(renderer,
                {float(layout_.button.x), float(layout_.button.y), float(layout_.button.w), float(layout_.button.h)},
                kCorner * scale_, pressed_ ? kPressedPumpkin : kPumpkin);
    Fonts& letters = fonts(scale_);
    if (!letters.isUsable()) return;
    stamp(renderer, letters.heading, title_, kRimColour, {layout_.heading.x, layout_.heading.y});
    const int lineSkip = TTF_FontLineSkip(letters.text.own());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        stamp(renderer, letters.text, lines_[i], kInk, {layout_.text.x, layout_.text.y + int(i) * lineSkip});
    }
    const SDL_Point ok = sizeOf(letters.heading, "OK");
    stamp(renderer, letters.heading, "OK", kWhite,
          {layout_.button.x + (layout_.button.w - ok.x) / 2, layout_.button.y + (layout_.button.h - ok.y) / 2});
}

bool MessageBox::isOnButton(int x, int y) const {
    const SDL_Point pixel{int(float(x) * pixelsPerPoint_.x), int(float(y) * pixelsPerPoint_.y)};
    return SDL_PointInRect(&pixel, &layout_.button);
}

bool MessageBox::take(const SDL_Event& event) {
    const bool wasPressed = pressed_;
    bool closed = false;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            downOnButton_ = pressed_ = isOnButton(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: pressed_ = downOnButton_ && isOnButton(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            closed = downOnButton_ && isOnButton(event.button.x, event.button.y);
            downOnButton_ = pressed_ = false;
            break;
        case SDL_KEYDOWN:
            if (closes(event.key.keysym)) keyDown_ = true;
            break;
        case SDL_KEYUP: closed = keyDown_ && closes(event.key.keysym); break;
    }
    changed_ = changed_ || pressed_ != wasPressed;
    return closed;
}

}  // namespace desktop
