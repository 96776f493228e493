// Read by LeakSanitizer in the sanitizer build; unused otherwise.
//
// A damaged archive can break off after the reader has created an object for a
// non-owning link (a member's library profile), and nothing owns that object then;
// an object whose own read breaks off is not handed to any owner either (the
// Boost reader never frees what it created). Only failed loads of damaged files
// leave them behind; the first goes away when those links are stored as profile
// positions instead of pointers.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:boost::archive::detail::heap_allocation\n";
}
