#pragma once

#include <functional>

#include "desktop/images.h"
#include "desktop/sub_buffer_copy.h"

namespace desktop {

/// Why nothing can be drawn, and what will help: a line for the log, which is also a sentence for a box.
std::string noOpenGl(const std::string& why);

/// Draws with SDL's OpenGL renderer, in premultiplied alpha. The window keeps its last frame, so that a frame can be
/// drawn again in part: in the back buffer where only a part of it can be shown, or else in a texture of its own.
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
    void redraw(engine::Surface* target, std::optional<engine::Color> clear, std::span<const engine::Patch> patches,
                std::span<const engine::Rect> region) override;
    std::optional<engine::Image> readBack(engine::Surface* target) override;

    /// Draws with SDL itself over the window's kept frame, all of which the next present() shows.
    void paintOver(const std::function<void(SDL_Renderer*)>& paint);
    /// Shows what has been drawn on the window since the last time.
    void present();
    /// Whether the window shows only the parts that have changed.
    bool showsParts() const { return subBufferCopy_ != nullptr; }
    /// Whether what was last shown fills the window at its present size. A window takes a new size only at its next
    /// swap, so after a change of size it must be shown whole twice, once at the old size and once at the new.
    bool isSettled() const { return swapsToCome_ == 0; }
    /// Returns when the window has been drawn.
    void finish();

private:
    using TextureHandle = Owned<SDL_Texture, SDL_DestroyTexture>;

    /// Returns the target's size in pixels. The window is its kept frame.
    SDL_Point select(engine::Surface* target);
    SDL_Point selectWindow();
    /// Draws the patches, where `region` is given only within it, in pixels from the top left.
    void drawPatches(engine::Surface* target, SDL_Point pixels, std::optional<engine::Color> clear,
                     std::span<const engine::Patch> patches, std::span<const SDL_Rect> region);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Typesetter typesetter_;
    std::unique_ptr<SubBufferCopy> subBufferCopy_;
    TextureHandle frame_;      ///< The kept frame, where the back buffer can't keep it.
    SDL_Point framePixels_{};  ///< The size of the kept frame; a new one has yet to be drawn whole.
    bool frameIsKept_ = false;
    int swapsToCome_ = 0;            ///< Before the window has its size, and a part of it can be shown alone.
    std::vector<SDL_Rect> unshown_;  ///< Parts of the window drawn since they were last shown.
};

}  // namespace desktop
