// The benchmarks' entry: the heap behaves as it does in the program.
#include <benchmark/benchmark.h>

#include "platform/threads/heap_policy.h"

int main(int argc, char** argv)
{
    platform::keepFreedMemoryCompact();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
