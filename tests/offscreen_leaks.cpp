// Linked into the widget tests. Qt 5's offscreen platform plugin never frees
// the screen and cursor it creates with the application object, so the leak
// checker of a sanitizer build would fail every widget test on them. Only
// allocations made through the plugin are excused. Qt is built without frame
// pointers, so the plugin shows up in an allocation's stack only when the
// stack is unwound in full; a short context keeps that affordable.
// Without a sanitizer nothing calls these two functions.

extern "C" const char *__lsan_default_suppressions() { return "leak:libqoffscreen.so\n"; }

extern "C" const char *__asan_default_options() { return "fast_unwind_on_malloc=0:malloc_context_size=8"; }
