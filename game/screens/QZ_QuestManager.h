#pragma once
// The quest board: sets of quests offered one after another, each for its
// hours from its first load; every game event that counts for a quest comes
// in through UpdateProgress. Progress, statuses, the set index and the set's
// start are all in the store, so they survive restarts.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/InstanceOF.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/QZ_Timer.h"
#include "game/data/QuestData.h"
#include "game/screens/QZ_Quest_Item.h"
#include "game/screens/RadioCheckView.h"

namespace kelvorn {

class QZ_QuestManager : public InstanceOF<QZ_QuestManager> {
public:
    static constexpr std::string_view kIndexKey = "_QuestsIndex";
    static constexpr std::string_view kTimerKey = "QuestsTimer";

    // The active set, shared by the process; none when every set was used.
    // A new engine starts without one, as a new launch does.
    static inline std::optional<QuestData> _dataSet;
    std::vector<QuestData> _questsData;
    ke::Ref<ke::GameObject> _bg;
    std::vector<ke::Ref<QZ_Quest_Item>> _questsItems;
    ke::Ref<QZ_Quest_Item> _questSpecial;
    // Sits outside _bg, so a set ends on time while the board is closed.
    ke::Ref<QZ_Timer> _timer;
    ke::Ref<ke::Text> _textCounter;
    ke::Ref<ke::GameObject> _questBtn;
    ke::Ref<ke::GameObject> _indicator;
    ke::Ref<ke::GameObject> _questBg;
    ke::Ref<ke::GameObject> _achievementBg;
    ke::Ref<RadioCheckView> _radioCheckView;

    static int _QuestsIndex();
    static void _QuestsIndex(int v);

    // Counts a game event for every row of its kind (sets the progress
    // instead when overRide); ignored without a set and below the quest level.
    virtual void UpdateProgress(QUEST_TYPE qtype, int inscrementValue, bool overRide, COLOR_TYPE sColor);
    // Loads the active set into the board; isLaunch only when the app starts.
    void SetQuestsData(bool isLaunch);
    virtual void Show();
    void Hide();
    void Click_Back();
    void Click_Quests();
    void Click_Achievements();
    // The active set's period is over: its keys go and the next set starts.
    void OnTimerComplete();
    void SetClaimedCounter();

    // The row bound to the quest of the active set with this id (the special
    // quest's row included), or null.
    QZ_Quest_Item* RowOf(int questId) const;

    static std::string ProgressKey(int q_id, int qitem_id);
    static std::string StatusKey(int q_id, int qitem_id);
    static void SetQuestsProgress(int q_id, int qitem_id, int progressValue);
    static int GetQuestsProgress(int q_id, int qitem_id);
    static void SetQuest_Status(int q_id, int qitem_id, QUEST_STATUS status);
    static int GetQuest_Status(int q_id, int qitem_id);
    static void Remove_QuestData(int q_id, int qitem_id);

    static void Reflect(ke::TypeBuilder<QZ_QuestManager>& t);

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool partsFound_ = false;
    // Fills the references the board's template holds by path.
    void FindParts();
    static void Tap();
};

}  // namespace kelvorn
