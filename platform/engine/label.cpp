/*
 * Turns a string and a style into a texture, and only on demand. A change of text or style drops
 * the kept texture, and the next texture() call, made by draw() or size(), builds a new one.
 * Without a renderer, a readable font or any text, the texture holds an estimated size, so layout
 * still works.
 */
#include "engine/label.h"

#include "engine/canvas.h"
#include "engine/files.h"

namespace engine {
namespace {

const std::string& fontOf(const TextStyle& style) { return style.isSystemFont ? graphics().systemFont() : style.font; }

// Counts half the font size for each byte: 10 bytes at size 20 give 100 by 20. A box side above 0
// replaces the estimate on its own axis.
Size estimateSize(const std::string& text, const TextStyle& style) {
    return {style.box.width > 0 ? style.box.width : float(text.size()) * style.size / 2,
            style.box.height > 0 ? style.box.height : style.size};
}

std::shared_ptr<Texture> typeset(const std::string& text, const TextStyle& style) {
    const auto fontPath = files().find(fontOf(style));
    if (Renderer* renderer = graphics().renderer(); renderer && fontPath && !text.empty()) {
        if (auto image = renderer->typeset(text, style, *fontPath)) return Texture::fromImage(std::move(*image));
        files().reportMissing(fontOf(style), "is not a font that can be read");
    }
    return std::make_shared<Texture>("", estimateSize(text, style), nullptr);
}

}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)) {
    setAnchor({0.5f, 0.5f});
    setStyle(std::move(style));
}

void Label::setText(std::string text) {
    // The same text keeps the texture, so setting it every frame costs no typesetting.
    if (text == text_) return;
    text_ = std::move(text);
    texture_.reset();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    files().find(fontOf(style_));  // A missing font is reported now, whether or not the label is ever drawn.
    texture_.reset();
}

Texture& Label::texture() const {
    if (!texture_) texture_ = typeset(text_, style_);
    return *texture_;
}

void Label::draw(Canvas& canvas, const Affine& transform) { canvas.add(texture(), transform, ownBox(), color()); }

}  // namespace engine
