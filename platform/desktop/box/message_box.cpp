#include "desktop/box/message_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/box/box_words.h"

namespace desktop {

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

/// A box with round corners: three bands side by side, the middle one of the box's height, and a fan of triangles in
/// each corner, none of them over another, so that a colour that lets through what lies beneath is laid once. A
/// renderer of SDL's own fills a band far faster than a triangle.
void fillRounded(SDL_Renderer* renderer, const SDL_FRect& box, float radius, SDL_Color colour) {
    constexpr int kSteps = 8;  // for each quarter of a circle
    radius = std::round(std::min({radius, box.w / 2, box.h / 2}));
    const std::array<SDL_FPoint, 4> centres{{{box.x + box.w - radius, box.y + box.h - radius},
                                             {box.x + radius, box.y + box.h - radius},
                                             {box.x + radius, box.y + radius},
                                             {box.x + box.w - radius, box.y + radius}}};
    std::vector<SDL_Vertex> triangles;
    for (int corner = 0; corner < 4; ++corner) {
        const auto rim = [&](int step) {
            const double angle = (corner + double(step) / kSteps) * M_PI / 2;
            return SDL_FPoint{centres[corner].x + radius * float(std::cos(angle)),
                              centres[corner].y + radius * float(std::sin(angle))};
        };
        for (int step = 0; step < kSteps; ++step) {
            for (const SDL_FPoint point : {centres[corner], rim(step), rim(step + 1)})
                triangles.push_back({point, colour, {0, 0}});
        }
    }
    SDL_RenderGeometry(renderer, nullptr, triangles.data(), int(triangles.size()), nullptr, 0);
    const std::array<SDL_FRect, 3> bands{{{box.x, box.y + radius, radius, box.h - 2 * radius},
                                          {box.x + radius, box.y, box.w - 2 * radius, box.h},
                                          {box.x + box.w - radius, box.y + radius, radius, box.h - 2 * radius}}};
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectsF(renderer, bands.data(), int(bands.size()));
}

void fillAll(SDL_Renderer* renderer, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer, nullptr);
}

/// Draws words with their top left at `at`.
void stamp(SDL_Renderer* renderer, const BoxWords::Drawn& drawn, SDL_Point at) {
    const TextureHandle texture(drawn.ink ? SDL_CreateTextureFromSurface(renderer, drawn.ink.get()) : nullptr);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect where{at.x + drawn.offset.x, at.y + drawn.offset.y, drawn.ink->w, drawn.ink->h};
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

/// The box's words laid out at one scale, for one width of its text, and drawn once they are first shown.
struct MessageBox::Words {
    Words(const std::string& title, const std::string& text, float scale, int across)
        : heading(title, {.pixels = kHeadingSize * scale, .bold = true, .centred = true}, across),
          text(text, {.pixels = kTextSize * scale}, across),
          ok("OK", {.pixels = kHeadingSize * scale, .bold = true}) {}

    BoxWords heading, text, ok;
    std::optional<BoxWords::Drawn> drawnHeading, drawnText, drawnOk;
};

MessageBox::MessageBox(std::string title, std::string text) : title_(std::move(title)), text_(std::move(text)) {}

MessageBox::MessageBox(MessageBox&& other) noexcept = default;
MessageBox::~MessageBox() = default;

float MessageBox::fitIn(SDL_Point room, float scale, float share) {
    // Laid out once for a room, it stays so until the room changes, and is drawn from what it was laid out to.
    const Fitting asked{room.x, room.y, scale, share};
    if (words_ && asked == fitted_) return scale_;
    fitted_ = asked;
    // Smaller letters take more of the text on a line, so the box is laid out again at each scale that it tries.
    constexpr int kMostTries = 10;
    scale = std::max(scale, kReadable);
    // A box too tall for the room first takes its whole width, then makes its letters smaller, and last of all, with
    // its letters at their smallest, its spaces.
    bool wide = false, tight = false;
    for (int tries = 1;; ++tries) {
        const float spacing = tight ? kTightSpacing : 1;
        const float roomAcross = float(room.x) * share - float(2 * scaled(kPadding * spacing, scale));
        const float across = wide ? roomAcross : std::min(kWidestText * scale, roomAcross);
        words_ = std::make_unique<Words>(title_, text_, scale, std::max(1, int(across)));
        layout_ = layOutBox(room, words_->heading.size(), words_->text.size(), scale, spacing);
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
        return SDL_FRect{rect.x + inset, rect.y + inset + std::round(down), rect.w - 2 * inset, rect.h - 2 * inset};
    };
    const float corner = kCorner * scale_, rim = std::max(1.0f, std::round(kRim * scale_));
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
    Words& words = *words_;
    if (!words.drawnText) {
        words.drawnHeading = words.heading.draw(kRimColour);
        words.drawnText = words.text.draw(kInk);
        words.drawnOk = words.ok.draw(kWhite);
    }
    stamp(renderer, *words.drawnHeading, {layout_.heading.x, layout_.heading.y});
    stamp(renderer, *words.drawnText, {layout_.text.x, layout_.text.y});
    const SDL_Point ok = words.ok.size();
    stamp(renderer, *words.drawnOk,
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
