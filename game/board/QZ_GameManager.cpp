/*
 * Drives a level through its flags. OnLevelSceneLoaded clears them, the two checks lead to
 * GameStarted, and a win or a loss then closes the level. SendValidSlot picks a place for a screw,
 * and SendScrewsFromTempSlots uses it to move parked screws into a toolbox that can now take them.
 */
#include "game/board/QZ_GameManager.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_Confetti_Win.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_LevelProgress.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/board/CursorManager.h"
#include "game/board/View_HardLevel.h"
#include "game/board/View_TimerLevel.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_TopBar.h"
#include "game/services/AnalyticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_GameManager);

void QZ_GameManager::Reflect(ke::TypeBuilder<QZ_GameManager>& t) { t.Field("_glassOver", &QZ_GameManager::_glassOver); }

namespace {

void Quest(QUEST_TYPE type) {
    if (QZ_QuestManager* q = QZ_QuestManager::instance.Get()) q->UpdateProgress(type, 1, false, COLOR_TYPE::Aqua);
}

void LevelEvent(EVENT_NAME name) {
    AnalyticsManager::Instance()->LogEvent(name, EVENT_PAREMETER::LEVEL_NUMBER, fmt::format("{}", QZ_StatsData::_LevelOn()));
}

}  // namespace

// isSpecialLevel and isWooden keep their values here. Clearing ending_ is vital: left true, it
// would make both GameOver_Victory and GameOver_Loss return at once on the new level.
void QZ_GameManager::OnLevelSceneLoaded() {
    isGameOver = false;
    keptPlaying = false;
    lostByBomb = false;
    checksRun_ = false;
    bannerShown_ = false;
    tutorialTextShown_ = false;
    levelStarted_ = false;
    ending_ = false;
    // A victory callback still waiting from the last level compares this number with its own copy:
    // won at 4, it finds 5 after the load and does nothing.
    ++loadSerial_;
    // A tutorial of the previous level never walks over this one.
    if (tutorialSeq.IsActive()) {
        tutorialSeq.Kill();
        if (CursorManager* c = CursorManager::instance.Get()) c->HideCursor();
    }
}

// ---- feature records ----

void QZ_GameManager::CheckFeatureUnlocked() {
    QZ_Global::feature_Next.reset();
    QZ_Global::feature_Last.reset();
    QZ_Global::feature_unlocked.reset();
    QZ_AssetsManager* am = QZ_AssetsManager::instance.Get();
    if (!am || !am->featureData) return;
    int level = QZ_StatsData::_LevelOn();
    // The result depends on list order: the first item at or past the current level becomes
    // feature_Next, and each later item below the level replaces feature_Last. With items at 3, 5
    // and 9 on level 7, feature_Last ends as 5 and feature_Next as 9.
    for (const FeatureItem& item : am->featureData->featureItems) {
        if (item.at_Level >= level && !QZ_Global::feature_Next) {
            QZ_Global::feature_Next = item;
        } else if (item.at_Level == level + 1 && !QZ_Global::feature_unlocked) {
            CheckFeatureStatus(item);
            QZ_Global::feature_unlocked = item;
        } else if (item.at_Level < level) {
            CheckFeatureStatus(item);
            QZ_Global::feature_Last = item;
        }
    }
}

// A flag that is already set is not written again. The TIMED flag also decides in Checks_Part2
// whether the timer banner is skipped.
void QZ_GameManager::CheckFeatureStatus(const FeatureItem& item) {
    switch (item._cover) {
        case SCREW_COVER::SHUTTER: if (!QZ_StatsData::_Feature_Shutter()) QZ_StatsData::_Feature_Shutter(true); break;
        case SCREW_COVER::ICE: if (!QZ_StatsData::_Feature_Ice()) QZ_StatsData::_Feature_Ice(true); break;
        case SCREW_COVER::BOMB: if (!QZ_StatsData::_Feature_Bombo()) QZ_StatsData::_Feature_Bombo(true); break;
        case SCREW_COVER::ROPE: if (!QZ_StatsData::_Feature_Rope()) QZ_StatsData::_Feature_Rope(true); break;
        case SCREW_COVER::PATTERN: if (!QZ_StatsData::_Feature_Pattern()) QZ_StatsData::_Feature_Pattern(true); break;
        case SCREW_COVER::LOCK: if (!QZ_StatsData::_Feature_LockKey()) QZ_StatsData::_Feature_LockKey(true); break;
        case SCREW_COVER::TIMED: if (!QZ_StatsData::_Feature_TIMED()) QZ_StatsData::_Feature_TIMED(true); break;
        default: break;
    }
}

