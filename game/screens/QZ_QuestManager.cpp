/*
 * Runs timed sets of quests, one set at a time. A stored index picks the set, SetQuestsData puts
 * it on the board and starts its timer, and UpdateProgress passes reports from the game to the
 * matching rows. Progress and status live in the prefs under keys made from the set and quest ids.
 * When the timer ends, OnTimerComplete wipes the set's keys, raises the index and loads the next
 * set; past the last one _dataSet is empty, the quest button is hidden and reports are ignored.
 */
#include "game/screens/QZ_QuestManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/screens/PopupParts.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_QuestManager);

namespace {
// _dataSet is static and would carry a set over from one engine to the next in the same process,
// so creating an engine clears it. The constant exists to have the hook added during static
// initialisation.
[[maybe_unused]] const bool kResetOnEngineCreate =
    (ke::Engine::AddCreateHook([](ke::Engine&) { QZ_QuestManager::_dataSet.reset(); }), true);

void SetShown(const ke::Ref<ke::GameObject>& go, bool on) {
    if (ke::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void QZ_QuestManager::Reflect(ke::TypeBuilder<QZ_QuestManager>& t) {
    t.Field("_bg", &QZ_QuestManager::_bg)
        .Field("_questsItems", &QZ_QuestManager::_questsItems)
        .Field("_questSpecial", &QZ_QuestManager::_questSpecial)
        .Field("_timer", &QZ_QuestManager::_timer)
        .Field("_textCounter", &QZ_QuestManager::_textCounter)
        .Field("_questBtn", &QZ_QuestManager::_questBtn)
        .Field("_indicator", &QZ_QuestManager::_indicator)
        .Field("_questBg", &QZ_QuestManager::_questBg)
        .Field("_achievementBg", &QZ_QuestManager::_achievementBg)
        .Field("_radioCheckView", &QZ_QuestManager::_radioCheckView)
        .Method("Show", &QZ_QuestManager::Show)
        .Method("Hide", &QZ_QuestManager::Hide)
        .Method("Click_Back", &QZ_QuestManager::Click_Back)
        .Method("Click_Quests", &QZ_QuestManager::Click_Quests)
        .Method("Click_Achievements", &QZ_QuestManager::Click_Achievements)
        .Method("OnTimerComplete", &QZ_QuestManager::OnTimerComplete);
}

// Position in _questsData, 0 on a first run. It may point past the last set, which SetQuestsData
// takes as no quests left.
int QZ_QuestManager::_QuestsIndex() { return ke::Prefs::GetInt(kIndexKey, 0); }
void QZ_QuestManager::_QuestsIndex(int v) { ke::Prefs::SetInt(kIndexKey, v); }

// Set 3 and quest 2 give "QMI_3_2" for progress and "QMS_3_2" for status. The ids are part of the
// saved data: changing an id or the format cuts players off from their stored progress.
std::string QZ_QuestManager::ProgressKey(int q_id, int qitem_id) { return fmt::format("QMI_{0}_{1}", q_id, qitem_id); }
std::string QZ_QuestManager::StatusKey(int q_id, int qitem_id) { return fmt::format("QMS_{0}_{1}", q_id, qitem_id); }

void QZ_QuestManager::SetQuestsProgress(int q_id, int qitem_id, int progressValue) {
    ke::Prefs::SetInt(ProgressKey(q_id, qitem_id), progressValue);
}
int QZ_QuestManager::GetQuestsProgress(int q_id, int qitem_id) { return ke::Prefs::GetInt(ProgressKey(q_id, qitem_id), 0); }
void QZ_QuestManager::SetQuest_Status(int q_id, int qitem_id, QUEST_STATUS status) {
    ke::Prefs::SetInt(StatusKey(q_id, qitem_id), static_cast<int>(status));
}
int QZ_QuestManager::GetQuest_Status(int q_id, int qitem_id) {
    // A stored number that is no status (a damaged store) counts as still earning.
    const int s = ke::Prefs::GetInt(StatusKey(q_id, qitem_id), 0);
    return s >= 0 && s <= static_cast<int>(QUEST_STATUS::CLAIMED) ? s : 0;
}
// With both keys gone the quest reads as progress 0 and status 0, the same as one never started.
void QZ_QuestManager::Remove_QuestData(int q_id, int qitem_id) {
    ke::Prefs::DeleteKey(ProgressKey(q_id, qitem_id));
    ke::Prefs::DeleteKey(StatusKey(q_id, qitem_id));
}

void QZ_QuestManager::FindParts() {
    // Takes the component type from the reference it is given. A reference already set is kept,
    // and a failed lookup leaves it empty.
    auto part = [this](auto& ref, std::string_view path) {
        using T = std::remove_reference_t<decltype(*ref.Get())>;
        if (!ref)
            if (T* p = popup::Part<T>(this, path)) ref = p;
    };
    if (!_bg) _bg = popup::Object(this, "Board");
    if (!_questBg) _questBg = popup::Object(this, "Board/Card/QuestsPage");
    if (!_achievementBg) _achievementBg = popup::Object(this, "Board/Card/AchievementsPage");
    part(_radioCheckView, "Board/Card/Tabs");
    part(_questSpecial, "Board/Card/QuestsPage/Special");
    part(_textCounter, "Board/Card/Tabs/QuestsTab/Badge/Counter");
    if (!_timer) _timer = gameObject()->GetComponent<QZ_Timer>();
    // Row numbers must run from 0 without a gap, as the search ends at the first missing one:
    // Row0, Row1 and Row3 give two rows.
    if (_questsItems.empty())
        for (int k = 0;; ++k) {
            QZ_Quest_Item* row = popup::Part<QZ_Quest_Item>(this, fmt::format("Board/Card/QuestsPage/Rows/Row{}", k));
            if (!row) break;
            _questsItems.emplace_back(row);
        }
    popup::OnTap(this, "Board/Card/Close", &QZ_QuestManager::Click_Back);
    popup::OnTap(this, "Board/Card/Tabs/QuestsTab", &QZ_QuestManager::Click_Quests);
    popup::OnTap(this, "Board/Card/Tabs/AchievementsTab", &QZ_QuestManager::Click_Achievements);
}

// The board's parts are known from the moment the hub builds it, so the
// rows can be counted (and reports reach them) before the first frame.
void QZ_QuestManager::OnEnable() {
    // Enabling can happen many times; the flag keeps the tap handlers from being bound again.
    if (partsFound_) return;
    partsFound_ = true;
    FindParts();
}

void QZ_QuestManager::Start() {
    if (QZ_Timer* timer = _timer.Get()) {
        ke::Ref<QZ_QuestManager> self(this);
        timer->OnTimerComplete.AddListener([self] {
            if (QZ_QuestManager* m = self.Get()) m->OnTimerComplete();
        });
    }
    // The one call that passes true. Show and OnTimerComplete pass false, so they leave the
    // progress of single-session quests alone.
    SetQuestsData(true);
}

void QZ_QuestManager::SetQuestsData(bool isLaunch) {
    const int index = _QuestsIndex();
    // An empty _dataSet is also the sign for UpdateProgress and SetClaimedCounter to return at
    // once.
    if (index < 0 || index >= static_cast<int>(_questsData.size())) {
        _dataSet.reset();
        SetShown(_questBtn, false);
        return;
    }
    SetShown(_questBtn, true);
    _dataSet = _questsData[index];
    QuestData& set = *_dataSet;
    QZ_TimeManager& time = *QZ_TimeManager::Instance();
    // Saved only when no start time exists, so the set's period runs on across launches. Saving it
    // on every call would restart the countdown each time the board is opened.
    if (!time.GetSavedTime(kTimerKey)) time.SaveTime(kTimerKey);
    if (QZ_Timer* timer = _timer.Get()) timer->StartTimer(time.GetTimeRemaining(kTimerKey, set.hoursActive, 0));
    for (auto& ref : _questsItems)
        if (QZ_Quest_Item* row = ref.Get()) row->ClearItem();
    // Quests to be done within one session start again from 0 at launch, before the rows get their
    // data. Their stored status is not touched.
    if (isLaunch)
        for (const Quest_Item& q : set.questItems)
            if (q.task._singleSession) SetQuestsProgress(set.id, q.id, 0);
    // A set longer than the board shows the rows there are.
    if (set.questItems.size() > _questsItems.size())
        ke::Log::Warn("quests: set {} has {} quests for {} rows; the rest are not shown", set.id, set.questItems.size(),
                      _questsItems.size());
    // Seven quests on five rows show five; three quests on five rows fill three and leave two
    // cleared.
    const size_t shown = std::min(set.questItems.size(), _questsItems.size());
    for (size_t k = 0; k < shown; ++k) {
        QZ_Quest_Item* row = _questsItems.at(k).Get();
        if (!row) continue;
        row->SetData(set.questItems[k]);
        row->gameObject()->SetActive(true);
        if (row->_itemData && row->_itemData->status == QUEST_STATUS::EARNED) SetShown(_indicator, true);
    }
    if (QZ_Quest_Item* special = _questSpecial.Get()) {
        special->ClearItem();
        // The special quest is met by claiming the whole set, so its target is the number of
        // quests: 5 for a set of five. It is set before SetData hands the quest to its row, and
        // SetClaimedCounter then reports the claimed count to it.
        set.special.task._target = static_cast<int>(set.questItems.size());
        special->SetData(set.special);
        special->gameObject()->SetActive(true);
    }
    SetClaimedCounter();
}

void QZ_QuestManager::UpdateProgress(QUEST_TYPE qtype, int inscrementValue, bool overRide, COLOR_TYPE sColor) {
    if (!_dataSet) return;
    // Reports below the unlock level are dropped, not saved up for later.
    if (QZ_StatsData::_LevelOn() < QZ_Global::QUEST_UNLOCK_LEVEL) return;
    // One report can advance several rows of the same type. The special quest is not among these
    // rows; it moves through SetClaimedCounter.
    for (auto& ref : _questsItems) {
        QZ_Quest_Item* row = ref.Get();
        if (!row || !row->_itemData) continue;
        const Quest_Task& task = row->_itemData->task;
        if (task._type != qtype) continue;
        // Counts only while the energy stands exactly at MAX_ENERGY; with a maximum of 5, a report
        // at 4 is passed over.
        if (qtype == QUEST_TYPE::MAX_ENERGY && QZ_StatsData::_Energy() != QZ_Global::MAX_ENERGY) continue;
        // sColor matters for this quest type alone, so callers reporting another type may pass any
        // colour.
        if (qtype == QUEST_TYPE::SCREW_COLOR && sColor != task._screwColor) continue;
        row->SetProgress(inscrementValue, overRide);
    }
}

void QZ_QuestManager::SetClaimedCounter() {
    if (!_dataSet) return;
    const QuestData& set = *_dataSet;
    // Counted from the stored statuses of the whole set, so a quest without a row on the board is
    // included. Two claimed out of five read "2/5".
    const int claimed = static_cast<int>(std::count_if(set.questItems.begin(), set.questItems.end(), [&](const Quest_Item& q) {
        return GetQuest_Status(set.id, q.id) == static_cast<int>(QUEST_STATUS::CLAIMED);
    }));
    if (ke::Text* t = _textCounter.Get()) t->text = fmt::format("{0}/{1}", claimed, set.questItems.size());
    // claimed is a total and not an increment, hence the true for overRide.
    if (QZ_Quest_Item* special = _questSpecial.Get()) special->SetProgress(claimed, true);
}

void QZ_QuestManager::OnTimerComplete() {
    if (_dataSet) {
        // The keys are built from the ids in _dataSet, so they have to go before SetQuestsData
        // loads another set.
        for (const Quest_Item& q : _dataSet->questItems) Remove_QuestData(_dataSet->id, q.id);
        Remove_QuestData(_dataSet->id, _dataSet->special.id);
    }
    // Removing the start time makes SetQuestsData save a new one; otherwise the next set would
    // inherit the period that has just run out.
    QZ_TimeManager::Instance()->RemoveTime(kTimerKey);
    // With three sets, index 2 becomes 3, and SetQuestsData then turns the quests off.
    _QuestsIndex(_QuestsIndex() + 1);
    SetQuestsData(false);
}

// Rows are searched before the special quest, so a row wins if both have the id. Null means that
// the quest is not on the board, as with those beyond the last row.
QZ_Quest_Item* QZ_QuestManager::RowOf(int questId) const {
    for (const auto& ref : _questsItems)
        if (QZ_Quest_Item* row = ref.Get(); row && row->_itemData && row->_itemData->id == questId) return row;
    QZ_Quest_Item* special = _questSpecial.Get();
    return special && special->_itemData && special->_itemData->id == questId ? special : nullptr;
}

void QZ_QuestManager::Show() {
    SetQuestsData(false);
    SetShown(_bg, true);
    // Must follow SetQuestsData, which switches the indicator on when a row holds an earned quest.
    // Opening the board counts as having seen it.
    SetShown(_indicator, false);
    // Opens on the quests page whichever tab was left last, and plays the button tap as part of
    // it.
    Click_Quests();
}

void QZ_QuestManager::Hide() { SetShown(_bg, false); }

void QZ_QuestManager::Click_Back() {
    Hide();
    Tap();
}

void QZ_QuestManager::Click_Quests() {
    SetShown(_achievementBg, false);
    SetShown(_questBg, true);
    // Tab 0 is the quests page and tab 1 the achievements page; the numbers must match the order
    // of the tabs.
    if (RadioCheckView* tabs = _radioCheckView.Get()) tabs->RadioItemClicked(0);
    Tap();
}

void QZ_QuestManager::Click_Achievements() {
    SetShown(_questBg, false);
    SetShown(_achievementBg, true);
    if (RadioCheckView* tabs = _radioCheckView.Get()) tabs->RadioItemClicked(1);
    Tap();
}

void QZ_QuestManager::Tap() {
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayButtonTap();
}

}  // namespace kelvorn
