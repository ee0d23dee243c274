#pragma once

#include "desktop/images.h"

namespace desktop {

/// Draws with SDL's OpenGL renderer, in premultiplied alpha.
class SdlRenderer : public engine::Renderer {
public:
    /// Throws if there is no OpenGL.
    SdlRenderer(SDL_Window* window, bool waitForDisplay);

    std::optional<engine::Image> readPicture(const std::string& path) override { return readPng(path); }
    bool writePicture(const engine::Image& image, const std::string& path) override { return writePng(image, path); }
    std::optional<engine::Image> typeset(const std::string& text, const engine::TextStyle& style,
                                         const std::string& fontPath) override {
        return typesetter_.typeset(text, style, fontPath);
    }

    std::unique_ptr<engine::Surface> upload(engine::Image image) override;
    std::unique_ptr<engine::Surface> makeTarget(engine::Size size) override;
    void reclaimMemory() override;
    void draw(engine::Surface* target, std::optional<engine::Color> clear,
              std::span<const engine::Patch> patches) override;
    std::optional<engine::Image> readBack(engine::Surface* target) override;

    void present();
    /// Returns when the window has been drawn.
    void finish();

private:
    /// Returns the target's size in pixels.
    SDL_Point select(engine::Surface* target);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Typesetter typesetter_;
};

}  // namespace desktop
