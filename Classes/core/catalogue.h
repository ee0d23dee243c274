#pragma once

#include <map>

#include "core/prelude.h"

namespace pomvale {

using SceneFactory = Scene* (*)();

/// How any scene opens any other without including it. The app fills it in.
struct Catalogue {
    SceneFactory home = nullptr;
    std::map<int, SceneFactory> rooms;  ///< By room number.
    std::map<int, SceneFactory> games;  ///< By game id. The dress-up is not among them.
    SceneFactory dressUp = nullptr;
    SceneFactory levelScene = nullptr;
    Layer* (*levelOverlay)() = nullptr;
};

inline Catalogue catalogue;

// Seconds of the ring transition.
constexpr float kAtOnce = 0;
constexpr float kShortRing = 0.6f;
constexpr float kMediumRing = 1.0f;
constexpr float kLongRing = 1.5f;

// Each of these tells the running scene that it is being left, builds the next and changes to it. A scene is left only
// once: they do nothing while a change is under way. Nor do they for a room or game that does not exist.

void openScene(SceneFactory factory, float ringSeconds);
void openRoom(int room, float ringSeconds);
void openGame(int gameId, float ringSeconds);
inline void openHome(float ringSeconds) { openScene(catalogue.home, ringSeconds); }

/// Goes back from a mini-game to the room `Current_View`.
void returnToRoom();

/// A mini-game, as its start hint sees it.
class Startable {
public:
    /// Called once, when the hint closes.
    virtual void startPlay() = 0;

protected:
    ~Startable() = default;
};

/// A room, as the settings panel and the star exchange see it.
class Decoratable {
public:
    /// While the heroine runs to a door, the panel ignores touches.
    virtual bool isLeavingRoom() const = 0;
    virtual void Open_UpdatePopup() = 0;
    /// Puts a bought decoration in its place, and stores it and the new balance.
    virtual void Update_Item(int item) = 0;

protected:
    ~Decoratable() = default;
};

}  // namespace pomvale
