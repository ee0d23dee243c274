#pragma once

#include <csignal>

namespace desktop {

/// Lets SIGTERM, SIGINT and SIGHUP end the program as a click on its window's close button does: they become SDL's
/// quit event, so that the program ends in its own time, with its message box, its files and its folders seen to.
/// Before SDL's events are there, and once they are gone, such a signal ends the program at once, as it would by
/// default, and so does a second one that comes while the program is still ending on the first. One that was ignored
/// when this is called, as nohup leaves SIGHUP and a script SIGINT for a job in the background, stays ignored. Call it
/// first, before any thread is started: the threads started after it leave these signals to the one that waits for
/// them. A process forked after it takes them as usual; one started by posix_spawn must be told to.
void quitOnSignals();

/// The signals that `quitOnSignals` takes: SIGTERM, SIGINT and SIGHUP, less those that it found ignored. A program
/// that this one starts should take these by default, and the others as they are, ignored.
sigset_t endingSignals();

/// Whether one of those signals has asked the program to quit. Where SDL's events have stopped since, as when the
/// window could not be opened, the quit went with them, and the program should end without waiting for anyone.
bool isQuitSignalled();

}  // namespace desktop
