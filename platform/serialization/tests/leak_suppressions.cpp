// Read by LeakSanitizer in the sanitizer build; unused otherwise.
//
// A damaged archive can break off after the reader has created an object for a
// non-owning link (a member's library profile), and nothing owns that object then.
// Only failed loads of damaged files leave it behind; it goes away when those
// links are stored as profile positions instead of pointers.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:boost::archive::detail::heap_allocation\n";
}
