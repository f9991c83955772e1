#pragma once
// Carries one level from its start to its end: the feature records, the
// start-of-level checks, the destination of each tapped screw, the sweep of
// parked screws, and the win or loss.
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "game/core/FeatureItem.h"
#include "game/core/InstanceOF.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_Slot;

class QZ_GameManager : public InstanceOF<QZ_GameManager> {
public:
    bool isGameOver = false;
    bool keptPlaying = false;
    bool isSpecialLevel = false;
    bool isWooden = false;
    // A bomb blew up on this level: any loss of it goes to the defeat popup.
    bool lostByBomb = false;
    ke::Sequence tutorialSeq;
    ke::TemplateRef _glassOver;

    void CheckFeatureUnlocked();
    void CheckFeatureStatus(const FeatureItem& item);
    void SetTutorialText();
    void Checks_Part1();
    void Checks_Part2();
    void GameStarted();
    void ShowTutorial();
    void CheckTutorial();
    void KillTutorial_Timer();
    void GameOver_Victory();
    void GameOver_Loss(bool isDefeat, GAMEOVER_REASON reason);
    void Continueed_Playing();

    QZ_Slot* SendValidSlot(COLOR_TYPE sc, SCREW_TYPE st);
    void SendScrewsFromTempSlots();

    // A level scene was loaded: its flags start clear and its start runs once.
    void OnLevelSceneLoaded();

    static void Reflect(ke::TypeBuilder<QZ_GameManager>& t);

private:
    bool levelStarted_ = false;
};

}  // namespace kelvorn
