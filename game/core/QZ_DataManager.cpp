/*
 * Gives the game's enums a text form and reads it back. Each enum has a table of value and name
 * pairs; NameOf searches a table by value and ValueOf searches it by name. The public ToString and
 * TryParse overloads at the end tie each enum type to its table, so callers need not know the
 * tables exist. Nothing here changes at run time. Names are compared whole and case-sensitively,
 * and an enumerator becomes known to both directions through its one table entry.
 */
#include "game/core/QZ_DataManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_DataManager);
namespace {

// One table row. The value is stored beside the name, so rows may stand in any order and enum
// values may have gaps. The name is a view of a string literal, which lives as long as the
// program.
template <class E>
struct Named {
    E value;
    std::string_view name;
};

// Returns a std::string rather than a view because the fallback has to build new text. N is
// deduced from the array, so a table can grow without a length being edited anywhere.
template <class E, size_t N>
std::string NameOf(const Named<E> (&table)[N], E value) {
    auto it = std::find_if(std::begin(table), std::end(table), [&](const Named<E>& n) { return n.value == value; });
    // A value without a row comes out as its integer: 40 becomes "40". ValueOf knows only names,
    // so that text does not parse back, and the round trip holds for listed values alone.
    return it != std::end(table) ? std::string(it->name) : std::to_string(static_cast<int>(value));
}

// The reverse search. It walks from the top and stops at the first equal name, so a name entered
// twice in one table would yield the upper row's value.
template <class E, size_t N>
bool ValueOf(const Named<E> (&table)[N], std::string_view name, E& value) {
    auto it = std::find_if(std::begin(table), std::end(table), [&](const Named<E>& n) { return n.name == name; });
    // Returns before the assignment, so value keeps what the caller had in it. A default set
    // before the call therefore survives an unknown name.
    if (it == std::end(table)) return false;
    value = it->value;
    return true;
}

// Names follow the mixed case of the enumerators: "PaleGreen" parses, while "PALEGREEN" and "Pale
// Green" do not.
constexpr Named<COLOR_TYPE> kCOLOR_TYPE[] = {
    {COLOR_TYPE::Aqua, "Aqua"}, {COLOR_TYPE::Lavender, "Lavender"}, {COLOR_TYPE::PaleGreen, "PaleGreen"},
    {COLOR_TYPE::Plum, "Plum"}, {COLOR_TYPE::LightGray, "LightGray"}, {COLOR_TYPE::MistyRose, "MistyRose"},
    {COLOR_TYPE::Crimson, "Crimson"}, {COLOR_TYPE::IndianRed, "IndianRed"}, {COLOR_TYPE::LightCoral, "LightCoral"},
    {COLOR_TYPE::Tomato, "Tomato"}, {COLOR_TYPE::ForestGreen, "ForestGreen"}, {COLOR_TYPE::LimeGreen, "LimeGreen"},
    {COLOR_TYPE::MediumSeaGreen, "MediumSeaGreen"}, {COLOR_TYPE::OliveDrab, "OliveDrab"}, {COLOR_TYPE::Gold, "Gold"},
    {COLOR_TYPE::Khaki, "Khaki"}, {COLOR_TYPE::LemonChiffon, "LemonChiffon"},
    {COLOR_TYPE::PaleGoldenrod, "PaleGoldenrod"}, {COLOR_TYPE::CornflowerBlue, "CornflowerBlue"},
    {COLOR_TYPE::LightSkyBlue, "LightSkyBlue"}, {COLOR_TYPE::PowderBlue, "PowderBlue"},
    {COLOR_TYPE::SkyBlue, "SkyBlue"},
};

// Sizes are words here. "TWO" parses, but "2" does not, since digits are not read as values.
constexpr Named<BOX_SIZE> kBOX_SIZE[] = {
    {BOX_SIZE::ONE, "ONE"}, {BOX_SIZE::TWO, "TWO"}, {BOX_SIZE::THREE, "THREE"}, {BOX_SIZE::FOUR, "FOUR"},
};

// TOOLBOX is a name in kRESOURCE_TYPE as well. The type of the argument picks the overload and
// with it the table, so the two do not mix.
constexpr Named<SLOT_TYPE> kSLOT_TYPE[] = {
    {SLOT_TYPE::PANEL, "PANEL"}, {SLOT_TYPE::TEMP, "TEMP"}, {SLOT_TYPE::TOOLBOX, "TOOLBOX"},
};

// NONE is in capitals but the layers are not, so "LAYER3" fails. Whole names are compared, so
// "Layer1" does not match Layer10 to Layer15.
constexpr Named<LAYER_ID> kLAYER_ID[] = {
    {LAYER_ID::NONE, "NONE"}, {LAYER_ID::Layer1, "Layer1"}, {LAYER_ID::Layer2, "Layer2"},
    {LAYER_ID::Layer3, "Layer3"}, {LAYER_ID::Layer4, "Layer4"}, {LAYER_ID::Layer5, "Layer5"},
    {LAYER_ID::Layer6, "Layer6"}, {LAYER_ID::Layer7, "Layer7"}, {LAYER_ID::Layer8, "Layer8"},
    {LAYER_ID::Layer9, "Layer9"}, {LAYER_ID::Layer10, "Layer10"}, {LAYER_ID::Layer11, "Layer11"},
    {LAYER_ID::Layer12, "Layer12"}, {LAYER_ID::Layer13, "Layer13"}, {LAYER_ID::Layer14, "Layer14"},
    {LAYER_ID::Layer15, "Layer15"},
};

// NORMAL also occurs in kLEVEL_TYPE; the text alone does not say which enum it belongs to.
constexpr Named<SCREW_TYPE> kSCREW_TYPE[] = {
    {SCREW_TYPE::NORMAL, "NORMAL"}, {SCREW_TYPE::STAR, "STAR"}, {SCREW_TYPE::TRIANGLE, "TRIANGLE"},
    {SCREW_TYPE::DIAMOND, "DIAMOND"},
};

// NONE is an ordinary row: parsing "NONE" succeeds and stores SCREW_COVER::NONE. An unknown name
// returns false and stores nothing, so callers can tell the two apart.
constexpr Named<SCREW_COVER> kSCREW_COVER[] = {
    {SCREW_COVER::NONE, "NONE"}, {SCREW_COVER::SHUTTER, "SHUTTER"}, {SCREW_COVER::ICE, "ICE"},
    {SCREW_COVER::BOMB, "BOMB"}, {SCREW_COVER::ROPE, "ROPE"}, {SCREW_COVER::CHAIN, "CHAIN"},
    {SCREW_COVER::PATTERN, "PATTERN"}, {SCREW_COVER::LOCK, "LOCK"}, {SCREW_COVER::KEY, "KEY"},
    {SCREW_COVER::TIMED, "TIMED"},
};

// The digit is part of the name and is not turned into a number; "TYPE_3" finds its row by text,
// whatever integer the enumerator has.
constexpr Named<PANEL_MATERIAL> kPANEL_MATERIAL[] = {
    {PANEL_MATERIAL::BASE, "BASE"}, {PANEL_MATERIAL::TYPE_1, "TYPE_1"}, {PANEL_MATERIAL::TYPE_2, "TYPE_2"},
    {PANEL_MATERIAL::TYPE_3, "TYPE_3"}, {PANEL_MATERIAL::TYPE_4, "TYPE_4"}, {PANEL_MATERIAL::TYPE_5, "TYPE_5"},
};

// The underscore counts: "TIME_RUSH" parses, "TIME RUSH" does not.
constexpr Named<LEVEL_TYPE> kLEVEL_TYPE[] = {
    {LEVEL_TYPE::NORMAL, "NORMAL"}, {LEVEL_TYPE::TIME_RUSH, "TIME_RUSH"},
};

// REMOVEAD is the beginning of REMOVEAD24, yet each finds its own row because prefixes do not
// match.
constexpr Named<RESOURCE_TYPE> kRESOURCE_TYPE[] = {
    {RESOURCE_TYPE::FREE, "FREE"}, {RESOURCE_TYPE::ENERGY, "ENERGY"}, {RESOURCE_TYPE::COIN, "COIN"},
    {RESOURCE_TYPE::GEMS, "GEMS"}, {RESOURCE_TYPE::SLOTS, "SLOTS"}, {RESOURCE_TYPE::HAMMER, "HAMMER"},
    {RESOURCE_TYPE::TOOLBOX, "TOOLBOX"}, {RESOURCE_TYPE::MONEY, "MONEY"}, {RESOURCE_TYPE::REMOVEAD, "REMOVEAD"},
    {RESOURCE_TYPE::REMOVEAD24, "REMOVEAD24"}, {RESOURCE_TYPE::SKIP_VIDEO, "SKIP_VIDEO"},
    {RESOURCE_TYPE::SKIP_LEVEL, "SKIP_LEVEL"}, {RESOURCE_TYPE::GIFT, "GIFT"}, {RESOURCE_TYPE::MISS, "MISS"},
    {RESOURCE_TYPE::QUEST, "QUEST"}, {RESOURCE_TYPE::DAILY_7, "DAILY_7"}, {RESOURCE_TYPE::SPIN_WHEEL, "SPIN_WHEEL"},
    {RESOURCE_TYPE::FREEZE_TIME, "FREEZE_TIME"}, {RESOURCE_TYPE::CHECK_POINT, "CHECK_POINT"},
};

// FREEZE_TIME is the only name shared with kRESOURCE_TYPE. EXTRA_SLOT, HAMMER_ON_GLASS and
// EXTRA_TOOLBOX stand against SLOTS, HAMMER and TOOLBOX there, so a power cannot in general be
// turned into a resource by passing its name across.
constexpr Named<POWER_TYPE> kPOWER_TYPE[] = {
    {POWER_TYPE::NONE, "NONE"}, {POWER_TYPE::EXTRA_SLOT, "EXTRA_SLOT"},
    {POWER_TYPE::HAMMER_ON_GLASS, "HAMMER_ON_GLASS"}, {POWER_TYPE::EXTRA_TOOLBOX, "EXTRA_TOOLBOX"},
    {POWER_TYPE::FREEZE_TIME, "FREEZE_TIME"},
};

// GEMS and COIN are resource names too, but DAILY is not: that table has DAILY_7.
constexpr Named<SHOP_TYPE> kSHOP_TYPE[] = {
    {SHOP_TYPE::NONE, "NONE"}, {SHOP_TYPE::OFFER, "OFFER"}, {SHOP_TYPE::DAILY, "DAILY"}, {SHOP_TYPE::GEMS, "GEMS"},
    {SHOP_TYPE::COIN, "COIN"}, {SHOP_TYPE::BUNDLE, "BUNDLE"},
};

// Popup_Message::Click_Action switches on these values. A new action needs a case there besides
// its row here, or the button would only close the box.
constexpr Named<MESSAGE_ACTIONS> kMESSAGE_ACTIONS[] = {
    {MESSAGE_ACTIONS::NONE, "NONE"}, {MESSAGE_ACTIONS::SHOP, "SHOP"}, {MESSAGE_ACTIONS::ROADMAP, "ROADMAP"},
};

// QUEST and TUTE are accepted beside the colour names, so a parsed value need not be named after a
// colour.
constexpr Named<TOAST_COLOR> kTOAST_COLOR[] = {
    {TOAST_COLOR::RED, "RED"}, {TOAST_COLOR::GREEN, "GREEN"}, {TOAST_COLOR::GREY, "GREY"},
    {TOAST_COLOR::YELLOW, "YELLOW"}, {TOAST_COLOR::BLACK, "BLACK"}, {TOAST_COLOR::QUEST, "QUEST"},
    {TOAST_COLOR::TUTE, "TUTE"},
};

// The reasons are in mixed case beside a capital NONE: "TimesUp" parses, "TIMES_UP" does not.
constexpr Named<GAMEOVER_REASON> kGAMEOVER_REASON[] = {
    {GAMEOVER_REASON::NONE, "NONE"}, {GAMEOVER_REASON::NoSlotsLeft, "NoSlotsLeft"},
    {GAMEOVER_REASON::BombExploded, "BombExploded"}, {GAMEOVER_REASON::TimesUp, "TimesUp"},
};

// Text has to match letter for letter, so this status is read and written as "FALIED".
constexpr Named<AD_STATUS> kAD_STATUS[] = {
    {AD_STATUS::NONE, "NONE"}, {AD_STATUS::CLOSED, "CLOSED"}, {AD_STATUS::FALIED, "FALIED"},
    {AD_STATUS::COMPLETED, "COMPLETED"},
};

// The strings are separate from the enumerators. Renaming an enumerator alone leaves the text from
// ToString unchanged, while editing a string changes that text and stops the old one from parsing.
constexpr Named<EVENT_NAME> kEVENT_NAME[] = {
    {EVENT_NAME::APP_OPEN, "APP_OPEN"}, {EVENT_NAME::SESSION_START, "SESSION_START"},
    {EVENT_NAME::SESSION_END, "SESSION_END"}, {EVENT_NAME::LEVEL_START, "LEVEL_START"},
    {EVENT_NAME::LEVEL_COMPLETE, "LEVEL_COMPLETE"}, {EVENT_NAME::LEVEL_FAIL, "LEVEL_FAIL"},
    {EVENT_NAME::BUTTON_CLICK, "BUTTON_CLICK"}, {EVENT_NAME::ITEM_PURCHASE, "ITEM_PURCHASE"},
    {EVENT_NAME::ITEM_EARNED, "ITEM_EARNED"}, {EVENT_NAME::ITEM_USED, "ITEM_USED"},
    {EVENT_NAME::PURCHASE_INITIATED, "PURCHASE_INITIATED"}, {EVENT_NAME::PURCHASE_SUCCESS, "PURCHASE_SUCCESS"},
    {EVENT_NAME::PURCHASE_FAILED, "PURCHASE_FAILED"}, {EVENT_NAME::USER_SIGN_UP, "USER_SIGN_UP"},
    {EVENT_NAME::USER_LOGIN, "USER_LOGIN"}, {EVENT_NAME::USER_LOGOUT, "USER_LOGOUT"}, {EVENT_NAME::SHARE, "SHARE"},
    {EVENT_NAME::INVITE, "INVITE"}, {EVENT_NAME::TUTORIAL_START, "TUTORIAL_START"},
    {EVENT_NAME::TUTORIAL_COMPLETE, "TUTORIAL_COMPLETE"}, {EVENT_NAME::TUTORIAL_STEP, "TUTORIAL_STEP"},
    {EVENT_NAME::AD_WATCHED, "AD_WATCHED"}, {EVENT_NAME::AD_CLICKED, "AD_CLICKED"},
    {EVENT_NAME::ERROR_OCCURRED, "ERROR_OCCURRED"}, {EVENT_NAME::FEEDBACK_OPEN, "FEEDBACK_OPEN"},
    {EVENT_NAME::FEEDBACK_CLOSED, "FEEDBACK_CLOSED"}, {EVENT_NAME::FEEDBACK_SUBMIT, "FEEDBACK_SUBMIT"},
    {EVENT_NAME::FEEDBACK_1, "FEEDBACK_1"}, {EVENT_NAME::FEEDBACK_2, "FEEDBACK_2"},
    {EVENT_NAME::FEEDBACK_3, "FEEDBACK_3"}, {EVENT_NAME::FEEDBACK_4, "FEEDBACK_4"},
    {EVENT_NAME::FEEDBACK_5, "FEEDBACK_5"}, {EVENT_NAME::CUSTOM_EVENT_1, "CUSTOM_EVENT_1"},
    {EVENT_NAME::CUSTOM_EVENT_2, "CUSTOM_EVENT_2"}, {EVENT_NAME::CUSTOM_EVENT_3, "CUSTOM_EVENT_3"},
    {EVENT_NAME::CUSTOM_EVENT_4, "CUSTOM_EVENT_4"}, {EVENT_NAME::CUSTOM_EVENT_5, "CUSTOM_EVENT_5"},
};

// TUTORIAL_STEP is an EVENT_NAME as well, and both give the same text. PRICE and ITEM_PRICE are
// distinct rows, as are QUANTITY and ITEM_QUANTITY.
constexpr Named<EVENT_PAREMETER> kEVENT_PAREMETER[] = {
    {EVENT_PAREMETER::LEVEL_NAME, "LEVEL_NAME"}, {EVENT_PAREMETER::LEVEL_NUMBER, "LEVEL_NUMBER"},
    {EVENT_PAREMETER::DIFFICULTY, "DIFFICULTY"}, {EVENT_PAREMETER::SCORE, "SCORE"},
    {EVENT_PAREMETER::TIME_SPENT, "TIME_SPENT"}, {EVENT_PAREMETER::ITEM_ID, "ITEM_ID"},
    {EVENT_PAREMETER::ITEM_NAME, "ITEM_NAME"}, {EVENT_PAREMETER::ITEM_CATEGORY, "ITEM_CATEGORY"},
    {EVENT_PAREMETER::CURRENCY, "CURRENCY"}, {EVENT_PAREMETER::VALUE, "VALUE"},
    {EVENT_PAREMETER::QUANTITY, "QUANTITY"}, {EVENT_PAREMETER::USER_ID, "USER_ID"},
    {EVENT_PAREMETER::USER_NAME, "USER_NAME"}, {EVENT_PAREMETER::USER_AGE, "USER_AGE"},
    {EVENT_PAREMETER::USER_GENDER, "USER_GENDER"}, {EVENT_PAREMETER::PRICE, "PRICE"},
    {EVENT_PAREMETER::REVENUE, "REVENUE"}, {EVENT_PAREMETER::TRANSACTION_ID, "TRANSACTION_ID"},
    {EVENT_PAREMETER::ITEM_PRICE, "ITEM_PRICE"}, {EVENT_PAREMETER::ITEM_QUANTITY, "ITEM_QUANTITY"},
    {EVENT_PAREMETER::SHARE_METHOD, "SHARE_METHOD"}, {EVENT_PAREMETER::INVITE_METHOD, "INVITE_METHOD"},
    {EVENT_PAREMETER::ERROR_CODE, "ERROR_CODE"}, {EVENT_PAREMETER::ERROR_MESSAGE, "ERROR_MESSAGE"},
    {EVENT_PAREMETER::TUTORIAL_STEP, "TUTORIAL_STEP"}, {EVENT_PAREMETER::AD_UNIT_ID, "AD_UNIT_ID"},
    {EVENT_PAREMETER::AD_TYPE, "AD_TYPE"}, {EVENT_PAREMETER::CUSTOM_PARAM_1, "CUSTOM_PARAM_1"},
    {EVENT_PAREMETER::CUSTOM_PARAM_2, "CUSTOM_PARAM_2"}, {EVENT_PAREMETER::CUSTOM_PARAM_3, "CUSTOM_PARAM_3"},
    {EVENT_PAREMETER::CUSTOM_PARAM_4, "CUSTOM_PARAM_4"}, {EVENT_PAREMETER::CUSTOM_PARAM_5, "CUSTOM_PARAM_5"},
};

// USE_FREEZE_TIME is the quest's name, while the power and the resource are plain FREEZE_TIME;
// neither text parses as the other. PANELS_EMPTEID has to be given in exactly this spelling.
constexpr Named<QUEST_TYPE> kQUEST_TYPE[] = {
    {QUEST_TYPE::PLAY_LEVEL, "PLAY_LEVEL"}, {QUEST_TYPE::WIN_LEVELS, "WIN_LEVELS"},
    {QUEST_TYPE::COLLECT_DAILY, "COLLECT_DAILY"}, {QUEST_TYPE::COLLECT_LUCKY_SPIN, "COLLECT_LUCKY_SPIN"},
    {QUEST_TYPE::UNSCREW_SCREWS, "UNSCREW_SCREWS"}, {QUEST_TYPE::USE_HAMMER, "USE_HAMMER"},
    {QUEST_TYPE::USE_EXTRA_SLOT, "USE_EXTRA_SLOT"}, {QUEST_TYPE::USE_EXTRA_TOOLBOX, "USE_EXTRA_TOOLBOX"},
    {QUEST_TYPE::MULTIPLY_REWARD, "MULTIPLY_REWARD"}, {QUEST_TYPE::REACH_LEVEL, "REACH_LEVEL"},
    {QUEST_TYPE::REACH_STREAK, "REACH_STREAK"}, {QUEST_TYPE::CONTINUE_LEVEL, "CONTINUE_LEVEL"},
    {QUEST_TYPE::QUESTS_COMPLETE, "QUESTS_COMPLETE"}, {QUEST_TYPE::LOSE_LEVEL, "LOSE_LEVEL"},
    {QUEST_TYPE::PURCHASE_COINS, "PURCHASE_COINS"}, {QUEST_TYPE::PURCHASE_POWERUP, "PURCHASE_POWERUP"},
    {QUEST_TYPE::IN_TIME, "IN_TIME"}, {QUEST_TYPE::TOOLBOX_FILLED, "TOOLBOX_FILLED"},
    {QUEST_TYPE::PANELS_EMPTEID, "PANELS_EMPTEID"}, {QUEST_TYPE::UNLOCK_BOOSTER, "UNLOCK_BOOSTER"},
    {QUEST_TYPE::SCREW_COLOR, "SCREW_COLOR"}, {QUEST_TYPE::MAX_ENERGY, "MAX_ENERGY"},
    {QUEST_TYPE::USE_FREEZE_TIME, "USE_FREEZE_TIME"},
};

// EARNING and EARNED differ only at the end, so a shortened text such as "EARN" finds neither.
constexpr Named<QUEST_STATUS> kQUEST_STATUS[] = {
    {QUEST_STATUS::EARNING, "EARNING"}, {QUEST_STATUS::EARNED, "EARNED"}, {QUEST_STATUS::CLAIMED, "CLAIMED"},
};

}  // namespace

