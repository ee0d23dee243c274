#include "desktop/message_box_view.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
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

/// Whether a byte of UTF-8 begins a letter, rather than going on with one.
bool beginsLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// How much of the start of a word too wide for a line goes on a line after `before`: up to a '/' where that fits, and
/// otherwise, where nothing comes before it, as many letters as fit, and one at least. Nothing where only a cut within
/// a name would fit beside other words.
std::size_t cutOf(const std::string& before, std::string_view word, int widest, const LineWidth& widthOf) {
    std::size_t fitting = 0, afterSlash = 0;
    for (std::size_t end = 1; end <= word.size(); ++end) {
        if (end < word.size() && !beginsLetter(word[end])) continue;
        if (widthOf(before + std::string(word.substr(0, end))) > widest) break;
        fitting = end;
        if (word[end - 1] == '/' && end > 1) afterSlash = end;
    }
    if (afterSlash > 0) return afterSlash;
    if (!before.empty()) return 0;
    if (fitting > 0) return fitting;
    std::size_t letter = 1;
    while (letter < word.size() && !beginsLetter(word[letter])) ++letter;
    return letter;
}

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

BoxLayout layOutBox(SDL_Point room, SDL_Point heading, SDL_Point text, float scale) {
    const int padding = scaled(kPadding, scale), gap = scaled(kGap, scale);
    const SDL_Point button{scaled(kButton.x, scale), scaled(kButton.y, scale)};
    const int narrowest = std::min(scaled(kNarrowest, scale), room.x) - 2 * padding;
    const int width = std::max({heading.x, text.x, button.x, narrowest}) + 2 * padding;
    const int height = padding + heading.y + gap + text.y + 2 * gap + button.y + scaled(kBottom, scale);
    const int top = height <= room.y ? (room.y - height) / 2 : room.y - height;
    const SDL_Rect panel{(room.x - width) / 2, top, width, height};
    const int textTop = panel.y + padding + heading.y + gap;
    return {.panel = panel,
            .heading = {panel.x + (width - heading.x) / 2, panel.y + padding, heading.x, heading.y},
            .text = {panel.x + padding, textTop, text.x, text.y},
            .button = {panel.x + (width - button.x) / 2, panel.y + height - scaled(kBottom, scale) - button.y, button.x,
                       button.y}};
}

std::vector<std::string> wrapped(std::string_view text, int widest, const LineWidth& widthOf) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : piecesOf(text, '\n')) {
        std::string line;
        for (std::string_view word : piecesOf(paragraph, ' ')) {
            std::string before = line.empty() ? "" : line + ' ';
            if (widthOf(before + std::string(word)) <= widest) {
                line = before + std::string(word);
                continue;
            }
            if (!line.empty() && widthOf(word) <= widest) {
                lines.push_back(std::exchange(line, std::string(word)));
                continue;
            }
            // A word wider than a line fills lines with its pieces, from the end of this one on where it can.
            while (widthOf(before + std::string(word)) > widest) {
                const std::size_t cut = cutOf(before, word, widest, widthOf);
                lines.push_back(cut == 0 ? line : before + std::string(word.substr(0, cut)));
                word.remove_prefix(cut);
                before.clear();
            }
            line = before + std::string(word);
        }
        lines.push_back(line);
    }
    return lines;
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
    constexpr int kMostTries = 6;
    scale = std::max(scale, kReadable);
    for (int tries = 1;; ++tries) {
        Fonts& letters = fonts(scale);
        if (!letters.isUsable()) {
            lines_.clear();
            layout_ = layOutBox(room, {}, {}, scale);
            return scale;
        }
        const float across = std::min(kWidestText * scale, float(room.x) * share - float(2 * scaled(kPadding, scale)));
        lines_ = wrapped(text_, std::max(1, int(across)),
                         [&letters](std::string_view line) { return sizeOf(letters.text, std::string(line)).x; });
        SDL_Point text{0, TTF_FontLineSkip(letters.text.own()) * int(lines_.size())};
        for (const std::string& line : lines_) text.x = std::max(text.x, sizeOf(letters.text, line).x);
        layout_ = layOutBox(room, sizeOf(letters.heading, title_), text, scale);
        const float fit = float(room.y) * share / float(layout_.panel.h);
        if (fit >= 1 || scale <= kReadable || tries == kMostTries) return scale;
        scale = std::max(scale * fit, kReadable);
    }
}

SDL_Point MessageBox::sizeAlone(SDL_Point room) {
    scale_ = fitIn(room, 1, kFitting);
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
    // The box was sized to its window: laid out again in it, it takes the same lines and fills it.
    scale_ = fitIn(pixels, scale_, 1);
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
