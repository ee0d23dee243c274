#pragma once

#include "core/helpers.h"

namespace pomvale {

/// An unseen layer with one of each kind of pointer, and the rooms' two jumping buttons. They wait parked until they
/// are shown; showing one again restarts it at the new place. Delays and durations are seconds.
class HintAnimation : public Layer {
public:
    /// A count for a hint that goes on until it is hidden.
    static constexpr std::uint32_t kUntilHidden = UINT32_MAX;

    HintAnimation();

    // The pointing hand.
    void BlinkHint(Vec2 point) { BlinkHintTimes(point, kUntilHidden); }
    void BlinkHintTimes(Vec2 point, std::uint32_t count);
    void BlinkHint(Vec2 point, float wait);
    void BlinkHint(Vec2 point, float wait, std::uint32_t count);
    /// Both points are moved 50 to the right.
    void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t count, float seconds);
    void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t count, float seconds);
    void HideHint() { putAway(hand); }

    // The pulsing ring.
    void RoundHint(Vec2 point, float wait);
    void HideRoundHint() { putAway(ring); }

    // The hand that taps.
    void RoundBlinkHint(Vec2 point, float wait);
    void HideRoundBlinkHint();

    // The arrows. Hiding leaves their actions running.
    void DirectionArrow(float wait, float angle, Vec2 start, Vec2 slide, std::uint32_t count, float seconds);
    void HideDirectionArrow() { conceal(arrow); }
    void WhiteArrows(float wait, Vec2 middle, std::uint32_t count, float seconds);
    void HideWhiteArrows();

    // The shortcut button of a chore.
    void Show_ViewBtn(Vec2 position, int chore);
    void Hide_ViewBtn() { park(viewButton); }
    /// Opens the game of the chore that was last shown.
    static void ReplaceScene();

    // The pink button of a decoration. `page` is the star exchange's.
    void Show_PinkBtn(Vec2 position, int page);
    void Hide_PinkBtn() { park(pinkButton); }

    // For the rooms' hit tests.
    Sprite* shortcut() const { return viewButton; }
    Sprite* pink() const { return pinkButton; }
    Sprite* directionArrow() const { return arrow; }

    // Effects on any node.
    static void setScalingEffect(Node* node);
    void setScalingEffect(Node* node, float wait);
    static void StopScalingEffect(Node* node);
    /// Rocks the node, alongside whatever else it does.
    void setRotateEffect(Node* node, float angle);
    static void setRotateEffect(Node* node);
    static void StopRotateEffect(Node* node);
    /// A squash and a stretch, as of a tool put down.
    static void ToolPut(Node* node);

private:
    Sprite* addPointer(std::string_view picture);
    static void conceal(Sprite* pointer);
    static void putAway(Sprite* pointer);
    void scale_start();

    Sprite* pressingHand;
    Sprite* liftedHand;
    Sprite* hand;
    Sprite* ring;
    Sprite* leftArrow;
    Sprite* rightArrow;
    Sprite* arrow;
    Sprite* viewButton;
    Sprite* viewPicture;
    Sprite* pinkButton;
    std::weak_ptr<Node> effectTarget;
};

}  // namespace pomvale
