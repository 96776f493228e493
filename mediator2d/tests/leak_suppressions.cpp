// Read by LeakSanitizer in the sanitizer build; unused otherwise. The
// mediator's tests draw plans off screen, so the graphics libraries' own
// leaks are known here too.
#include "platform/offscreen_gl/library_leaks.h"

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return TARVEL_GRAPHICS_LIBRARY_LEAKS; }
