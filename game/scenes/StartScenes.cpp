/*
 * Registers the splash, title, home and three level scenes under configured names and starts the
 * game at the first of them. Registration only stores the builders; a scene's objects are made
 * when it is loaded. The splash builder also brings up the start-up services, so it has to run
 * before the scenes that rely on them.
 */
#include "game/scenes/StartScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Config.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/HomeScene.h"
#include "game/scenes/LevelScene.h"
#include "game/screens/QZ_Splash.h"
#include "game/screens/QZ_Title.h"

namespace kelvorn {

namespace {
ke::GameObject* StarterCanvas(const char* name, const char* look) {
    ke::GameObject* root = ke::GameObject::CreateUI(name);
    root->AddComponent<ke::Canvas>();
    ke::Instantiate(look, root->transform());
    return root;
}

// A key that is absent, not a string or empty gives the fallback and logs an error, so a faulty
// configuration never leaves a scene without a name.
std::string SceneName(const ke::Json& config, const char* key, const char* fallback) {
    auto it = config.find(key);
    if (it != config.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
    ke::Log::Error("InfoMaster: no {} in the configuration; using \"{}\"", key, fallback);
    return fallback;
}
}  // namespace

void BuildSplashScene(ke::Scene&) {
    BuildStartupServices();
    StarterCanvas("SplashCanvas", "UI/Splash")->AddComponent<QZ_Splash>();
}

void BuildTitleScene(ke::Scene&) { StarterCanvas("TitleCanvas", "UI/Title")->AddComponent<QZ_Title>(); }

void RegisterStartScenes(const StandIns& standIns) {
    // A configuration that is missing, or is not an object, becomes an empty one: all six names
    // then fall back.
    ke::Json config = ke::LoadConfigJson("InfoMaster").value_or(ke::Json::object());
    if (!config.is_object()) config = ke::Json::object();
    ke::Engine& e = ke::Engine::Current();
    e.RegisterScene(SceneName(config, "scene_splash", "Splash"), BuildSplashScene);
    e.RegisterScene(SceneName(config, "scene_title", "Title"), BuildTitleScene);
    e.RegisterScene(SceneName(config, "scene_home", "Home"), [standIns](ke::Scene& s) { BuildHomeScene(s, standIns); });
    e.RegisterScene(SceneName(config, "scene_game", "Game"), [](ke::Scene& s) { BuildLevelScene(s, LevelKind::Normal); });
    e.RegisterScene(SceneName(config, "scene_wooden", "GameWooden"), [](ke::Scene& s) { BuildLevelScene(s, LevelKind::Wooden); });
    e.RegisterScene(SceneName(config, "scene_special", "GameSpecial"),
                    [](ke::Scene& s) { BuildLevelScene(s, LevelKind::Special); });
}

void StartGame(const StandIns& standIns) {
    RegisterStartScenes(standIns);
    // Index 0 is the splash scene because it is registered first; changing the order above changes
    // where the game starts.
    ke::Engine::Current().LoadScene(ke::Engine::Current().SceneNameInBuildList(0));
}

}  // namespace kelvorn
