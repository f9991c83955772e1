#pragma once
// The only scene loader: single loads of the start-up scenes, and level
// scenes loaded beside the home scene after unloading the previous ones.
//
// Level switches (a custom scene, the current level again, the next or
// previous level, unloading every level scene) run one at a time: a switch
// asked for while another runs waits in line and runs after it, so two
// switches never unload the same scenes at once, none is lost, and no level
// scene stays loaded behind the home view. The start-up loads do not wait.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_SceneManager : public Singleton<QZ_SceneManager> {
public:
    std::vector<std::string> loadedScenes;  // in the order they were loaded
    std::string customScene;
    std::string CurrentSceneName;

    void LoadCustomScene(std::string sceneName);
    void LoadCurrentScene();
    void LoadNextLevel();
    void LoadPreviousLevel();
    void UnloadAllScenes();
    ke::Routine UnloadAllScenesAsync();
    void LoadSceneAdditive(const std::string& sceneName);
    void LoadScene(const std::string& sceneName);
    ke::Routine LoadSceneAsync(std::string sceneName);
    static bool DoesSceneExist(std::string_view sceneName);

    // A level switch is running or waiting.
    bool IsSwitching() const { return switching_ || !pending_.empty(); }

private:
    struct Switch {
        enum Kind { Custom, Current, LevelChange, UnloadAll } kind;
        std::string scene;
        int change = 0;
    };
    void Request(Switch s);
    ke::Routine RunSwitches();
    ke::Routine HandleCustomSceneLoading();
    ke::Routine HandleCurrentSceneLoading();
    ke::Routine HandleLevelChange(int change);

    std::deque<Switch> pending_;
    bool switching_ = false;
};

}  // namespace kelvorn
