// Linked into the widget tests. Qt 5's offscreen platform plugin never frees
// the screen and cursor it creates with the application object, so the leak
// checker of a sanitizer build would fail every widget test on them. Only
// allocations made through the plugin are excused: each of them shows the
// plugin in its stack as the sanitizer's fast unwinder records it, which
// costs little. (Unwinding every allocation in full made the busiest widget
// tests up to nine times slower.) An allocation of the plugin's that holds
// other objects, QScreen's among them, excuses those as well: the leak
// checker counts what a suppressed block reaches as reachable.
// Without a sanitizer nothing calls this function.

extern "C" const char *__lsan_default_suppressions() { return "leak:libqoffscreen.so\n"; }
