/*
 * Defines a set of scoped enums together with the means to turn their values into text and back.
 * Each enum has a ToString and a TryParse overload, picked by its type, and a kIsSharedEnum flag
 * that switches on the fmt formatter at the end. A value handed to fmt is matched through that
 * flag, passes to the formatter, and is written as the text ToString returns. The component holds
 * no state and takes no part in this. A new enum needs both overloads and the flag before it can
 * be printed and parsed like the others.
 */
#pragma once
// The shared enumerations, declared beside the component that carries them.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace kelvorn {

// Has nothing to do: it wakes, starts and updates without effect.
class QZ_DataManager : public ke::Component {};

// The values run from 0 to 21 without a gap, and 0 is a real colour, so a zeroed field reads as
// Aqua and not as "no colour".
enum class COLOR_TYPE : int {
    Aqua = 0, Lavender = 1, PaleGreen = 2, Plum = 3, LightGray = 4, MistyRose = 5, Crimson = 6, IndianRed = 7,
    LightCoral = 8, Tomato = 9, ForestGreen = 10, LimeGreen = 11, MediumSeaGreen = 12, OliveDrab = 13,
    Gold = 14, Khaki = 15, LemonChiffon = 16, PaleGoldenrod = 17, CornflowerBlue = 18, LightSkyBlue = 19,
    PowderBlue = 20, SkyBlue = 21,
};
// Each value equals the number in its name. None of them is 0, so a zero-initialised BOX_SIZE
// matches no enumerator.
enum class BOX_SIZE : int { ONE = 1, TWO = 2, THREE = 3, FOUR = 4 };
enum class SLOT_TYPE : int { PANEL = 1, TEMP = 2, TOOLBOX = 3 };
// Layer numbers are shifted by 5: Layer1 is 6, Layer2 is 7 and Layer15 is 20. The values 1 to 5
// have no name, so code that goes from a layer's ordinal to this enum by cast must add 5 and
// handle NONE separately.
enum class LAYER_ID : int {
    NONE = 0, Layer1 = 6, Layer2 = 7, Layer3 = 8, Layer4 = 9, Layer5 = 10, Layer6 = 11, Layer7 = 12,
    Layer8 = 13, Layer9 = 14, Layer10 = 15, Layer11 = 16, Layer12 = 17, Layer13 = 18, Layer14 = 19,
    Layer15 = 20,
};
enum class SCREW_TYPE : int { NORMAL = 0, STAR = 1, TRIANGLE = 2, DIAMOND = 3 };
enum class SCREW_COVER : int {
    NONE = 0, SHUTTER = 1, ICE = 2, BOMB = 3, ROPE = 4, CHAIN = 5, PATTERN = 6, LOCK = 7, KEY = 8, TIMED = 9,
};
enum class PANEL_MATERIAL : int { BASE = 0, TYPE_1 = 1, TYPE_2 = 2, TYPE_3 = 3, TYPE_4 = 4, TYPE_5 = 5 };
enum class LEVEL_TYPE : int { NORMAL = 0, TIME_RUSH = 1 };
enum class RESOURCE_TYPE : int {
    FREE = 0, ENERGY = 1, COIN = 2, GEMS = 3, SLOTS = 4, HAMMER = 5, TOOLBOX = 6, MONEY = 7, REMOVEAD = 8,
    REMOVEAD24 = 9, SKIP_VIDEO = 10, SKIP_LEVEL = 11, GIFT = 12, MISS = 13, QUEST = 14, DAILY_7 = 15,
    SPIN_WHEEL = 16, FREEZE_TIME = 17, CHECK_POINT = 18,
};
// These numbers do not line up with RESOURCE_TYPE, although some names do: FREEZE_TIME is 4 here
// and 17 there. Translate between the two by name, not by a cast.
enum class POWER_TYPE : int {
    NONE = 0, EXTRA_SLOT = 1, HAMMER_ON_GLASS = 2, EXTRA_TOOLBOX = 3, FREEZE_TIME = 4,
};
// GEMS is 3 both here and in RESOURCE_TYPE, but COIN is 4 here and 2 there, so a cast that works
// for one value gives the wrong result for the other.
enum class SHOP_TYPE : int { NONE = 0, OFFER = 1, DAILY = 2, GEMS = 3, COIN = 4, BUNDLE = 5 };
enum class MESSAGE_ACTIONS : int { NONE = 0, SHOP = 1, ROADMAP = 2 };
enum class TOAST_COLOR : int { RED = 0, GREEN = 1, GREY = 2, YELLOW = 3, BLACK = 4, QUEST = 5, TUTE = 6 };
enum class GAMEOVER_REASON : int { NONE = 0, NoSlotsLeft = 1, BombExploded = 2, TimesUp = 3 };
enum class AD_STATUS : int { NONE = 0, CLOSED = 1, FALIED = 2, COMPLETED = 3 };
enum class EVENT_NAME : int {
    APP_OPEN = 0, SESSION_START = 1, SESSION_END = 2, LEVEL_START = 3, LEVEL_COMPLETE = 4, LEVEL_FAIL = 5,
    BUTTON_CLICK = 6, ITEM_PURCHASE = 7, ITEM_EARNED = 8, ITEM_USED = 9, PURCHASE_INITIATED = 10,
    PURCHASE_SUCCESS = 11, PURCHASE_FAILED = 12, USER_SIGN_UP = 13, USER_LOGIN = 14, USER_LOGOUT = 15,
    SHARE = 16, INVITE = 17, TUTORIAL_START = 18, TUTORIAL_COMPLETE = 19, TUTORIAL_STEP = 20, AD_WATCHED = 21,
    AD_CLICKED = 22, ERROR_OCCURRED = 23, FEEDBACK_OPEN = 24, FEEDBACK_CLOSED = 25, FEEDBACK_SUBMIT = 26,
    FEEDBACK_1 = 27, FEEDBACK_2 = 28, FEEDBACK_3 = 29, FEEDBACK_4 = 30, FEEDBACK_5 = 31, CUSTOM_EVENT_1 = 32,
    CUSTOM_EVENT_2 = 33, CUSTOM_EVENT_3 = 34, CUSTOM_EVENT_4 = 35, CUSTOM_EVENT_5 = 36,
};
// TUTORIAL_STEP is 24 here and 20 in EVENT_NAME. The enums are scoped, so the shared name does not
// clash, but it must be qualified with the right type.
enum class EVENT_PAREMETER : int {
    LEVEL_NAME = 0, LEVEL_NUMBER = 1, DIFFICULTY = 2, SCORE = 3, TIME_SPENT = 4, ITEM_ID = 5, ITEM_NAME = 6,
    ITEM_CATEGORY = 7, CURRENCY = 8, VALUE = 9, QUANTITY = 10, USER_ID = 11, USER_NAME = 12, USER_AGE = 13,
    USER_GENDER = 14, PRICE = 15, REVENUE = 16, TRANSACTION_ID = 17, ITEM_PRICE = 18, ITEM_QUANTITY = 19,
    SHARE_METHOD = 20, INVITE_METHOD = 21, ERROR_CODE = 22, ERROR_MESSAGE = 23, TUTORIAL_STEP = 24,
    AD_UNIT_ID = 25, AD_TYPE = 26, CUSTOM_PARAM_1 = 27, CUSTOM_PARAM_2 = 28, CUSTOM_PARAM_3 = 29,
    CUSTOM_PARAM_4 = 30, CUSTOM_PARAM_5 = 31,
};
enum class QUEST_TYPE : int {
    PLAY_LEVEL = 0, WIN_LEVELS = 1, COLLECT_DAILY = 2, COLLECT_LUCKY_SPIN = 3, UNSCREW_SCREWS = 4,
    USE_HAMMER = 5, USE_EXTRA_SLOT = 6, USE_EXTRA_TOOLBOX = 7, MULTIPLY_REWARD = 8, REACH_LEVEL = 9,
    REACH_STREAK = 10, CONTINUE_LEVEL = 11, QUESTS_COMPLETE = 12, LOSE_LEVEL = 13, PURCHASE_COINS = 14,
    PURCHASE_POWERUP = 15, IN_TIME = 16, TOOLBOX_FILLED = 17, PANELS_EMPTEID = 18, UNLOCK_BOOSTER = 19,
    SCREW_COLOR = 20, MAX_ENERGY = 21, USE_FREEZE_TIME = 22,
};
enum class QUEST_STATUS : int { EARNING = 0, EARNED = 1, CLAIMED = 2 };

