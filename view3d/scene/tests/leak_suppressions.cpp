// Read by LeakSanitizer in the sanitizer build; unused otherwise: the
// off-screen context's and the font libraries' own process-lifetime caches.
#include "platform/offscreen_gl/library_leaks.h"

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return TARVEL_GRAPHICS_LIBRARY_LEAKS;
}
