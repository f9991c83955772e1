#pragma once
// Runs one fuzz input through one of the game's data paths: a data record
// loader (the input is the record's file), the time-stamp parser (the input
// is a saved stamp) or the player store's open path (the input is the
// database file). The fuzz targets and the regression suite share it, so a
// saved input replays exactly.
//
// Beyond what the sanitizers catch, a run breaks a rule of the path when
// `finding` is set: a loader that refuses in other than one error line, a
// stamp that parses but does not print back to itself, a store that opens
// without a clear line and cannot keep a value written to it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ke {
class Engine;
}

namespace kelvorn {

enum class DataFuzzPath { Colours, Features, DailyRewards, SpinWheel, RoadMap, Quests, Shop, Stamp, Store };

struct DataFuzzPathInfo {
    DataFuzzPath path;
    const char* name;  // the target's name and its corpus and regression folder
};
// Every path, in a fixed order.
const std::vector<DataFuzzPathInfo>& DataFuzzPaths();
std::optional<DataFuzzPath> DataFuzzPathNamed(std::string_view name);

struct DataRunResult {
    int errorLines = 0;
    std::string firstError;
    std::string finding;  // empty unless a rule of the path was broken
};

class DataFuzzHarness {
public:
    // `scratch`: an empty folder the harness may fill.
    explicit DataFuzzHarness(std::filesystem::path scratch);
    ~DataFuzzHarness();
    DataFuzzHarness(const DataFuzzHarness&) = delete;
    DataFuzzHarness& operator=(const DataFuzzHarness&) = delete;

    DataRunResult Run(DataFuzzPath path, const uint8_t* data, size_t size);
    DataRunResult Run(DataFuzzPath path, const std::string& bytes) {
        return Run(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }

private:
    std::string RunRecord(DataFuzzPath path, const std::string& bytes);
    std::string RunStamp(const std::string& bytes);
    std::string RunStore(const std::string& bytes);

    std::filesystem::path scratch_;
    std::unique_ptr<ke::Engine> engine_;
};

}  // namespace kelvorn
