#pragma once

#include "core/globals.h"
#include "core/helpers.h"
#include "rooms/hub/walk_rules.h"

// What a room is made of. Points are in the room's own space, which scrolls; zones test where the heroine stands.

namespace pomvale {

struct Backdrop {
    std::string_view picture;
    Vec2 position;
};

/// A piece of furniture or scenery. The heroine is at z 4, and what is below 0 shows through the windows.
struct RoomObject {
    RoomObject(int number, std::string_view picture, Vec2 position, int z = 0)
        : number(number), picture(picture), position(position), z(z) {}
    /// Its picture is the one of that number among the room's `objectFiles`.
    RoomObject(int number, Vec2 position, int z = 0) : RoomObject(number, {}, position, z) {}

    int number;
    std::string_view picture;
    Vec2 position;
    int z;
};

/// A bat passes the windows again and again.
struct BatFlight {
    Vec2 from, to;
    float seconds, rest;
};

struct Leg {
    float seconds;
    Vec2 to;
};

/// The heroine's run through a door, in or out.
struct DoorRun {
    std::optional<Vec2> from;  ///< Without it, from where she stands.
    std::vector<Leg> legs;
    std::optional<float> scrollX;   ///< Where the view starts.
    std::optional<float> scale;     ///< Her size at the start; negative faces left.
    bool turned = false;            ///< She faces the other way than at the room's usual spot.
    std::optional<float> endScale;  ///< On stairs, the size that she takes on within `scaleSeconds`.
    float scaleSeconds = 0;
    std::optional<int> wallZ;  ///< Puts the room's `wallPiece` before or behind her.
    bool silent = false;
};

struct DoorArrow {
    Vec2 position;
    float angle;
    Vec2 slide;
};

/// She takes a door when the finger lifts while she covers its arrow.
struct Door {
    int leadsTo;
    Zone shownIn;
    DoorArrow arrow;
    bool takenAtArrowTip = false;       ///< It is the arrow's left end that she must cover, not its middle.
    Zone onlyTakenIn;                   ///< Keeps it apart from a neighbouring door.
    std::optional<Zone> alwaysTakenIn;  ///< Here she need not cover the arrow.
    std::optional<Backdrop> glow;
    DoorRun out, in;
};

/// One of the favours that a room's visitor may ask, and where it then stands.
struct Request {
    GameId game;
    int slot;  ///< In `ViwCanOpen`.
    Vec2 spot;
    float scale = 0.5f;
    int z = 1;
    Vec2 bubble;
    float bubbleScale = 0.7f;
    Zone zone;        ///< She must stand here, and cover the visitor's feet...
    float reach = 0;  ///< ...or the point this far to their right.
    bool greets = true;
};

struct Chore {
    int number;  ///< In `DirectViewOpen`.
    Zone zone;
    Vec2 button;
};

/// A pink button, which shows near a decoration while one of its items can be afforded.
struct Offer {
    std::vector<int> items;
    std::optional<int> object;  ///< She must touch it.
    bool fromMiddle = false;    ///< To call the button up, she must touch the object's middle.
    Zone zone;
    Vec2 button;
    int z = 2;
};

/// What buying an item does to one object.
struct Decoration {
    int item;
    int object;
    std::string_view picture;  ///< Without one, the object is hidden until it is bought.
};

struct RoomLayout {
    int number;
    std::vector<Backdrop> room_bg;
    std::string_view objectFiles;  ///< The pattern of numbered pictures.
    std::vector<RoomObject> objects;
    std::optional<int> wallPiece;  ///< The object that the heroine passes behind on her way through a door.
    std::vector<BatFlight> bats;
    int panelZ = 1000;

    // The view.
    float scrollX;      ///< At the start.
    float scrollMin;    ///< As far as a swipe can take it.
    float cameraBound;  ///< Right of this, it no longer follows the heroine.

    // The heroine.
    Vec2 entrySpot;
    float heroineScale;  ///< Negative faces left.
    WalkRules walk;

    std::vector<Door> doors;        ///< In the order in which they are tested.
    std::vector<Request> requests;  ///< By `Random_Levels`, from 1.
    std::vector<Chore> chores;
    std::vector<Offer> offers;
    std::vector<Decoration> decorations;
};

}  // namespace pomvale
