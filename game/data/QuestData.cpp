/*
 * Turns the quest catalogue into sets that are fit to offer. LoadSets walks the list and calls
 * ReadSet for each, which reads the set's own fields, then its quests, then the special quest. A
 * listed quest passes through MissingQuestField, ReadOne and ItemProblem in that order, and one
 * that fails is logged and left out. Problem applies the same ItemProblem rules to a set already
 * built, so both paths agree on what makes a quest sound.
 */
#include "game/data/QuestData.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/RecordReader.h"

namespace kelvorn {

// A kind without a case here counts as reported if its number is in range, so a new kind that
// nothing reports must be added to the cases.
bool QuestData::Reported(QUEST_TYPE type) {
    switch (type) {
        case QUEST_TYPE::MULTIPLY_REWARD:
        case QUEST_TYPE::QUESTS_COMPLETE:
        case QUEST_TYPE::PURCHASE_COINS:
        case QUEST_TYPE::PURCHASE_POWERUP:
        case QUEST_TYPE::IN_TIME:
        case QUEST_TYPE::PANELS_EMPTEID:
        case QUEST_TYPE::MAX_ENERGY: return false;
        default: break;
    }
    // Numbers outside the list come from hand-edited files.
    return static_cast<int>(type) >= 0 && static_cast<int>(type) <= static_cast<int>(QUEST_TYPE::USE_FREEZE_TIME);
}

// Returns the first fault found. The special quest skips the task checks, since it counts the
// set's claims and not a kind of task, but its reward is held to the same rules.
std::string QuestData::ItemProblem(const Quest_Item& item, int setIndex, bool special) {
    if (!special) {
        if (!RecordReader::IsNamed(item.task._screwColor)) return "task._screwColor: names no colour";
        if (!Reported(item.task._type))
            return fmt::format("task._type: {} is never reported", static_cast<int>(item.task._type));
        // The extra-slot unlock is announced once per installation, while the first set runs.
        if (item.task._type == QUEST_TYPE::UNLOCK_BOOSTER && setIndex != 0)
            return "task._type: UNLOCK_BOOSTER only counts in the first set";
        if (item.task._target < 1) return fmt::format("task._target: {} is below 1", item.task._target);
    }
    if (item.reward._value < 0) return fmt::format("reward._value: {} is negative", item.reward._value);
    if (!RecordReader::IsNamed(item.reward._type)) return "reward._type: names no reward kind";
    return {};
}

// Stops at the first fault. Unlike ReadSet it is told how many rows there are, so the number of
// quests is limited here; a set with none passes.
std::string QuestData::Problem(int setIndex, int rows) const {
    if (hoursActive < 1) return fmt::format("set {}: hoursActive {} is below 1", id, hoursActive);
    if (static_cast<int>(questItems.size()) > rows)
        return fmt::format("set {}: {} quests for {} rows", id, questItems.size(), rows);
    std::set<int> ids;
    for (const Quest_Item& q : questItems) {
        if (std::string why = ItemProblem(q, setIndex); !why.empty()) return fmt::format("set {}, quest {}: {}", id, q.id, why);
        // The insert reports false for an id already present, so lookup and recording are one
        // step.
        if (!ids.insert(q.id).second) return fmt::format("set {}: quest id {} is used twice", id, q.id);
    }
    if (std::string why = ItemProblem(special, setIndex, true); !why.empty()) return fmt::format("set {}, special quest: {}", id, why);
    if (ids.count(special.id)) return fmt::format("set {}: the special quest shares id {}", id, special.id);
    return {};
}

namespace {

// The first field a quest must give and does not ("task._target"), or
// empty: a default there would make up a quest the file never asked for.
std::string MissingQuestField(const ke::Json& q) {
    if (!q.is_object()) return {};  // reading it says what it is
    for (const char* f : {"id", "task", "reward"})
        if (!q.contains(f)) return f;
    struct Part {
        const char* name;
        const char* fields[2];
    };
    static constexpr Part kParts[] = {{"task", {"_type", "_target"}}, {"reward", {"_type", "_value"}}};
    for (const Part& part : kParts) {
        // The first loop has found both keys, so this lookup on a const object cannot miss.
        const ke::Json& p = q[part.name];
        // A part of the wrong kind is left for ReadOne to describe.
        if (!p.is_object()) continue;
        for (const char* f : part.fields)
            if (!p.contains(f)) return std::string(part.name) + "." + f;
    }
    return {};
}

// Reads one value into a record's field; false (the field untouched) when it does not read.
template <class R>
bool ReadOne(const std::string& file, const ke::Json& object, R& out, std::string& error) {
    ke::ReadContext ctx;
    ctx.file = file;
    // Starts from the current record, not a fresh one, because ReadSet calls this once per key and
    // the fields read earlier must survive.
    R scratch = out;
    ke::ReadRecord(object, scratch, ctx);
    // References and events mean nothing in a data record: let them fail here.
    for (size_t i = 0; i < ctx.fixups.size() && ctx.ok; ++i) ctx.fixups[i]();
    if (!ctx.ok) {
        error = ctx.error;
        return false;
    }
    out = std::move(scratch);
    return true;
}

QuestData ReadSet(const std::string& file, const ke::Json& j, int index) {
    QuestData set;
    if (!j.is_object()) {
        ke::Log::Error("quests {}: set {} is not an object; it stays empty", file, index);
        return set;
    }
    std::string error;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "questItems" || it.key() == "special") continue;
        // Each key is wrapped in an object of its own, so a field that fails does not stop the
        // others from being read.
        if (!ReadOne(file, ke::Json{{it.key(), it.value()}}, set, error))
            ke::Log::Error("quests {}: set {}: {}; the default is kept", file, index, error);
    }
    // Catches a value that read well but is too small; one that failed to read has already kept
    // the default of 24.
    if (set.hoursActive < 1) {
        ke::Log::Error("quests {}: set {}: hoursActive {} is below 1; it runs 1 hour", file, index, set.hoursActive);
        set.hoursActive = 1;
    }
    std::set<int> ids;
    if (auto items = j.find("questItems"); items != j.end()) {
        if (!items->is_array()) {
            ke::Log::Error("quests {}: set {}: questItems is not a list; the set has no quests", file, index);
        } else if (items->empty()) {
            ke::Log::Error("quests {}: set {}: questItems: empty; the set has no quests", file, index);
        } else {
            for (size_t k = 0; k < items->size(); ++k) {
                Quest_Item q;
                std::string why;
                // The first failing step sets why and ends the chain. Of two sound quests with id
                // 4 the first is kept; a quest left out does not enter ids, so its id stays free.
                if (std::string missing = MissingQuestField((*items)[k]); !missing.empty()) why = missing + ": missing";
                else if (!ReadOne(file, (*items)[k], q, error)) why = error;
                else if (why = QuestData::ItemProblem(q, index); why.empty() && ids.count(q.id))
                    why = fmt::format("id {} is used twice", q.id);
                if (!why.empty()) {
                    ke::Log::Error("quests {}: set {}, quest {}: {}; left out", file, index, k, why);
                    continue;
                }
                ids.insert(q.id);
                set.questItems.push_back(std::move(q));
            }
        }
    }
    Quest_Item special;
    // Stands only if the key is absent; once it is found each branch sets why, and empty means
    // accepted.
    std::string why = "missing";
    if (auto s = j.find("special"); s != j.end()) {
        if (!ReadOne(file, *s, special, error)) why = error;
        else if (why = QuestData::ItemProblem(special, index, true); why.empty() && ids.count(special.id))
            why = fmt::format("id {} is used by a quest of the set", special.id);
    }
    if (!why.empty()) {
        // Its keys must not be a quest's: past the largest id, paying nothing.
        special = Quest_Item{};
        // The set is sorted, so rbegin is the largest id: quests 1, 2 and 7 give 8, and no quests
        // give 0.
        special.id = ids.empty() ? 0 : *ids.rbegin() + 1;
        ke::Log::Error("quests {}: set {}, special quest: {}; it pays nothing", file, index, why);
    }
    set.special = std::move(special);
    return set;
}

}  // namespace

std::vector<QuestData> QuestData::LoadSets(std::string_view path) {
    RecordReader reader(path);
    const ke::Json* sets = reader.List("sets");
    if (!sets) {
        reader.Report("quests", "no quests are offered");
        return {};
    }
    std::vector<QuestData> out;
    // The position is passed on because ItemProblem accepts UNLOCK_BOOSTER only at index 0.
    for (size_t i = 0; i < sets->size(); ++i) out.push_back(ReadSet(reader.File(), (*sets)[i], static_cast<int>(i)));
    return out;
}

}  // namespace kelvorn
