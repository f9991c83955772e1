/*
 * Plays an input as a resource file: it is written to an overlay folder, a new engine and an
 * in-memory store are set up, and the level scene runs for a fixed number of frames before it is
 * unloaded. Nothing but the scratch path is kept in the harness between runs. The result holds
 * whether screws were there before unloading, plus the errors logged on the way.
 */
#include "fuzz/LevelFuzzHarness.h"

#include <fstream>
#include <memory>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/art/GameContent.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/Hub.h"
#include "game/screens/QZ_SceneManager.h"

namespace kelvorn {
namespace fs = std::filesystem;

namespace {

// At this step the 150 play frames below make 3 seconds of game time.
constexpr float kFrame = 0.02f;
// Long enough for the set-up's wait, the toolboxes coming in and unheld
// panels falling into the kill zone.
constexpr int kPlayFrames = 150;

void StepFrames(int n) {
    for (int i = 0; i < n; ++i) ke::Engine::Current().Step(kFrame);
}

}  // namespace

LevelFuzzHarness::LevelFuzzHarness(fs::path scratch) : scratch_(std::move(scratch)) { RegisterGameContent(); }

LevelFuzzHarness::~LevelFuzzHarness() {
    std::error_code ec;
    fs::remove_all(scratch_ / "overlay", ec);
}

LevelRunResult LevelFuzzHarness::Run(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string path = "Ni/Ni1";
    if (!text.empty() && text.front() == '@') {
        size_t eol = text.find('\n');
        // For "@Board/Screw" and a line end, eol is 12, so the 11 characters after the @ are
        // taken.
        std::string head = text.substr(1, eol == std::string::npos ? std::string::npos : eol - 1);
        // Only a well-formed path names a file; anything else is a level.
        if (ke::Resources::IsValidPath(head)) {
            path = head;
            // Drops the first line with its line end. Without a line end nothing is left, and the
            // named file is written empty.
            text.erase(0, eol == std::string::npos ? text.size() : eol + 1);
        }
    }
    fs::path overlay = scratch_ / "overlay";
    std::error_code ec;
    // An earlier input may have used another path, and its file would otherwise still override
    // that resource.
    fs::remove_all(overlay, ec);
    fs::path file = overlay / (path + ".json");
    fs::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));

    LevelRunResult result;
    ke::LogCapture log;
    {
        // Declared outside the engine's block, so the store outlives the engine that uses it.
        ke::PrefStore store;
        store.OpenInMemory();
        ke::Prefs::Install(&store);
        {
            auto engine = std::make_unique<ke::Engine>();
            engine->UseManualClock();
            ke::Resources::SetOverlayFolder(overlay);
            ke::Resources::ClearCache();  // the last run's file had the same path
            BuildGameHost();
            BuildHub();
            QZ_StatsData::_LevelOn(1);
            QZ_SceneManager::instance->LoadSceneAdditive(InfoMaster::instance->scene_game);
            StepFrames(kPlayFrames);
            // Read before the scenes are unloaded, while the board still stands.
            if (auto* sm = QZ_ScrewsManager::instance.Get()) result.built = !sm->screwsList.empty();
            QZ_SceneManager::instance->UnloadAllScenes();
            StepFrames(3);
        }
        ke::Prefs::Install(nullptr);
    }
    result.errorLines = log.Count(ke::LogLevel::Error);
    for (const ke::LogLine& line : log.Lines())
        if (line.level == ke::LogLevel::Error) {
            result.firstError = line.text;
            break;
        }
    return result;
}

}  // namespace kelvorn