// From here on each enum has a pair of overloads naming its table. The tables and templates are
// local to this source file, so other code reaches them through these functions. A new enum needs
// a table and both overloads.
std::string ToString(COLOR_TYPE value) { return NameOf(kCOLOR_TYPE, value); }
// "Gold" sets value to COLOR_TYPE::Gold and returns true; "gold" returns false and leaves value
// alone.
bool TryParse(std::string_view name, COLOR_TYPE& value) { return ValueOf(kCOLOR_TYPE, name, value); }
std::string ToString(BOX_SIZE value) { return NameOf(kBOX_SIZE, value); }
bool TryParse(std::string_view name, BOX_SIZE& value) { return ValueOf(kBOX_SIZE, name, value); }
std::string ToString(SLOT_TYPE value) { return NameOf(kSLOT_TYPE, value); }
bool TryParse(std::string_view name, SLOT_TYPE& value) { return ValueOf(kSLOT_TYPE, name, value); }
std::string ToString(LAYER_ID value) { return NameOf(kLAYER_ID, value); }
bool TryParse(std::string_view name, LAYER_ID& value) { return ValueOf(kLAYER_ID, name, value); }
std::string ToString(SCREW_TYPE value) { return NameOf(kSCREW_TYPE, value); }
// The variable's type decides the meaning: "STAR" parses into a SCREW_TYPE but fails for a
// LEVEL_TYPE.
bool TryParse(std::string_view name, SCREW_TYPE& value) { return ValueOf(kSCREW_TYPE, name, value); }
std::string ToString(SCREW_COVER value) { return NameOf(kSCREW_COVER, value); }
bool TryParse(std::string_view name, SCREW_COVER& value) { return ValueOf(kSCREW_COVER, name, value); }
std::string ToString(PANEL_MATERIAL value) { return NameOf(kPANEL_MATERIAL, value); }
bool TryParse(std::string_view name, PANEL_MATERIAL& value) { return ValueOf(kPANEL_MATERIAL, name, value); }
std::string ToString(LEVEL_TYPE value) { return NameOf(kLEVEL_TYPE, value); }
bool TryParse(std::string_view name, LEVEL_TYPE& value) { return ValueOf(kLEVEL_TYPE, name, value); }
std::string ToString(RESOURCE_TYPE value) { return NameOf(kRESOURCE_TYPE, value); }
// "COIN" succeeds here and in the SHOP_TYPE overload, each storing its own enum's value.
bool TryParse(std::string_view name, RESOURCE_TYPE& value) { return ValueOf(kRESOURCE_TYPE, name, value); }
std::string ToString(POWER_TYPE value) { return NameOf(kPOWER_TYPE, value); }
bool TryParse(std::string_view name, POWER_TYPE& value) { return ValueOf(kPOWER_TYPE, name, value); }
std::string ToString(SHOP_TYPE value) { return NameOf(kSHOP_TYPE, value); }
bool TryParse(std::string_view name, SHOP_TYPE& value) { return ValueOf(kSHOP_TYPE, name, value); }
std::string ToString(MESSAGE_ACTIONS value) { return NameOf(kMESSAGE_ACTIONS, value); }
bool TryParse(std::string_view name, MESSAGE_ACTIONS& value) { return ValueOf(kMESSAGE_ACTIONS, name, value); }
std::string ToString(TOAST_COLOR value) { return NameOf(kTOAST_COLOR, value); }
bool TryParse(std::string_view name, TOAST_COLOR& value) { return ValueOf(kTOAST_COLOR, name, value); }
std::string ToString(GAMEOVER_REASON value) { return NameOf(kGAMEOVER_REASON, value); }
// A caller that ignores the result goes on with the old reason: a variable holding TimesUp still
// holds it after an unknown name.
bool TryParse(std::string_view name, GAMEOVER_REASON& value) { return ValueOf(kGAMEOVER_REASON, name, value); }
std::string ToString(AD_STATUS value) { return NameOf(kAD_STATUS, value); }
bool TryParse(std::string_view name, AD_STATUS& value) { return ValueOf(kAD_STATUS, name, value); }
std::string ToString(EVENT_NAME value) { return NameOf(kEVENT_NAME, value); }
bool TryParse(std::string_view name, EVENT_NAME& value) { return ValueOf(kEVENT_NAME, name, value); }
std::string ToString(EVENT_PAREMETER value) { return NameOf(kEVENT_PAREMETER, value); }
bool TryParse(std::string_view name, EVENT_PAREMETER& value) { return ValueOf(kEVENT_PAREMETER, name, value); }
std::string ToString(QUEST_TYPE value) { return NameOf(kQUEST_TYPE, value); }
bool TryParse(std::string_view name, QUEST_TYPE& value) { return ValueOf(kQUEST_TYPE, name, value); }
std::string ToString(QUEST_STATUS value) { return NameOf(kQUEST_STATUS, value); }
// An empty name matches no row in these tables, so it returns false and the status stays as it
// was.
bool TryParse(std::string_view name, QUEST_STATUS& value) { return ValueOf(kQUEST_STATUS, name, value); }

}  // namespace kelvorn
