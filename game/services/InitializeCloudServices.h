#pragma once
// Starts the cloud-services core with an environment name when it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace kelvorn {

class InitializeCloudServices : public ke::Component {
public:
    std::string environment = "production";

    static void Reflect(ke::TypeBuilder<InitializeCloudServices>& t) {
        t.Field("environment", &InitializeCloudServices::environment);
    }

protected:
    void Start() override;
};

}  // namespace kelvorn
