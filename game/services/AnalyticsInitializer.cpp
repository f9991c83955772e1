/*
 * Asks the analytics SDK to check its dependencies and switches collection on only when they are
 * available; with another status it logs an error and leaves app unset.
 */
#include "game/services/AnalyticsInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(AnalyticsInitializer);

void AnalyticsInitializer::CheckAnalyticsDependencies() {
    ke::Ref<AnalyticsInitializer> me = this;
    ke::Analytics::Sdk().CheckAndFixDependencies([me](ke::DependencyStatus status) {
        if (status != ke::DependencyStatus::Available) {
            ke::Log::Error("Could not resolve all analytics dependencies: {}", ke::ToString(status));
            return;
        }
        ke::AnalyticsSystem& sdk = ke::Analytics::Sdk();
        // Only app needs the component alive; collection is enabled below even if it is gone.
        if (AnalyticsInitializer* self = me.Get()) self->app = sdk.DefaultApp();
        sdk.SetAnalyticsCollectionEnabled(true);
        ke::Log::Info("Analytics is ready.");
    });
}

}  // namespace kelvorn
