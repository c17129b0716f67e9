// Mesa's software renderer keeps allocations it never frees (in code it loads and unloads
// itself); in a sanitizer build they would be reported as leaks at exit. This executable
// draws through it, so it turns leak checking off; address and undefined-behaviour checks
// stay on.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
