#include "game/data/SpinWheelData.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace kelvorn {

SpinWheelData SpinWheelData::Load(std::string_view path) {
    SpinWheelData data;
    if (!ke::Resources::LoadRecord(path, data)) {
        ke::Log::Error("spin wheel {}: unreadable; the wheel stays unbound", path);
        return {};
    }
    return data;
}

}  // namespace kelvorn
