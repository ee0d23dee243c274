#include "desktop/signals.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <thread>

#include "desktop/sdl.h"

namespace pomvale {
namespace {

constexpr int kNoQuit = 3;
constexpr int kWrongState = 4;

/// How a child ended, for a failing check.
std::string describe(int status) {
    if (WIFSIGNALED(status)) return fmt::format("ended by {}", strsignal(WTERMSIG(status)));
    return fmt::format("exited with {}", WEXITSTATUS(status));
}

/// Waits for the process to end, and returns how it ended.
int waitFor(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

/// Runs `body` in a child that quits on signals as the game does, started with the signals `ignored` set aside as
/// nohup or a script would start it, and returns how the child ended.
int inChildThatQuitsOnSignals(const std::function<void()>& body, std::initializer_list<int> ignored = {}) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
        for (const int signal : ignored) std::signal(signal, SIG_IGN);
        desktop::quitOnSignals();
        body();
        _exit(0);
    }
    return waitFor(child);
}

/// In a child, waits for SDL's quit, and ends the child where another event or none comes.
void awaitQuit() {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, 10000) || event.type != SDL_QUIT) _exit(kNoQuit);
}

/// Whether the signal is ignored, and neither blocked nor waiting, in the thread that asks.
bool isSetAside(int signal) {
    struct sigaction disposition = {};
    sigset_t blocked, pending;
    sigaction(signal, nullptr, &disposition);
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    sigpending(&pending);
    return disposition.sa_handler == SIG_IGN && !sigismember(&blocked, signal) && !sigismember(&pending, signal);
}

TEST(Signals, ToEndAreAQuitWhileSdlTakesEventsAndOtherwiseEndTheProgram) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // From another thread, as from another program, while the program waits for its next event.
        const int quit = inChildThatQuitsOnSignals([signal] {
            if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) _exit(2);
            std::thread([signal] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                kill(getpid(), signal);
            }).detach();
            awaitQuit();
        });
        EXPECT_TRUE(WIFEXITED(quit) && WEXITSTATUS(quit) == 0) << strsignal(signal) << ": " << describe(quit);

        const int ended = inChildThatQuitsOnSignals([signal] {
            kill(getpid(), signal);
            std::this_thread::sleep_for(std::chrono::seconds(10));
            _exit(kNoQuit);
        });
        EXPECT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == signal) << strsignal(signal) << ": " << describe(ended);

        // What the program forks, as a library that starts a server of its own does, takes the signal as usual.
        const int forked = inChildThatQuitsOnSignals([signal] {
            const pid_t grandchild = fork();
            if (grandchild == 0) {
                kill(getpid(), signal);
                std::this_thread::sleep_for(std::chrono::seconds(10));
                _exit(kNoQuit);
            }
            const int status = waitFor(grandchild);
            _exit(WIFSIGNALED(status) && WTERMSIG(status) == signal ? 0 : kNoQuit);
        });
        EXPECT_TRUE(WIFEXITED(forked) && WEXITSTATUS(forked) == 0) << strsignal(signal) << ": " << describe(forked);
    }
}

// As under nohup, which sets SIGHUP aside, or for a job that a script starts in the background, which has SIGINT set
// aside. SIGTERM still ends the program, and it is sent after the others, so that a program that took one of them for
// its quit would take SIGTERM for a second signal, and end by it.
TEST(Signals, ThatWereIgnoredAtTheStartStayIgnoredInTheProgramAndWhatItForks) {
    for (const auto ignored : {std::initializer_list<int>{SIGHUP}, {SIGINT}, {SIGHUP, SIGINT}}) {
        const auto sendIgnored = [ignored] {
            for (const int signal : ignored) kill(getpid(), signal);
        };
        const auto setAside = [ignored] { return std::ranges::all_of(ignored, isSetAside); };
        const std::string name = strsignal(*ignored.begin()) + std::string(ignored.size() > 1 ? " and more" : "");

        const int quit = inChildThatQuitsOnSignals(
            [&] {
                if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) _exit(2);
                sendIgnored();
                kill(getpid(), SIGTERM);
                awaitQuit();
                if (!setAside()) _exit(kWrongState);
                const pid_t grandchild = fork();
                if (grandchild == 0) _exit(setAside() ? 0 : kWrongState);
                const int status = waitFor(grandchild);
                _exit(WIFEXITED(status) ? WEXITSTATUS(status) : kWrongState);
            },
            ignored);
        EXPECT_TRUE(WIFEXITED(quit) && WEXITSTATUS(quit) == 0) << name << ": " << describe(quit);

        // Before SDL's events run, SIGTERM ends the program by itself, and the others before it did nothing.
        const int ended = inChildThatQuitsOnSignals(
            [&] {
                sendIgnored();
                kill(getpid(), SIGTERM);
                std::this_thread::sleep_for(std::chrono::seconds(10));
                _exit(kNoQuit);
            },
            ignored);
        EXPECT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == SIGTERM) << name << ": " << describe(ended);
    }
}

// The program may never come to the quit that the first asked for, as where its display stops answering.
TEST(Signals, ASecondWhileTheFirstIsCarriedOutEndsTheProgramByIt) {
    struct Case {
        int first, second;
    };
    for (const auto [first, second] : {Case{SIGTERM, SIGTERM}, Case{SIGTERM, SIGINT}, Case{SIGHUP, SIGTERM}}) {
        const int ended = inChildThatQuitsOnSignals([first, second] {
            if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) _exit(2);
            kill(getpid(), first);
            // The quit shows that the first was taken; two of a kind that wait together would be only one.
            awaitQuit();
            kill(getpid(), second);
            std::this_thread::sleep_for(std::chrono::seconds(10));
            _exit(kNoQuit);
        });
        EXPECT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == second)
            << strsignal(first) << " then " << strsignal(second) << ": " << describe(ended);
    }
}

}  // namespace
}  // namespace pomvale
