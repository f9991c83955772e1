#pragma once
// The quest catalogue: sets of quests offered one after another, each for a
// fixed number of hours, with one special quest that counts the set's claims.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

struct Quest_Task {
    QUEST_TYPE _type = QUEST_TYPE::PLAY_LEVEL;
    std::string _title;
    int _target = 1;
    // Run-time copy of the stored progress; never read from the catalogue.
    int _progress = 0;
    COLOR_TYPE _screwColor = COLOR_TYPE::Aqua;
    bool _singleSession = false;

    static void Reflect(ke::TypeBuilder<Quest_Task>& t) {
        t.Field("_type", &Quest_Task::_type)
            .Field("_title", &Quest_Task::_title)
            .Field("_target", &Quest_Task::_target)
            .Field("_screwColor", &Quest_Task::_screwColor)
            .Field("_singleSession", &Quest_Task::_singleSession);
    }
};

struct Quest_Reward {
    RESOURCE_TYPE _type = RESOURCE_TYPE::COIN;
    int _value = 0;
    ke::SpriteRef _icon;

    static void Reflect(ke::TypeBuilder<Quest_Reward>& t) {
        t.Field("_type", &Quest_Reward::_type).Field("_value", &Quest_Reward::_value).Field("_icon", &Quest_Reward::_icon);
    }
};

struct Quest_Item {
    int id = 0;
    Quest_Task task;
    Quest_Reward reward;
    // Run-time copy of the stored status; never read from the catalogue.
    QUEST_STATUS status = QUEST_STATUS::EARNING;

    static void Reflect(ke::TypeBuilder<Quest_Item>& t) {
        t.Field("id", &Quest_Item::id).Field("task", &Quest_Item::task).Field("reward", &Quest_Item::reward);
    }
};

struct QuestData {
    int id = 0;
    std::vector<Quest_Item> questItems;
    int hoursActive = 24;
    std::string questKey;
    Quest_Item special;

    static constexpr std::string_view kPath = "Data/Quests";

    // Whether anything in the game reports progress of this kind; a quest of
    // another kind could never be earned.
    static bool Reported(QUEST_TYPE type);
    // Empty when the quest can be offered in the set at `setIndex` (0 is the
    // first set), else why not. The special quest's kind is never consulted.
    static std::string ItemProblem(const Quest_Item& item, int setIndex, bool special = false);
    // Empty when the whole set is sound: every quest, hours of at least one,
    // ids unique with the special quest's, at most `rows` quests.
    std::string Problem(int setIndex, int rows) const;

    // The shipped sets in the order they are offered. A broken quest is logged
    // and left out of its set, a broken field of a set is logged and keeps
    // its default, but every set keeps its place: the active set is stored by
    // its index. An unreadable catalogue logs one line and gives no sets.
    static std::vector<QuestData> LoadSets(std::string_view path = kPath);

    static void Reflect(ke::TypeBuilder<QuestData>& t) {
        t.Field("id", &QuestData::id)
            .Field("questItems", &QuestData::questItems)
            .Field("hoursActive", &QuestData::hoursActive)
            .Field("questKey", &QuestData::questKey)
            .Field("special", &QuestData::special);
    }
};

}  // namespace kelvorn