void QZ_GameManager::SetTutorialText() {
    int level = QZ_StatsData::_LevelOn();
    // A feature whose level has just been passed is still explained: with feature_Last at 4 and
    // the current level 5, it fills the empty feature_unlocked.
    if (QZ_Global::feature_Last && level == QZ_Global::feature_Last->at_Level + 1 && !QZ_Global::feature_unlocked)
        QZ_Global::feature_unlocked = QZ_Global::feature_Last;
    if (!QZ_Global::feature_unlocked || tutorialTextShown_) return;
    if (QZ_InGame* hud = QZ_InGame::instance.Get())
        if (QZ_Toast* toast = hud->_toast.Get()) {
            // Set once a toast is there to show the text, so a call made before the HUD exists
            // leaves it for a later one.
            tutorialTextShown_ = true;
            toast->ShowToast(QZ_Global::feature_unlocked->text_tutorial);
        }
}

// ---- start of a level ----

void QZ_GameManager::Checks_Part1() {
    if (checksRun_) return;
    checksRun_ = true;
    QZ_Commons* hub = QZ_Commons::instance.Get();
    // While a popup shows, the level does not start from here; Checks_Part2 has to be called when
    // it closes. Without a hub the start goes on at once.
    bool popupShowing = hub ? hub->ShowFeaturePopup() : false;
    if (!popupShowing) Checks_Part2();
}

// Starts the level directly unless it is timed and the TIMED flag is still unset; then the banner
// comes first. A call made after the flag is set passes the first test and reaches GameStarted.
void QZ_GameManager::Checks_Part2() {
    if (levelStarted_) return;
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    bool timed = lm && lm->hasTimer;
    if (!timed || QZ_StatsData::_Feature_TIMED()) {
        GameStarted();
        return;
    }
    // The banner waits for its tap; asking again while it shows changes nothing.
    if (bannerShown_) return;
    bannerShown_ = true;
    QZ_Commons* hub = QZ_Commons::instance.Get();
    if (hub && hub->_timerLevel) {
        hub->_timerLevel->SetView(true, lm->timerTime);
    } else {
        GameStarted();  // no banner to wait for
    }
}

void QZ_GameManager::GameStarted() {
    // Both callers of the checks may fire for one load; the level starts once.
    if (levelStarted_) return;
    levelStarted_ = true;
    if (QZ_InGameTimer* timer = QZ_InGameTimer::instance.Get()) timer->SetTimers();
    if (!isSpecialLevel)
        if (QZ_Commons* hub = QZ_Commons::instance.Get())
            if (hub->_hardLevel) {
                QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
                hub->_hardLevel->SetHard(lm && lm->isHardLevel);
            }
    if (QZ_TopBar* bar = QZ_TopBar::instance.Get()) {
        bar->Set_AddButtons(false);
        bar->Set_Counters(false);
    }
    LevelEvent(EVENT_NAME::LEVEL_START);
    Quest(QUEST_TYPE::PLAY_LEVEL);
    if (QZ_LevelProgress* progress = QZ_LevelProgress::instance.Get()) progress->ResetProgress();
    if (QZ_StatsData::_LevelOn() == 1 && !isSpecialLevel && !isWooden) ShowTutorial();
}

