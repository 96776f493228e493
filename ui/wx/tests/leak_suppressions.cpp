// Read by LeakSanitizer in the sanitizer build; unused otherwise. These tests
// open a real frame, so the desktop stack's own caches stay allocated for the
// life of the process: the program's leak list, and the off-screen graphics
// libraries' for the pictures the tests draw.
#include "platform/offscreen_gl/library_leaks.h"
#include "platform/wx/desktop_leaks.h"

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return TARVEL_GRAPHICS_LIBRARY_LEAKS TARVEL_DESKTOP_LIBRARY_LEAKS;
}
