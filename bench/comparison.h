// Benchmarks measured beside a reference: each comparison registers two Google Benchmark
// functions, and the runner prints the measured time over the reference time at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

using BenchmarkFunction = void (*)(benchmark::State&);

// Registers measured as name and reference as "name [reference: referenceName]"; returns the
// measured benchmark so that arguments can be added. Call from a static initializer.
benchmark::internal::Benchmark* RegisterComparison(const std::string& name,
                                                   BenchmarkFunction measured,
                                                   const std::string& referenceName,
                                                   BenchmarkFunction reference);
