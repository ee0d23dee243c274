#pragma once

#include <map>

#include "desktop/sdl.h"
#include "engine/renderer.h"

struct _TTF_Font;

namespace desktop {

std::optional<engine::Image> readPng(const std::string& path);
/// Drops the alpha channel.
bool writePng(const engine::Image& image, const std::string& path);

void premultiply(engine::Image& image);
void unpremultiply(engine::Image& image);

/// Turns text into pixels, and keeps the fonts that it has opened.
class Typesetter {
public:
    Typesetter();
    Typesetter(const Typesetter&) = delete;
    ~Typesetter();

    std::optional<engine::Image> typeset(const std::string& text, const engine::TextStyle& style,
                                         const std::string& fontPath);

private:
    _TTF_Font* font(const std::string& path, int size, int outline);

    std::map<std::tuple<std::string, int, int>, _TTF_Font*> fonts_;
};

}  // namespace desktop