// The argument type alone selects the overload. TryParse reports through its bool whether the name
// was recognised and hands the result back through the reference, so test the bool before using
// the value.
std::string ToString(COLOR_TYPE value);
bool TryParse(std::string_view name, COLOR_TYPE& value);
std::string ToString(BOX_SIZE value);
bool TryParse(std::string_view name, BOX_SIZE& value);
std::string ToString(SLOT_TYPE value);
bool TryParse(std::string_view name, SLOT_TYPE& value);
std::string ToString(LAYER_ID value);
bool TryParse(std::string_view name, LAYER_ID& value);
std::string ToString(SCREW_TYPE value);
bool TryParse(std::string_view name, SCREW_TYPE& value);
std::string ToString(SCREW_COVER value);
bool TryParse(std::string_view name, SCREW_COVER& value);
std::string ToString(PANEL_MATERIAL value);
bool TryParse(std::string_view name, PANEL_MATERIAL& value);
std::string ToString(LEVEL_TYPE value);
bool TryParse(std::string_view name, LEVEL_TYPE& value);
std::string ToString(RESOURCE_TYPE value);
bool TryParse(std::string_view name, RESOURCE_TYPE& value);
std::string ToString(POWER_TYPE value);
bool TryParse(std::string_view name, POWER_TYPE& value);
std::string ToString(SHOP_TYPE value);
bool TryParse(std::string_view name, SHOP_TYPE& value);
std::string ToString(MESSAGE_ACTIONS value);
bool TryParse(std::string_view name, MESSAGE_ACTIONS& value);
std::string ToString(TOAST_COLOR value);
bool TryParse(std::string_view name, TOAST_COLOR& value);
std::string ToString(GAMEOVER_REASON value);
bool TryParse(std::string_view name, GAMEOVER_REASON& value);
std::string ToString(AD_STATUS value);
bool TryParse(std::string_view name, AD_STATUS& value);
std::string ToString(EVENT_NAME value);
bool TryParse(std::string_view name, EVENT_NAME& value);
std::string ToString(EVENT_PAREMETER value);
bool TryParse(std::string_view name, EVENT_PAREMETER& value);
std::string ToString(QUEST_TYPE value);
bool TryParse(std::string_view name, QUEST_TYPE& value);
std::string ToString(QUEST_STATUS value);
bool TryParse(std::string_view name, QUEST_STATUS& value);

