#include "game/core/AbbrevationUtility.h"

#include <fmt/format.h>

namespace kelvorn {

const std::map<long, std::string> AbbrevationUtility::abbrevations = {{1000, "K"}, {1000000, "M"}, {1000000000, "B"}};

namespace {

// Integer arithmetic gives what 32-bit float steps gave while floats held
// every count (up to 2^24), and stays exact beyond.
std::string AbbreviateMagnitude(unsigned long magnitude) {
    for (auto it = AbbrevationUtility::abbrevations.rbegin(); it != AbbrevationUtility::abbrevations.rend(); ++it) {
        const unsigned long threshold = static_cast<unsigned long>(it->first);
        if (magnitude < threshold) continue;
        const unsigned long whole = magnitude / threshold;
        const unsigned long rest = magnitude % threshold;
        const unsigned long tenth = threshold / 10;
        unsigned long d = rest / tenth;
        const unsigned long twiceLeft = 2 * (rest % tenth);
        if (twiceLeft > tenth || (twiceLeft == tenth && d % 2 == 1)) ++d;  // halves go to the even neighbour
        if (d == 0) return fmt::format("{}{}", whole, it->second);
        if (d == 10) d = 9;  // never rounds up into the next whole number
        return fmt::format("{}.{}{}", whole, d, it->second);
    }
    return fmt::format("{}", magnitude);
}

}  // namespace

std::string AbbrevationUtility::AbbreviateNumber(long number) {
    if (number >= 0) return AbbreviateMagnitude(static_cast<unsigned long>(number));
    return fmt::format("-{}", AbbreviateMagnitude(0UL - static_cast<unsigned long>(number)));
}

}  // namespace kelvorn
