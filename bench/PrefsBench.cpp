// Player-state reads happen every frame; writes happen on taps and wins.
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/QZ_StatsData.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <system_error>

namespace {
namespace fs = std::filesystem;

// The is_transparent tag, paired with std::equal_to<> on the map, lets find() take a string_view
// key directly. Without either of them, each lookup would first have to build a std::string, and
// the floor would include that cost.
struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// A store in a fresh temporary folder, installed for the benchmark's length.
class TempStore {
public:
    // mkdtemp replaces the six X's inside tmpl with a unique suffix and creates the folder. On
    // failure it returns null and dir_ stays empty, so users of this class check OnDisk() before
    // they measure.
    TempStore() {
        std::string tmpl = (fs::temp_directory_path() / "kelvorn-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir_ = tmpl;
        store_.Open(dir_);
        ke::Prefs::Install(&store_);
    }
    ~TempStore() {
        store_.Close();
        // The store is closed before its folder is deleted. The error_code overload of remove_all
        // keeps a failed delete from throwing out of the destructor.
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
    // SkipWithError does not leave the function: the lines after it still run, but the state loop
    // then makes no passes.
    if (!store.OnDisk()) state.SkipWithError("no store on disk");
    // The overload with an argument writes and the one without reads, so this gives the timed read
    // a stored value to find.
    kelvorn::QZ_StatsData::_LevelOn(12);
    for (auto _ : state) benchmark::DoNotOptimize(kelvorn::QZ_StatsData::_LevelOn());
}
BENCHMARK(BM_StatsDataRead);

// The read's floor: a lookup in a bare map of as many keys, with no store around it.
void BM_MapReadFloor(benchmark::State& state) {
    std::unordered_map<std::string, int, Hash, std::equal_to<>> map;
    for (int i = 0; i < 40; ++i) map.emplace(fmt::format("_Key{}", i), i);
    map.emplace("_LevelOn", 12);
    std::string_view key = "_LevelOn";
    for (auto _ : state) {
        // Marks the key as possibly changed on each pass, so the compiler cannot hash it once and
        // reuse the result.
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(map.find(key)->second);
    }
}
BENCHMARK(BM_MapReadFloor);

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
    // The counter makes each value differ from the last, so no pass writes what is already stored.
    for (auto _ : state) kelvorn::QZ_StatsData::_Gems(++coins);
}
BENCHMARK(BM_StatsDataWrite)->Repetitions(9)->ReportAggregatesOnly(true);

// The write's floor: the same statement on a database in memory (no file,
// no journal).
void BM_StatsDataWriteInMemory(benchmark::State& state) {
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    int coins = 0;
    for (auto _ : state) kelvorn::QZ_StatsData::_Gems(++coins);
    // The installed pointer refers to a local, so it is cleared before the store goes out of
    // scope.
    ke::Prefs::Install(nullptr);
}
BENCHMARK(BM_StatsDataWriteInMemory)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PrefStoreFlush(benchmark::State& state) {
    TempStore store;
    if (!store.OnDisk()) state.SkipWithError("no store on disk");
    int coins = 0;
    for (auto _ : state) {
        // A new value goes in before each flush, so Flush has a fresh change to deal with. The
        // time reported covers both calls.
        kelvorn::QZ_StatsData::_Gems(++coins);
        ke::Prefs::Flush();
    }
}
BENCHMARK(BM_PrefStoreFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