// False by default, so types that are not listed below keep whatever formatting fmt gives them.
template <class E>
inline constexpr bool kIsSharedEnum = false;
// Each specialisation must stand before the first use of the flag for its enum. The formatter
// below reads the flag, so new entries belong in this list and not further down.
template <> inline constexpr bool kIsSharedEnum<COLOR_TYPE> = true;
template <> inline constexpr bool kIsSharedEnum<BOX_SIZE> = true;
template <> inline constexpr bool kIsSharedEnum<SLOT_TYPE> = true;
template <> inline constexpr bool kIsSharedEnum<LAYER_ID> = true;
template <> inline constexpr bool kIsSharedEnum<SCREW_TYPE> = true;
template <> inline constexpr bool kIsSharedEnum<SCREW_COVER> = true;
template <> inline constexpr bool kIsSharedEnum<PANEL_MATERIAL> = true;
template <> inline constexpr bool kIsSharedEnum<LEVEL_TYPE> = true;
template <> inline constexpr bool kIsSharedEnum<RESOURCE_TYPE> = true;
template <> inline constexpr bool kIsSharedEnum<POWER_TYPE> = true;
template <> inline constexpr bool kIsSharedEnum<SHOP_TYPE> = true;
template <> inline constexpr bool kIsSharedEnum<MESSAGE_ACTIONS> = true;
template <> inline constexpr bool kIsSharedEnum<TOAST_COLOR> = true;
template <> inline constexpr bool kIsSharedEnum<GAMEOVER_REASON> = true;
template <> inline constexpr bool kIsSharedEnum<AD_STATUS> = true;
template <> inline constexpr bool kIsSharedEnum<EVENT_NAME> = true;
template <> inline constexpr bool kIsSharedEnum<EVENT_PAREMETER> = true;
template <> inline constexpr bool kIsSharedEnum<QUEST_TYPE> = true;
template <> inline constexpr bool kIsSharedEnum<QUEST_STATUS> = true;

}  // namespace kelvorn

// Sits outside kelvorn because fmt::formatter may only be specialised from a namespace that
// encloses fmt. Inheriting the string_view formatter also inherits its parse step, so string
// options such as width, fill and alignment work on these enums, while a number option such as
// {:d} does not.
template <class E>
    requires kelvorn::kIsSharedEnum<E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(E value, Context& ctx) const {
        // The string returned by ToString lives until the end of this full expression, so the view
        // made from it stays valid while the base formatter copies the text out. As the call is
        // qualified, it finds only overloads declared above this template.
        return fmt::formatter<std::string_view>::format(kelvorn::ToString(value), ctx);
    }
};
