#pragma once

#include "core/prelude.h"
#include "engine/render_texture.h"

namespace pomvale {

/// A window-sized sheet of dirt (or wrinkles) that is wiped away by stamping an eraser along each stroke. The dirt is
/// put on with paint().
class ErasableLayer : public RenderTexture {
public:
    struct Eraser {
        Sprite* sprite;  ///< Is left where the last stamp was, so its box tells what has just been wiped.
        Blend blend = Blend::EraseByAlpha;
        Vec2 offset;         ///< From the stroke to the stamp.
        bool spins = false;  ///< Takes a random rotation for each stamp.
    };

    ErasableLayer() { setPosition(kWindowCentre); }

    using RenderTexture::paint;
    void paint(std::string_view picture, Vec2 position);
    void setEraser(const Eraser& newEraser);

    /// Stamps at every unit from `from` to just short of `to`. `mayWipe` is asked at each stamp, with the eraser in
    /// place. Returns false, and does nothing, for a stroke of one unit or less.
    bool wipe(Vec2 from, Vec2 to, const std::function<bool()>& mayWipe = {});

private:
    Eraser eraser{};
};

}  // namespace pomvale
