#pragma once

#include "core/prelude.h"
#include "engine/render_texture.h"

namespace pomvale {

/// Shows two nodes with the shape of a mask cut out of them. An absent one is reported, and left out.
class CCMask : public Node {
public:
    CCMask(Node* object, Node* second, Sprite* mask);
    static CCMask* createMaskForObject(Node* object, Node* second, Sprite* mask) {
        return create<CCMask>(object, second, mask);
    }

    void mask() { maskWithClear(kTransparent); }
    void maskWithClear(Color color);
    void maskWithoutClear();
    /// Cuts the mask out of what has been drawn so far.
    void reDrawMask();

    void setObject(Node* node) { object = retain(node); }
    void setMask(Sprite* sprite);
    Sprite* maskSprite() const { return cutter.get(); }
    RenderTexture* getMasked() const { return masked.get(); }
    void setMasked(RenderTexture* texture);

private:
    std::shared_ptr<Node> object, second;
    std::shared_ptr<Sprite> cutter;
    std::shared_ptr<RenderTexture> masked;
};

}  // namespace pomvale
