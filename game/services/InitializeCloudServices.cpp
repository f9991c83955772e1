#include "game/services/InitializeCloudServices.h"

#include "engine/sdk/CloudCore.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(InitializeCloudServices);

void InitializeCloudServices::Start() {
    ke::CloudInitializationOptions options;
    options.SetEnvironmentName(environment);
    // Nothing in the game waits for it, and a failure is nobody's business here.
    ke::CloudCore::Sdk().InitializeAsync(options);
}

}  // namespace kelvorn
