#include "desktop/signals.h"

#include <pthread.h>

#include <atomic>
#include <thread>

#include "desktop/sdl.h"

namespace desktop {
namespace {

/// The signals that the program takes for itself. Set once by quitOnSignals, before any other thread runs, and only
/// read after.
sigset_t taken = [] {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, signal);
    return set;
}();
std::atomic<bool> quitSignalled = false;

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

void takeSignals() {
    for (int signal = 0, count = 0;;) {
        if (sigwait(&taken, &signal) != 0) continue;
        // Whoever sends another finds the program still there after the first, and its thread may never get to the
        // quit: it can be waiting on a display or a folder that doesn't answer. The saved game is consistent at every
        // moment, so nothing saved is lost.
        if (++count > 1) endBy(signal);
        // Set before the quit is pushed: whoever finds it unset once SDL's events have stopped can count on the push
        // failing, or reaching whatever takes events next.
        quitSignalled = true;
        SDL_Event quit{.type = SDL_QUIT};
        quit.quit.timestamp = SDL_GetTicks();
        // Where SDL's events are not running, or drop the quit, nothing would take it.
        if (SDL_PushEvent(&quit) != 1) endBy(signal);
    }
}

}  // namespace

void quitOnSignals() {
    // SDL would otherwise catch two of them in a way of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // One that whoever started the program set aside stays so, and goes ignored to what the program starts. It is not
    // blocked either: a blocked signal is kept for sigwait even while it is ignored.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction disposition = {};
        if (sigaction(signal, nullptr, &disposition) == 0 && disposition.sa_handler == SIG_IGN)
            sigdelset(&taken, signal);
    }
    if (sigisemptyset(&taken)) return;
    pthread_sigmask(SIG_BLOCK, &taken, nullptr);
    // A program that a library forks, such as a sound or message server that it starts, must not inherit the block.
    pthread_atfork(nullptr, nullptr, [] { pthread_sigmask(SIG_UNBLOCK, &taken, nullptr); });
    std::thread(takeSignals).detach();
}

sigset_t endingSignals() { return taken; }

bool isQuitSignalled() { return quitSignalled; }

}  // namespace desktop
