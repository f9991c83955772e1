#pragma once
// Short counts for the counters on screen: 12345 shows as 12.3K.
#include <map>
#include <string>

namespace kelvorn {

class AbbrevationUtility {
public:
    static const std::map<long, std::string> abbrevations;

    static std::string AbbreviateNumber(long number);
};

}  // namespace kelvorn