// Builds one sequence that leads the hand over the screws three times. A screw takes 1 s of travel
// and 0.5 s of hold, and each pass ends with a 1 s pause, so two screws make 4 s a pass and 12 s
// in total.
void QZ_GameManager::ShowTutorial() {
    CursorManager* cursor = CursorManager::instance.Get();
    if (!cursor) return;
    QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get();
    ke::Camera* cam = ke::Camera::main();
    ke::GameObject* hand = cursor->handBg.Get();
    if (!sm || !cam || !hand) return;
    // A tutorial still running would fight the new one over the hand.
    if (tutorialSeq.IsActive()) tutorialSeq.Kill();
    tutorialSeq = ke::Tweens::Sequence();
    ke::Ref<CursorManager> c = cursor;
    for (int pass = 0; pass < 3; ++pass) {
        for (const auto& ref : sm->screwsList) {
            QZ_ScrewController* s = ref.Get();
            if (!s) continue;
            // Screen points are fixed while the sequence is built, so a screw that moves later is
            // still pointed at where it was.
            ke::Vec3 screen = cam->WorldToScreenPoint(s->transform()->position());
            tutorialSeq.Append(ke::DOMove(hand->transform(), {screen.x, screen.y, 0}, 1.0f));
            tutorialSeq.AppendCallback([c] {
                if (CursorManager* m = c.Get()) m->TappedDown();
            });
            tutorialSeq.AppendInterval(0.5f);
            tutorialSeq.AppendCallback([c] {
                if (CursorManager* m = c.Get()) m->TappedUp();
            });
        }
        tutorialSeq.AppendInterval(1.0f);
        tutorialSeq.AppendCallback([c] {
            if (CursorManager* m = c.Get()) m->HideCursor();
        });
    }
}

void QZ_GameManager::CheckTutorial() {
    if (QZ_StatsData::_LevelOn() == 1) KE_INVOKE(ShowTutorial, 1.0f);
}

// Shared by the win and the loss. After a continue, Continueed_Playing sets stopwatchRunning again
// itself and leaves the level countdown to ResumeTimer.
void QZ_GameManager::KillTutorial_Timer() {
    if (tutorialSeq.IsActive()) {
        tutorialSeq.Kill();
        if (CursorManager* c = CursorManager::instance.Get()) c->HideCursor();
    }
    if (QZ_InGameTimer* timer = QZ_InGameTimer::instance.Get()) {
        timer->stopwatchRunning = false;
        timer->timerRunning = false;
    }
}

// ---- end of a level ----

void QZ_GameManager::GameOver_Victory() {
    // Won once: the level is marked at once, while its popup waits 0.5 s.
    if (ending_) return;
    // From here to the callback ending_ is true and isGameOver still false, which is the window
    // IsLevelEnding reports. A loss raised within it is turned away by the same flag.
    ending_ = true;
    if (QZ_Confetti_Win* confetti = QZ_Confetti_Win::instance.Get()) confetti->PlayConfetti();
    ke::Ref<QZ_GameManager> me = this;
    const int serial = loadSerial_;
    ke::Sequence wait = ke::Tweens::Sequence();
    wait.AppendInterval(0.5f);
    wait.AppendCallback([me, serial] {
        QZ_GameManager* gm = me.Get();
        if (!gm || gm->loadSerial_ != serial) return;
        if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->ShowVictory();
        gm->isGameOver = true;
        if (QZ_InGame* hud = QZ_InGame::instance.Get()) {
            hud->PowerUpOFF();
            hud->SetPowerVisibility(false);
        }
    });
    // Runs now and not in the callback, so the clocks stop at the win rather than half a second
    // later.
    KillTutorial_Timer();
    LevelEvent(EVENT_NAME::LEVEL_COMPLETE);
    Quest(QUEST_TYPE::WIN_LEVELS);
}

void QZ_GameManager::GameOver_Loss(bool isDefeat, GAMEOVER_REASON reason) {
    if (isGameOver || ending_) return;
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) {
        // Once a continue has been used, keptPlaying sends the next loss of this load to the
        // defeat popup.
        if (isDefeat || keptPlaying || lostByBomb) {
            hub->ShowDefeat();
        } else {
            hub->ShowContinue(reason);
        }
    }
    isGameOver = true;
    KillTutorial_Timer();
    LevelEvent(EVENT_NAME::LEVEL_FAIL);
    Quest(QUEST_TYPE::LOSE_LEVEL);
}

