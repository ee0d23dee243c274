/*
 * Paints the nodes into a render texture and then the mask over them, which erases what lies under
 * it. The texture is a child, so the result stays on show until the next painting.
 */
#include "core/toolkit/mask.h"

namespace pomvale {

CCMask::CCMask(Node* object, Node* second, Sprite* mask) : object(retain(object)), second(retain(second)) {
    if (!object) logError("Invalid sprite for object");
    if (!mask) logError("Invalid sprite for mask");
    setMask(mask);
    setMasked(create<RenderTexture>());
}

void CCMask::maskWithClear(Color color) {
    masked->clear(color);
    maskWithoutClear();
}

void CCMask::maskWithoutClear() {
    if (object) masked->paint(*object);
    if (second) masked->paint(*second);
    reDrawMask();
}

void CCMask::reDrawMask() {
    if (cutter) masked->paint(*cutter);
}

void CCMask::setMask(Sprite* sprite) {
    cutter = retain(sprite);
    // The blend is set on the caller's own sprite, which would erase wherever else it is drawn.
    if (cutter) cutter->setBlend(Blend::EraseByAlpha);
}

void CCMask::setMasked(RenderTexture* texture) {
    if (masked) masked->removeFromParent();
    masked = retain(addChild(texture));
    masked->setPosition(kWindowCentre);
}

}  // namespace pomvale
