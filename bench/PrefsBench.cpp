// Player-state reads happen every frame; writes happen on taps and wins.
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/QZ_StatsData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
namespace fs = std::filesystem;

// A store in a fresh temporary folder, installed for the benchmark's length.
class TempStore {
public:
    TempStore() {
        std::string tmpl = (fs::temp_directory_path() / "kelvorn-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir_ = tmpl;
        store_.Open(dir_);
        ke::Prefs::Install(&store_);
    }
    ~TempStore() {
        store_.Close();
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    bool OnDisk() const { return store_.IsOnDisk(); }

private:
    fs::path dir_;
    ke::PrefStore store_;
};

void BM_StatsDataRead(benchmark::State& state) {
    TempStore store;
    if (!store.OnDisk()) state.SkipWithError("no store on disk");
    kelvorn::QZ_StatsData::_LevelOn(12);
    for (auto _ : state) benchmark::DoNotOptimize(kelvorn::QZ_StatsData::_LevelOn());
}
BENCHMARK(BM_StatsDataRead);

void BM_StatsDataFlagRead(benchmark::State& state) {
    TempStore store;
    if (!store.OnDisk()) state.SkipWithError("no store on disk");
    kelvorn::QZ_StatsData::_AdRemoved(true);
    for (auto _ : state) benchmark::DoNotOptimize(kelvorn::QZ_StatsData::_AdRemoved());
}
BENCHMARK(BM_StatsDataFlagRead);

void BM_StatsDataWrite(benchmark::State& state) {
    TempStore store;
    if (!store.OnDisk()) state.SkipWithError("no store on disk");
    int coins = 0;
    for (auto _ : state) kelvorn::QZ_StatsData::_Gems(++coins);
}
BENCHMARK(BM_StatsDataWrite)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PrefStoreFlush(benchmark::State& state) {
    TempStore store;
    if (!store.OnDisk()) state.SkipWithError("no store on disk");
    int coins = 0;
    for (auto _ : state) {
        kelvorn::QZ_StatsData::_Gems(++coins);
        ke::Prefs::Flush();
    }
}
BENCHMARK(BM_PrefStoreFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
