#pragma once
// The only scene loader: single loads of the start-up scenes, and level
// scenes loaded beside the home scene after unloading the previous ones.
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

private:
    ke::Routine HandleCustomSceneLoading();
    ke::Routine HandleCurrentSceneLoading();
    ke::Routine HandleLevelChange(int change);
};

}  // namespace kelvorn
