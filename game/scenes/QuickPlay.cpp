/*
 * Runs the levels without menus, by means of a persistent component that watches the game manager
 * for the end of a level. Progress is kept in the stored level number, which is raised only after
 * a win; the reload then picks up whatever number is stored.
 */
#include "game/scenes/QuickPlay.h"

#include "engine/core/Engine.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/ResourceLoader.h"
#include "game/scenes/GameHost.h"
#include "game/screens/QZ_SceneManager.h"

namespace kelvorn {
namespace {

// Moves on two seconds after a level ends: to the next level after a win
// (while there is one), to the same level again after a loss.
class QuickPlay : public ke::Component {
protected:
    void Update() override {
        QZ_GameManager* gm = QZ_GameManager::instance.Get();
        if (!gm || !gm->isGameOver) {
            // Any frame without a finished level restarts the count, so the two seconds are always
            // unbroken.
            overFor_ = 0;
            return;
        }
        overFor_ += ke::Time::deltaTime();
        if (overFor_ < 2.0f) return;
        overFor_ = 0;
        QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
        if (tbm && tbm->VictoryDeclared()) {
            // After a win on level 7 this looks for "Ni/Ni8"; if there is none, the number stays
            // and level 7 is played again.
            int next = QZ_StatsData::_LevelOn() + 1;
            if (ResourceLoader::ResourceExists<ke::ObjectTemplate>(fmt::format("Ni/Ni{}", next))) QZ_StatsData::_LevelOn(next);
        }
        QZ_SceneManager::instance->LoadCurrentScene();
    }

private:
    float overFor_ = 0;
};

}  // namespace

void StartQuickPlay() {
    ke::Engine& e = ke::Engine::Current();
    e.RegisterScene("Boot", [](ke::Scene&) {
        BuildGameHost();
        ke::GameObject* go = ke::GameObject::Create("QuickPlay");
        go->AddComponent<QuickPlay>();
        ke::DontDestroyOnLoad(go);
    });
    // Comes first because the next line uses shared objects that the game host has to set up.
    e.LoadScene("Boot");
    QZ_SceneManager::instance->LoadSceneAdditive(InfoMaster::instance->scene_game);
}

}  // namespace kelvorn