void QZ_GameManager::Continueed_Playing() {
    // Must come before the sweep: SendScrewsFromTempSlots returns at once while isGameOver is
    // true, and the parked screws would stay in the row.
    isGameOver = false;
    keptPlaying = true;
    SendScrewsFromTempSlots();
    QZ_InGameTimer* timer = QZ_InGameTimer::instance.Get();
    if (timer) timer->stopwatchRunning = true;
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    if (lm && lm->hasTimer) {
        if (QZ_Global::_freezeTimeActive) {
            // The freeze holds the level countdown: its own countdown goes on instead.
            if (QZ_InGame* hud = QZ_InGame::instance.Get()) hud->ResumeFreezeTimer();
        } else if (timer) {
            timer->ResumeTimer();
        }
    }
    Quest(QUEST_TYPE::CONTINUE_LEVEL);
}

// ---- where screws go ----

QZ_Slot* QZ_GameManager::SendValidSlot(COLOR_TYPE sc, SCREW_TYPE st) {
    // A toolbox place has to be free and match both colour and screw type. The active box is tried
    // first, then the next one while the extra toolbox is on, and last the row, where neither
    // colour nor type is checked. Null means that no place was found. Nothing is reserved here, so
    // the caller has to claim the result.
    auto freeIn = [&](QZ_ToolBoxController* box) -> QZ_Slot* {
        if (!box || box->_ColorType != sc) return nullptr;
        for (const auto& s : box->slotsList)
            if (QZ_Slot* slot = s.Get(); slot && slot->IsFree() && slot->screwType_Assigned == st) return slot;
        return nullptr;
    };
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    if (tbm) {
        if (QZ_Slot* s = freeIn(tbm->activeToolBox.Get())) return s;
        if (QZ_Global::_extraToolBoxActive)
            if (QZ_Slot* s = freeIn(tbm->nextActiveToolBox.Get())) return s;
    }
    if (QZ_GenericSlotsManager* row = QZ_GenericSlotsManager::instance.Get())
        for (const auto& s : row->slotsList)
            if (QZ_Slot* slot = s.Get(); slot && slot->IsFree()) return slot;
    return nullptr;
}

void QZ_GameManager::SendScrewsFromTempSlots() {
    if (isGameOver) return;
    QZ_GenericSlotsManager* row = QZ_GenericSlotsManager::instance.Get();
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    if (!row || !tbm) return;
    // A recursive lock lets the same thread enter again, should a move lead back here through
    // UpdateCounter; a plain mutex would deadlock.
    std::lock_guard<std::recursive_mutex> guard(row->Lock());
    QZ_ToolBoxController* active = tbm->activeToolBox.Get();
    if (!active) return;
    QZ_ToolBoxController* next = tbm->nextActiveToolBox.Get();
    auto places = row->slotsList;  // a swept screw's arrival may grow the row
    for (const auto& p : places) {
        QZ_Slot* place = p.Get();
        if (!place || !place->isOccupied) continue;
        QZ_ScrewController* s = place->screwAssigned.Get();
        if (!s) continue;
        QZ_Slot* target = nullptr;
        if (s->_ColorType == active->_ColorType ||
            (QZ_Global::_extraToolBoxActive && next && s->_ColorType == next->_ColorType))
            target = SendValidSlot(s->_ColorType, s->_type);
        // SendValidSlot falls back to the row itself, so a TEMP target means that no toolbox has
        // room; taking it would just shuffle the screw between row places.
        if (!target || target->slotType == SLOT_TYPE::TEMP || target->isBooked || target->isOccupied) continue;
        // The destination goes into s->slot before MoveIt, which takes no argument; RetryStranded
        // keeps the same order. The old place is reset afterwards.
        s->slot = target;
        s->MoveIt();
        place->Reset();
    }
}

}  // namespace kelvorn
