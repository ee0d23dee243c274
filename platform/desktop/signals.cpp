#include "desktop/signals.h"

#include <pthread.h>

#include <csignal>
#include <thread>

#include "desktop/sdl.h"

namespace desktop {
namespace {

sigset_t endings() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, signal);
    return set;
}

/// Ends the program by the signal, as if nothing had caught it.
[[noreturn]] void endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t alone;
    sigemptyset(&alone);
    sigaddset(&alone, signal);
    pthread_sigmask(SIG_UNBLOCK, &alone, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace

void quitOnSignals() {
    // SDL would otherwise catch two of them in a way of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const sigset_t set = endings();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // A program that a library forks, such as a sound or message server that it starts, must not inherit the block.
    pthread_atfork(nullptr, nullptr, [] {
        const sigset_t inherited = endings();
        pthread_sigmask(SIG_UNBLOCK, &inherited, nullptr);
    });
    std::thread([set] {
        for (int signal = 0;;) {
            if (sigwait(&set, &signal) != 0) continue;
            SDL_Event quit{.type = SDL_QUIT};
            quit.quit.timestamp = SDL_GetTicks();
            // Where SDL's events are not running, nothing would take the quit.
            if (SDL_PushEvent(&quit) < 0) endBy(signal);
        }
    }).detach();
}

}  // namespace desktop
