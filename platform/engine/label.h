#pragma once

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

/// Shows UTF-8 text, and is placed by its centre. The text is set again only when it has changed and is needed.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    /// Without a renderer, an estimate.
    Size size() const override { return texture().size(); }
    std::string name() const override { return text_; }

protected:
    void draw(Canvas& canvas, const Affine& transform) override;

private:
    Texture& texture() const;

    std::string text_;
    TextStyle style_;
    mutable std::shared_ptr<Texture> texture_;
};

}  // namespace engine
