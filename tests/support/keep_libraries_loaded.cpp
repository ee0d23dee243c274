// The OpenGL driver is unloaded with the last window, and what its static variables hold would then look like leaks.
// So in the tests no library is ever unloaded.
extern "C" int dlclose(void*) { return 0; }
