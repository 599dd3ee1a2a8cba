#ifndef BENCH_HEAP_COUNTER_H
#define BENCH_HEAP_COUNTER_H

// libheap_counter.so: the heap bytes a piece of a program holds, counted by
// its own malloc, calloc, realloc, free and the aligned variants, which pass
// the work on to glibc's allocator. Qt's strings and byte arrays allocate
// with malloc, so counting operator new alone would miss most of a file
// reader's memory. Preloaded on demand (LD_PRELOAD), because passing every
// allocation through it slows the benchmarks that allocate much by about a
// tenth; the benchmark looks the two functions up by name and counts only
// when they are there. Not built with the sanitizers, which bring an
// allocator of their own.

extern "C" {

// Follows, from now on, every block allocated until heap_counter_stop().
void heap_counter_start();
// The most bytes held at once in the blocks allocated since the start, or
// -1 when more of them were held at once than can be followed. A block freed
// meanwhile that was allocated before the start is not subtracted, so the
// figure errs on the high side, never on the low.
long long heap_counter_stop();

} // extern "C"

#endif // BENCH_HEAP_COUNTER_H
