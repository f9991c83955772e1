// The benchmarks start as the game does: its content registered before any
// template is read.
#include "game/art/GameContent.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    kelvorn::RegisterGameContent();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
