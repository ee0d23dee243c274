/*
 * Puts ready-placed nodes into a scene and starts small effects on them. The create functions
 * attach the new node to its parent before returning it, so callers only adjust it further. The
 * loading screen keeps no pointers: its pieces are marked with tags, and removal finds them by the
 * same tags. The effects start actions and return at once, and the counters go straight to the
 * store.
 */
#include "core/toolkit/scene_helpers.h"

#include <fmt/printf.h>

#include "core/globals.h"
#include "engine/store.h"

namespace pomvale {
namespace {

constexpr int kMoveTag = 5555;
constexpr int kLoadingBackgroundTag = 7777, kSpinnerTag = 7778, kTitleTag = 7779;

// Keyed by globals.LanguageID. A language without an entry gets a loading screen without a title.
const std::map<int, const char*> kTitles{
    {2, "Title_Arabic.png"},
    {10, "Title_German.png"},
    {13, "Title_Engilsi.png"},
    {15, "Title_Spanish.png"},
    {19, "Title_French.png"},
    {21, "Title_Hindi.png"},
    {26, "Title_Japanese.png"},
    {29, "Title_Korean.png"},
    {34, "Title_Dutch.png"},
    {41, "Title_Russian.png"},
    {54, "Title_Chinese(Simplified).png"},
};

Label* addLabel(Node* parent, std::string text, TextStyle style, Vec2 position, int tag) {
    Label* label = parent->addChild(create<Label>(std::move(text), std::move(style)), 1);
    // The vertical anchor of 0.7 instead of 0.5 shifts the text off centre by a fifth of its
    // height, so positions passed in are not the middle of the label.
    label->setAnchor({0.5f, 0.7f});
    label->setPosition(position);
    label->setTag(tag);
    return label;
}

}  // namespace

Sprite* createSprite(Node* parent, std::shared_ptr<Texture> texture, Vec2 position, int z) {
    Sprite* sprite = parent->addChild(create<Sprite>(std::move(texture)), z);
    sprite->setPosition(position);
    return sprite;
}

Sprite* createBackground(Node* parent, std::string_view picture, std::string_view compactPicture) {
    return createSprite(parent, compactPicture.empty() ? picture : compactPicture, kWindowCentre);
}

MenuItem* createButton(Node* parent, std::string_view normal, std::string_view selected, MenuItem::Callback callback,
                       Vec2 position) {
    Menu* menu = parent->addChild(create<Menu>());
    // The position goes to the menu, not to the item. The returned item's own position is
    // therefore relative to this point.
    menu->setPosition(position);
    return menu->addChild(create<MenuItem>(normal, selected, std::move(callback)));
}

Label* createLabel(Node* parent, std::string text, std::string font, Vec2 position, float size, Color color, int tag) {
    return addLabel(parent, std::move(text), {.font = std::move(font), .size = size, .color = color}, position, tag);
}

Label* createLabelSystem(Node* parent, std::string text, std::string font, Vec2 position, float size, Color color,
                         int tag) {
    const TextStyle style{.font = std::move(font), .size = size, .isSystemFont = true, .color = color};
    return addLabel(parent, std::move(text), style, position, tag);
}

void AddLoadingScreen(Node* parent) {
    constexpr int kBackgroundZ = 455564566, kContentZ = 564646566;
    Sprite* background = createBackground(parent, "Loading_Bgipad.png");
    // createBackground takes no layer, so it is raised afterwards. It must stay below kContentZ,
    // or it would cover the spinner and the title.
    background->setZ(kBackgroundZ);
    background->setTag(kLoadingBackgroundTag);
    background->setScaleX(1.3f);

    Sprite* spinner = createSprite(parent, "Loading_Loading.png", {kWindowCentre.x, 200}, kContentZ);
    spinner->setTag(kSpinnerTag);
    // 20 degrees every 0.1 seconds makes a full turn in 1.8 seconds.
    spinner->run(forever(rotateBy(0.1f, 20)));

    if (const auto title = kTitles.find(globals.LanguageID); title != kTitles.end()) {
        createSprite(parent, title->second, {kWindowCentre.x, 550}, kContentZ)->setTag(kTitleTag);
    }
}

void RemoveLoadingScreen(Node* parent) {
    for (const int tag : {kLoadingBackgroundTag, kSpinnerTag, kTitleTag}) {
        // The title is missing for languages outside kTitles, so a tag without a node is normal
        // here.
        if (Node* piece = parent->childByTag(tag)) piece->removeFromParent();
    }
}

int GetValueForKey(const std::string& key) { return store().getInt(key); }

void IncrementItem(const std::string& key) { store().save(key, GetValueForKey(key) + 1); }

// There is no lower bound: a counter at 0 is saved as -1.
void DecrementItem(const std::string& key) { store().save(key, GetValueForKey(key) - 1); }

void MoveToPositionEffect(Node* node, Vec2 position, float wait) {
    // The back easing overshoots the position a little before it settles there.
    node->run(sequence(delay(wait), easeBackOut(moveTo(1, position))).tagged(kMoveTag));
}

void ToolBackToPositionEffect(Node* tool, Node* resting, Vec2 position, float wait) {
    // Once back, the tool is put far outside the window instead of being hidden. The other node
    // appears after wait + 1 seconds, just when the one-second move ends: with a wait of 0.5, both
    // happen at 1.5. A change to the move's length must be made in both sequences.
    tool->run(sequence(delay(wait), easeSineOut(moveTo(1, position)), place({200000, 200000})).tagged(kMoveTag));
    resting->run(sequence(delay(wait + 1), showSelf()));
}

void ScaleInOutEffect(Node* node, float wait) {
    // The tag is shared with the other overload, so a pulse started there also counts. A second
    // pulse would take its resting scale from the middle of the first.
    if (node->hasAction(kPulseTag)) return;
    const float x = node->scaleX(), y = node->scaleY();
    const Action beat = sequence(scaleTo(0.5f, x + 0.1f, y + 0.1f), scaleTo(0.5f, x, y));
    node->run(sequence(delay(wait), forever(beat)).tagged(kPulseTag));
}

void ScaleInOutEffect(Node* node) {
    const float y = globals.scaleY;
    // These are absolute scales, whatever the node had before. With a scaleY of 0.9, the height
    // swings between 0.99 and 0.9.
    node->run(forever(sequence(scaleTo(0.5f, 1.1f, 1.1f * y), scaleTo(0.5f, 1, y))).tagged(kPulseTag));
}

bool isObjectIntersect(Vec2 point, const Node* object, const Node* reference) {
    // A direct child's box is already in the space of `reference`. For other nodes the position is
    // converted by way of the window, and a rectangle of the object's size is laid around it.
    if (object->parent() == reference) return object->box().contains(point);
    return Rect::around(reference->fromWindow(object->windowPosition()), object->size()).contains(point);
}

std::string getFormatedString(std::string_view format, int number) { return fmt::sprintf(format, number); }

}  // namespace pomvale
