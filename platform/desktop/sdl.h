/*
 * Ties SDL objects and subsystems to C++ lifetimes, so that leaving a scope, by an exception too,
 * releases them.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

// The function is part of the type, so a handle stores no pointer to it.
template <class Object, void (*destroy)(Object*)>
struct Destroyer {
    void operator()(Object* object) const { destroy(object); }
};

template <class Object, void (*destroy)(Object*)>
using Owned = std::unique_ptr<Object, Destroyer<Object, destroy>>;

using SurfaceHandle = Owned<SDL_Surface, SDL_FreeSurface>;

/// Holds one of SDL's parts open. Throws if it can't be opened.
class SdlPart {
public:
    SdlPart(Uint32 flag, const std::string& complaint) : flag_(flag) {
        if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(complaint + ": " + SDL_GetError());
    }
    SdlPart(const SdlPart&) = delete;
    // Runs only if the constructor didn't throw, so each quit matches one successful init in SDL's
    // count.
    ~SdlPart() { SDL_QuitSubSystem(flag_); }

private:
    Uint32 flag_;
};

}  // namespace desktop
