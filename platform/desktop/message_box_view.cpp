#include "desktop/message_box_view.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "desktop/message_box.h"
#include "engine/log.h"

namespace desktop {

extern const std::span<const unsigned char> kBoxFontRegular, kBoxFontBold;

namespace {

/// The box has the width of its longest line, which would otherwise run off the screen.
constexpr std::size_t kLineWidth = 64;

// Sizes in pixels at a scale of 1, which is the game's own size.
constexpr float kHeadingSize = 26, kTextSize = 21;
constexpr float kPadding = 28, kGap = 14, kBottom = 22, kCorner = 18, kRim = 4;
constexpr float kNarrowest = 360;
/// A box too large for its window is made this share of the largest that would fit, and no smaller than this scale.
constexpr float kFitting = 0.94f, kSmallest = 0.3f;
constexpr SDL_FPoint kButton{128, 50};

// Cream paper with a plum rim and a pumpkin button: the house's colours, dark letters on light for reading.
constexpr SDL_Color kPaper{255, 247, 232, 255}, kRimColour{88, 45, 122, 255}, kInk{45, 27, 61, 255};
constexpr SDL_Color kPumpkin{242, 133, 34, 255}, kPressedPumpkin{196, 96, 16, 255}, kWhite{255, 255, 255, 255};
constexpr SDL_Color kVeil{20, 10, 30, 130}, kShadow{0, 0, 0, 70};

using TextureHandle = Owned<SDL_Texture, SDL_DestroyTexture>;

int scaled(float length, float scale) { return int(std::lround(length * scale)); }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

SDL_Point sizeOf(TTF_Font* font, const std::string& line) {
    SDL_Point size{};
    TTF_SizeUTF8(font, line.empty() ? " " : line.c_str(), &size.x, &size.y);
    return size;
}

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

void stamp(SDL_Renderer* renderer, TTF_Font* font, const std::string& line, SDL_Color colour, SDL_Point at) {
    if (line.empty()) return;
    const SurfaceHandle ink(TTF_RenderUTF8_Blended(font, line.c_str(), colour));
    const TextureHandle texture(ink ? SDL_CreateTextureFromSurface(renderer, ink.get()) : nullptr);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect where{at.x, at.y, ink->w, ink->h};
    SDL_RenderCopy(renderer, texture.get(), nullptr, &where);
}

bool closes(const SDL_Keysym& key) {
    return key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK;
}

/// Keeps the renderer's colour and blend mode for whoever drew with it before.
class KeptPen {
public:
    explicit KeptPen(SDL_Renderer* renderer) : renderer_(renderer) {
        SDL_GetRenderDrawColor(renderer, &colour_.r, &colour_.g, &colour_.b, &colour_.a);
        SDL_GetRenderDrawBlendMode(renderer, &mode_);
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
    const int width = std::max({heading.x, text.x, button.x, scaled(kNarrowest, scale) - 2 * padding}) + 2 * padding;
    const int height = padding + heading.y + gap + text.y + 2 * gap + button.y + scaled(kBottom, scale);
    const SDL_Rect panel{(room.x - width) / 2, (room.y - height) / 2, width, height};
    const int textTop = panel.y + padding + heading.y + gap;
    return {.panel = panel,
            .heading = {panel.x + (width - heading.x) / 2, panel.y + padding, heading.x, heading.y},
            .text = {panel.x + padding, textTop, text.x, text.y},
            .button = {panel.x + (width - button.x) / 2, panel.y + height - scaled(kBottom, scale) - button.y, button.x,
                       button.y}};
}

struct MessageBox::Fonts {
    explicit Fonts(float scale) : scale(scale) {
        TTF_Init();
        const auto open = [scale](std::span<const unsigned char> bytes, float size) {
            return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, scaled(size, scale));
        };
        heading = open(kBoxFontBold, kHeadingSize);
        text = open(kBoxFontRegular, kTextSize);
    }
    ~Fonts() {
        for (TTF_Font* font : {heading, text})
            if (font) TTF_CloseFont(font);
        TTF_Quit();
    }
    bool isUsable() const { return heading && text; }

    float scale;
    TTF_Font* heading = nullptr;
    TTF_Font* text = nullptr;
};

MessageBox::MessageBox(std::string title, std::string text)
    : title_(std::move(title)), text_(wrapped(text, kLineWidth)) {}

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

BoxLayout MessageBox::layOutIn(SDL_Point room, float scale) {
    Fonts& letters = fonts(scale);
    if (!letters.isUsable()) return layOutBox(room, {}, {}, scale);
    SDL_Point text{};
    const std::vector<std::string> lines = linesOf(text_);
    for (const std::string& line : lines) text.x = std::max(text.x, sizeOf(letters.text, line).x);
    text.y = TTF_FontLineSkip(letters.text) * int(lines.size());
    return layOutBox(room, sizeOf(letters.heading, title_), text, scale);
}

SDL_Point MessageBox::size() {
    const BoxLayout layout = layOutIn({0, 0}, 1);
    return {layout.panel.w, layout.panel.h};
}

void MessageBox::draw(SDL_Renderer* renderer, float scale, bool overGame) {
    changed_ = false;
    SDL_Point pixels{}, points{};
    SDL_GetRendererOutputSize(renderer, &pixels.x, &pixels.y);
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window) SDL_GetWindowSize(window, &points.x, &points.y);
    if (points.x > 0 && points.y > 0) pixelsPerPoint_ = {float(pixels.x) / points.x, float(pixels.y) / points.y};

    layout_ = layOutIn(pixels, scale);
    // A window too small for the box gets a smaller box, with a margin.
    const float fit = std::min(float(pixels.x) / float(layout_.panel.w), float(pixels.y) / float(layout_.panel.h));
    if (fit < 1) {
        scale = std::max(scale * fit * kFitting, kSmallest);
        layout_ = layOutIn(pixels, scale);
    }
    Fonts& letters = fonts(scale);
    const std::vector<std::string> lines = linesOf(text_);
    const int lineSkip = letters.isUsable() ? TTF_FontLineSkip(letters.text) : 0;

    const KeptPen pen(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const SDL_Color backdrop = overGame ? kVeil : kPaper;
    SDL_SetRenderDrawColor(renderer, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    SDL_RenderFillRect(renderer, nullptr);
    const auto box = [](const SDL_Rect& rect, float inset = 0, float down = 0) {
        return SDL_FRect{rect.x + inset, rect.y + inset + down, rect.w - 2 * inset, rect.h - 2 * inset};
    };
    const float corner = kCorner * scale, rim = std::max(1.0f, kRim * scale);
    if (overGame) fillRounded(renderer, box(layout_.panel, 0, 6 * scale), corner, kShadow);
    fillRounded(renderer, box(layout_.panel), corner, kRimColour);
    fillRounded(renderer, box(layout_.panel, rim), corner - rim, kPaper);
    fillRounded(renderer, box(layout_.button), corner, pressed_ ? kPressedPumpkin : kPumpkin);
    if (!letters.isUsable()) return;

    stamp(renderer, letters.heading, title_, kRimColour, {layout_.heading.x, layout_.heading.y});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        stamp(renderer, letters.text, lines[i], kInk, {layout_.text.x, layout_.text.y + int(i) * lineSkip});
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
