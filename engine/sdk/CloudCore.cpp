#include "engine/sdk/CloudCore.h"

#include "engine/core/Log.h"
#include "engine/sdk/SdkSettings.h"

namespace ke {

AsyncOperation CloudCoreSystem::InitializeAsync(const CloudInitializationOptions& options) {
    ++starts_;
    AsyncOperation op;
    pending_.push_back({now_ + SdkSettings::Current().cloudSeconds, op, options.environmentName});
    return op;
}

void CloudCoreSystem::OnInput() {
    now_ += Engine::Current().UnscaledDeltaTime();
    std::vector<Pending> done;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now_ + Engine::kClockEpsilon) {
            done.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : done) {
        initialized_ = true;
        environment_ = p.environment;
        Log::Info("sdk: cloud services started (environment \"{}\")", p.environment);
        p.op.state()->Complete();
    }
}

}  // namespace ke
