#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/listeners.h"
#include "engine/timer_key.h"

namespace engine {

class Canvas;
struct RunningAction;
struct Timer;

/// A member of the scene graph. Its parent owns it; without one it lives until the end of the frame, so a plain
/// pointer is safe for as long as the node is in the graph.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Place and shape.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }

    /// The point that the node is placed by, and turns and scales about, as shares of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Unscaled. Children are placed from the bottom left of it.
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    /// The axis-aligned box in the parent's space, whether the node shows or not.
    Rect box() const { return transform()(ownBox()); }
    Rect windowBox() const { return windowTransform()(ownBox()); }
    Vec2 toWindow(Vec2 ownPoint) const { return windowTransform()(ownPoint); }
    Vec2 fromWindow(Vec2 windowPoint) const { return windowTransform().undo(windowPoint); }
    Vec2 windowPosition() const { return parent_ ? parent_->toWindow(position_) : position_; }
    Affine transform() const;
    Affine windowTransform() const;

    // Looks. Visibility passes to the children; colour and opacity do not.

    bool isVisible() const { return visible_; }
    bool isVisibleWithAncestors() const { return visible_ && (!parent_ || parent_->isVisibleWithAncestors()); }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    Opacity opacity() const { return color_.a; }
    void setOpacity(Opacity opacity) { color_.a = opacity; }
    /// The tint, with the opacity as its alpha. Setting it leaves the opacity.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The picture, skeleton or text that the node shows.
    virtual std::string name() const { return {}; }

    // The graph. Equal z draws in order of arrival, and negative z behind the parent.

    /// A child that has another parent is moved here, with its actions and timers.
    template <class Child>
    Child* addChild(Child* child, int z = 0) {
        adopt(*child, z);
        return child;
    }
    /// Also ends the actions and timers of the node and its descendants.
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;

    int z() const { return z_; }
    /// A change of z counts as a new arrival.
    void setZ(int z);
    /// Other than 0, it orders the node, with the descendants that set none, against the whole scene.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    template <class VisitChild, class VisitSelf>
    void inDrawingOrder(const VisitChild& visitChild, const VisitSelf& visitSelf) {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child) visitChild(**child);
        visitSelf();
        for (; child != children_.end(); ++child) visitChild(**child);
    }
    void render(Canvas& canvas, const Affine& parentTransform = {});

    /// A node runs while its scene is on stage. Only then do its actions, timers and listeners work.
    bool isRunning() const { return running_; }
    void setRunning(bool running);

    // Actions.

    void run(const Action& action);
    bool hasActions() const { return actionCount() > 0; }
    int actionCount() const;
    bool hasAction(int tag) const;
    /// Leaves the node's timers and its children alone.
    void stopActions();
    void stopAction(int tag);

    // Timers. A node has one for each key; asking again for one that is pending only changes its interval. A member
    // function is its own key, and may take the seconds that have passed. An interval of 0 is every frame.

    template <class Member>
    void scheduleOnce(Member member, float delay) {
        addTimer(member, bindMember(member), 0, 0, delay);
    }
    template <class Member>
    void schedule(Member member, float interval = 0) {
        addTimer(member, bindMember(member), interval, kEndlessRepeats, 0);
    }
    /// Fires after `delay` (or after the interval, if that is 0), and then `repeats` times more.
    template <class Member>
    void schedule(Member member, float interval, std::uint32_t repeats, float delay) {
        addTimer(member, bindMember(member), interval, repeats, delay);
    }
    void scheduleOnce(const TimerKey& key, float delay, std::function<void()> callback);
    void schedule(const TimerKey& key, float interval, std::function<void()> callback);
    // These two count the time afresh, also for a timer that is pending.
    template <class Member>
    void rescheduleOnce(Member member, float delay) {
        unschedule(member);
        scheduleOnce(member, delay);
    }
    template <class Member>
    void reschedule(Member member, float interval) {
        unschedule(member);
        schedule(member, interval);
    }
    bool isScheduled(const TimerKey& key) const;
    void unschedule(const TimerKey& key);
    void unscheduleAll();

    static constexpr std::uint32_t kEndlessRepeats = UINT32_MAX;

    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*seconds*/) {}

    // Listeners live as long as the node.

    TouchListener* listen(TouchListener listener) { return &touchListeners_.emplace_back(std::move(listener)); }
    KeyListener* listen(KeyListener listener) { return &keyListeners_.emplace_back(std::move(listener)); }
    std::list<TouchListener>& touchListeners() { return touchListeners_; }
    std::list<KeyListener>& keyListeners() { return keyListeners_; }

protected:
    virtual Rect ownBox() const { return {0, 0, size().width, size().height}; }
    virtual void draw(Canvas&, const Affine& /*transform*/) {}
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Makes the position that of the bottom left corner, while the node still turns and scales about its anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    template <class Owner, class Result, class... Seconds>
    std::function<void(float)> bindMember(Result (Owner::*member)(Seconds...)) {
        return [owner = static_cast<Owner*>(this), member]([[maybe_unused]] float seconds) {
            (owner->*member)(Seconds(seconds)...);
        };
    }
    void addTimer(const TimerKey& key, std::function<void(float)> callback, float interval, std::uint32_t repeats,
                  float delay);
    Timer* findTimer(const TimerKey& key) const;

    void adopt(Node& child, int z);
    void insertChild(std::shared_ptr<Node> child);
    std::shared_ptr<Node> detach();
    void stopTree();

    Vec2 position_, scale_{1, 1}, skew_, anchor_;
    Size size_;
    float rotation_ = 0, globalZ_ = 0;
    Color color_;
    int tag_ = kNoTag, z_ = 0;
    bool visible_ = true, running_ = false, placedByCorner_ = false;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;  ///< In drawing order.
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::list<TouchListener> touchListeners_;
    std::list<KeyListener> keyListeners_;
};

void holdUntilEndOfFrame(std::shared_ptr<Node> node);

/// Makes a node. It goes at the end of the frame unless something has added or retained it by then.
template <class Kind, class... Arguments>
Kind* create(Arguments&&... arguments) {
    const auto node = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
    holdUntilEndOfFrame(node);
    return node.get();
}

/// Keeps a node alive outside the graph.
template <class Kind>
std::shared_ptr<Kind> retain(Kind* node) {
    return node ? std::static_pointer_cast<Kind>(node->shared_from_this()) : nullptr;
}

/// A window-sized group. It is placed by its corner, but scales about the window's centre.
class Layer : public Node {
public:
    Layer() {
        setSize(kWindow);
        setAnchor({0.5f, 0.5f});
        placeByCorner();
    }
};

/// The root of what is on stage.
class Scene : public Layer {};

/// A new scene that holds one new layer.
template <class Content>
Scene* createScene() {
    Scene* scene = create<Scene>();
    scene->addChild(create<Content>());
    return scene;
}

}  // namespace engine
