#pragma once

#include "core/helpers.h"
#include "engine/menu.h"

namespace pomvale {

Sprite* createSprite(Node* parent, std::shared_ptr<Texture> texture, Vec2 position, int z);
/// Takes the picture for the compact layout, if there is one.
Sprite* createBackground(Node* parent, std::string_view picture, std::string_view compactPicture = {});
MenuItem* createButton(Node* parent, std::string_view normal, std::string_view selected, MenuItem::Callback callback,
                       Vec2 position);
Label* createLabel(Node* parent, std::string text, std::string font, Vec2 position, float size, Color color, int tag);
Label* createLabelSystem(Node* parent, std::string text, std::string font, Vec2 position, float size, Color color,
                         int tag);

/// A background, a spinner and the title in the player's language, over everything else.
void AddLoadingScreen(Node* parent);
void RemoveLoadingScreen(Node* parent);

// Counters in the store.
int GetValueForKey(const std::string& key);
void IncrementItem(const std::string& key);
void DecrementItem(const std::string& key);

inline void PopupOpenSound() { playEffect("window pop up open.mp3"); }
inline void PopupCloseSound() { playEffect("window pop up close.mp3"); }
inline void PutSound() { playEffect("put sound.mp3"); }
inline void ToolEntrySound() { playEffect("tool entry.mp3"); }
inline void PlaySparkle() { playEffect(fmt::format("Sparkle {}.mp3", 2 + randomBelow(4))); }

void MoveToPositionEffect(Node* node, Vec2 position, float wait);
/// Takes a tool back to its place, where the picture of it at rest then shows instead.
void ToolBackToPositionEffect(Node* tool, Node* resting, Vec2 position, float wait);
/// Pulses about the node's present scale, unless it pulses already.
void ScaleInOutEffect(Node* node, float wait);
/// Pulses about the compact layout's scale.
void ScaleInOutEffect(Node* node);

/// Whether `point`, in the space of `reference`, lies on `object`.
bool isObjectIntersect(Vec2 point, const Node* object, const Node* reference);
/// `format` is in the style of printf.
std::string getFormatedString(std::string_view format, int number);

}  // namespace pomvale
