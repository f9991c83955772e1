/*
 * Runs level scene switches from a queue and keeps the list of additively loaded scenes. The
 * public calls for a switch put an entry in the queue through Request, and RunSwitches takes the
 * entries in order, awaiting each handler before the next. The handlers that load a scene first
 * unload what loadedScenes names, then go through LoadSceneAdditive, which records the new scene
 * and notifies the game manager. LoadScene bypasses the queue and the list.
 */
#include "game/screens/QZ_SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/services/Ads_Interstitial.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_SceneManager);

void QZ_SceneManager::Request(Switch s) {
    pending_.push_back(std::move(s));
    // While the loop runs, a request just joins the queue; the loop looks at it again after each
    // step.
    if (!switching_) StartRoutine(RunSwitches());
}

ke::Routine QZ_SceneManager::RunSwitches() {
    switching_ = true;
    while (!pending_.empty()) {
        // The entry is moved out before the await, so requests arriving meanwhile can change the
        // queue freely.
        Switch s = std::move(pending_.front());
        pending_.pop_front();
        ke::Routine step;
        switch (s.kind) {
            case Switch::Custom:
                // Set when the switch gets its turn, not when it is asked for, so two waiting
                // custom scenes do not overwrite each other's name.
                customScene = s.scene;
                step = HandleCustomSceneLoading();
                break;
            case Switch::Current: step = HandleCurrentSceneLoading(); break;
            case Switch::LevelChange: step = HandleLevelChange(s.change); break;
            case Switch::UnloadAll: step = UnloadAllScenesAsync(); break;
        }
        co_await step;
    }
    switching_ = false;
}

void QZ_SceneManager::LoadCustomScene(std::string sceneName) { Request({Switch::Custom, std::move(sceneName)}); }

ke::Routine QZ_SceneManager::HandleCustomSceneLoading() {
    ke::Routine unload = UnloadAllScenesAsync();
    co_await unload;
    LoadSceneAdditive(customScene);
}

void QZ_SceneManager::LoadCurrentScene() { Request({Switch::Current, {}}); }

ke::Routine QZ_SceneManager::HandleCurrentSceneLoading() {
    ke::Routine unload = UnloadAllScenesAsync();
    co_await unload;
    InfoMaster* info = InfoMaster::Instance();
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    // The flags are read after the unload. The special scene goes before the wooden one when both
    // are set, and without a game manager the normal game scene is loaded.
    if (gm && gm->isSpecialLevel) {
        LoadSceneAdditive(info->scene_special);
    } else if (gm && gm->isWooden) {
        LoadSceneAdditive(info->scene_wooden);
    } else {
        LoadSceneAdditive(info->scene_game);
    }
}

void QZ_SceneManager::LoadNextLevel() { Request({Switch::LevelChange, {}, +1}); }

void QZ_SceneManager::LoadPreviousLevel() { Request({Switch::LevelChange, {}, -1}); }

ke::Routine QZ_SceneManager::HandleLevelChange(int change) {
    ke::Routine unload = UnloadAllScenesAsync();
    co_await unload;
    // The level changes once the old scenes are gone and before the new one loads, so code run by
    // the load already sees it: +1 on level 12 gives 13.
    QZ_StatsData::_LevelOn(QZ_StatsData::_LevelOn() + change);
    LoadSceneAdditive(InfoMaster::Instance()->scene_game);
}

void QZ_SceneManager::UnloadAllScenes() {
    // The timer stops at once, even when the unload itself has to wait behind other switches.
    if (QZ_InGameTimer* timer = QZ_InGameTimer::instance.Get()) timer->StopTimer();
    Request({Switch::UnloadAll, {}});
}

ke::Routine QZ_SceneManager::UnloadAllScenesAsync() {
    // Works on a copy, because entries leave loadedScenes during the loop and other code can
    // change it while an unload is awaited.
    std::vector<std::string> names = loadedScenes;
    for (const std::string& name : names) {
        ke::AsyncOperation op = ke::Engine::Current().UnloadSceneAsync(name);
        co_await op;
        // Only what was unloaded leaves the set: a scene loaded meanwhile stays known.
        auto it = std::find(loadedScenes.begin(), loadedScenes.end(), name);
        if (it != loadedScenes.end()) loadedScenes.erase(it);
    }
    QZ_Global::DebugLog("All scenes have been unloaded.");
}

// An empty, already loaded or unlisted name is turned down before anything changes, so
// CurrentSceneName and the _JustEntered flag stay as they were.
void QZ_SceneManager::LoadSceneAdditive(const std::string& sceneName) {
    if (sceneName.empty()) {
        ke::Log::Error("Scene name is null or empty.");
        return;
    }
    if (std::find(loadedScenes.begin(), loadedScenes.end(), sceneName) != loadedScenes.end()) {
        ke::Log::Warn("Scene '{}' is already loaded.", sceneName);
        return;
    }
    if (!DoesSceneExist(sceneName)) {
        ke::Log::Error("Scene '{}' is not in the build list; nothing was loaded", sceneName);
        return;
    }
    ke::Engine::Current().LoadScene(sceneName, ke::LoadSceneMode::Additive);
    loadedScenes.push_back(sceneName);
    CurrentSceneName = sceneName;
    QZ_Global::DebugLog("Scene loaded additively: " + sceneName);
    // Called after the list and CurrentSceneName are updated, so the game manager finds them
    // current.
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->OnLevelSceneLoaded();
    // The first load after entering shows no interstitial; it clears the flag, and later loads ask
    // for one.
    if (!QZ_Global::_JustEntered)
        if (QZ_AdsManager* ads = QZ_AdsManager::instance.Get())
            if (Ads_Interstitial* interstitial = ads->_interstitial.Get()) interstitial->ShowInterstitial();
    QZ_Global::_JustEntered = false;
}

void QZ_SceneManager::LoadScene(const std::string& sceneName) { StartRoutine(LoadSceneAsync(sceneName)); }

// Takes the name by value: the routine can outlast the caller's string, and a reference would then
// dangle.
ke::Routine QZ_SceneManager::LoadSceneAsync(std::string sceneName) {
    ke::AsyncOperation op = ke::Engine::Current().LoadSceneAsync(sceneName, ke::LoadSceneMode::Single);
    co_await op;
}

bool QZ_SceneManager::DoesSceneExist(std::string_view sceneName) {
    ke::Engine& e = ke::Engine::Current();
    for (int i = 0; i < e.SceneCountInBuildList(); ++i)
        if (e.SceneNameInBuildList(i) == sceneName) return true;
    return false;
}

}  // namespace kelvorn
