#pragma once
// Stand-in for the cloud-services core: an asynchronous start with an
// environment name that completes on a later frame and logs its result.
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"

namespace ke {

struct CloudInitializationOptions {
    std::string environmentName;
    CloudInitializationOptions& SetEnvironmentName(std::string name) {
        environmentName = std::move(name);
        return *this;
    }
};

class CloudCoreSystem : public EngineSystem {
public:
    AsyncOperation InitializeAsync(const CloudInitializationOptions& options);
    bool Initialized() const { return initialized_; }
    const std::string& Environment() const { return environment_; }
    int Starts() const { return starts_; }
    void OnInput() override;

private:
    struct Pending {
        double due;
        AsyncOperation op;
        std::string environment;
    };
    std::vector<Pending> pending_;
    double now_ = 0;
    bool initialized_ = false;
    std::string environment_;
    int starts_ = 0;
};

struct CloudCore {
    static CloudCoreSystem& Sdk() { return Engine::Current().GetSystem<CloudCoreSystem>(); }
};

}  // namespace ke
