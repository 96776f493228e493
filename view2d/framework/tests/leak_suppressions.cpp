// Read by LeakSanitizer in the sanitizer build; unused otherwise.
//
// Besides the graphics libraries' own leaks: a picture whose stored sizes are
// damaged breaks its archive off inside the primitive, and Boost leaves the
// primitive it had allocated for the pointer behind (the same family as the
// archive tests' known leak). Only failed loads of damaged files do that.
#include "platform/offscreen_gl/library_leaks.h"

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return TARVEL_GRAPHICS_LIBRARY_LEAKS "leak:boost::archive::detail::heap_allocation<View2D::\n";
}
