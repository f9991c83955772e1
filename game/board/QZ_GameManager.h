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
    // The level has been won and its popup is still to open: a restart or a
    // leave in that moment does not act on it (a loss never does after a win).
    bool IsLevelEnding() const { return ending_ && !isGameOver; }
    // Start-of-level steps already taken for this level load.
    bool LevelStarted() const { return levelStarted_; }

    static void Reflect(ke::TypeBuilder<QZ_GameManager>& t);

private:
    // Both callers of the checks, and the new-feature popup's close, may run
    // them for one level load: each step below happens once per load.
    bool checksRun_ = false;
    bool bannerShown_ = false;
    bool tutorialTextShown_ = false;
    bool levelStarted_ = false;
    bool ending_ = false;
    // Counts level loads, so a victory decided on one level never lands on the next.
    int loadSerial_ = 0;
};

}  // namespace kelvorn
