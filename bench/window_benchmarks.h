#ifndef BENCH_WINDOW_BENCHMARKS_H
#define BENCH_WINDOW_BENCHMARKS_H

// The window's benchmarks that need boards known only at run time register
// themselves here; the others register as their file is loaded.
void register_step_view_benchmarks();

#endif // BENCH_WINDOW_BENCHMARKS_H
