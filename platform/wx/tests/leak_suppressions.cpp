// Read by LeakSanitizer in the sanitizer build; unused otherwise. The wait
// box tests start the toolkit on a real display, whose libraries keep their
// caches for the life of the process.
#include "platform/wx/desktop_leaks.h"

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return TARVEL_DESKTOP_LIBRARY_LEAKS;
}
