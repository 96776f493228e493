// Read by LeakSanitizer in the sanitizer build; unused otherwise. The shell
// tests run the editors, which load fonts: the graphics libraries' own leaks
// are not ours.
#include "platform/offscreen_gl/library_leaks.h"

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return TARVEL_GRAPHICS_LIBRARY_LEAKS; }
