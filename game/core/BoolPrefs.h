#pragma once
// A flag kept in the preference store as the integer 1 or 0; only an exact 1
// reads as true.
#include <string_view>

namespace kelvorn {

class BoolPrefs {
public:
    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, bool state);
};

}  // namespace kelvorn
