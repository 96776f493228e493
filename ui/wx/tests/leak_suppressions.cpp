// Read by LeakSanitizer in the sanitizer build; unused otherwise. These tests
// open a real frame: the desktop stack under the toolkit keeps caches for the
// life of the process (font lists, type registries, D-Bus connections) that it
// never frees. Only leaks in our own code matter here.
#include "platform/offscreen_gl/library_leaks.h"

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return TARVEL_GRAPHICS_LIBRARY_LEAKS
        "leak:libdbus-1.so\n"
        "leak:libglib-2.0.so\n"
        "leak:libgobject-2.0.so\n"
        "leak:libgio-2.0.so\n"
        "leak:libgtk-3.so\n"
        "leak:libgdk-3.so\n"
        "leak:libpango-1.0.so\n"
        "leak:libpangoft2-1.0.so\n"
        "leak:libcairo.so\n"
        "leak:libX11.so\n"
        "leak:libGLX\n"
        "leak:libGL.so\n";
}
