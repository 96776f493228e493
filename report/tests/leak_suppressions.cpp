// Read by LeakSanitizer in the sanitizer build; unused otherwise.
//
// The page views are drawn off screen, so the graphics libraries' own leaks
// are known here; and a damaged report archive breaks off inside the object
// being read, which the Boost reader never hands to an owner nor frees.
#include "platform/offscreen_gl/library_leaks.h"

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return TARVEL_GRAPHICS_LIBRARY_LEAKS "leak:boost::archive::detail::heap_allocation\n";
}
