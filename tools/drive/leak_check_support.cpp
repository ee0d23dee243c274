// What the leak checker needs in order to work beside an OpenGL driver. Every program that drives the game has this.

// The driver would be unloaded with the last window, and what its static variables hold would then look like leaks.
extern "C" int dlclose(void*) { return 0; }

// The checker guesses the extent of a loaded library's thread-local storage, and now and then crashes on a wrong guess.
// It finds that storage without guessing too, among the loader's own allocations.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
