/*
 * Keeps the scene graph in drawing order and passes place, running state and drawing down it. A
 * parent owns its children, while a child points back without owning. Moves go through detach()
 * and insertChild(), which keep the two directions in step.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/scheduler.h"

namespace engine {

void holdUntilEndOfFrame(std::shared_ptr<Node> node) { scheduler().hold(std::move(node)); }

Node::~Node() {
    stopActions();
    unscheduleAll();
    // A child that is retained elsewhere outlives its parent and must not point to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Affine Node::transform() const {
    const Size extent = size();
    const Vec2 pivot{anchor_.x * extent.width, anchor_.y * extent.height};
    Affine placed = Affine::placement(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    if (skew_ != Vec2{}) placed = placed * Affine{1, std::tan(radians(skew_.y)), std::tan(radians(skew_.x)), 1};
    // Upright and at scale 1, the shifts by the pivot cancel, so the position is used as it is,
    // free of rounding.
    if (placedByCorner_ && placed.isUpright() && scale_ == Vec2{1, 1}) return Affine::translation(position_);
    return placed * Affine::translation(-pivot);
}

Affine Node::windowTransform() const { return parent_ ? parent_->windowTransform() * transform() : transform(); }

void Node::adopt(Node& child, int z) {
    // The z comes first, because insertChild() sorts by it. Running comes last, so that onEnter()
    // already finds the parent; a move between two running parents calls neither onEnter() nor
    // onExit().
    child.z_ = z;
    insertChild(child.detach());
    child.setRunning(running_);
}

void Node::insertChild(std::shared_ptr<Node> child) {
    child->parent_ = this;
    // Goes after its equals: among z of 0, 0 and 1, a new 0 lands third.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::detach() {
    // Taken before the erase, which may drop the last other owner.
    auto self = shared_from_this();
    if (parent_) std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    // Held first, so that a node can remove itself from within its own method. Stopping follows
    // onExit(), and so also ends what that starts.
    holdUntilEndOfFrame(detach());
    setRunning(false);
    stopTree();
}

void Node::stopTree() {
    stopActions();
    unscheduleAll();
    for (const auto& child : children_) child->stopTree();
}

Node* Node::childByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (Node* parent = parent_) parent->insertChild(detach());
}

void Node::setRunning(bool running) {
    if (running == running_) return;
    running_ = running;
    // Works on a copy, since a child's onEnter() or onExit() may change the list.
    for (const auto& child : std::vector(children_)) child->setRunning(running);
    running ? onEnter() : onExit();
}

void Node::render(Canvas& canvas, const Affine& parentTransform) {
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    const Affine toTarget = parentTransform * transform();
    const float inherited = canvas.globalZ;
    if (globalZ_ != 0) canvas.globalZ = globalZ_;
    inDrawingOrder([&](Node& child) { child.render(canvas, toTarget); }, [&] { draw(canvas, toTarget); });
    // Put back so that the siblings drawn next do not take this node's value.
    canvas.globalZ = inherited;
}

}  // namespace engine
