#pragma once
// Prepares the analytics service when it starts.
#include "engine/core/Component.h"
#include "engine/sdk/AnalyticsSdk.h"

namespace kelvorn {

class AnalyticsInitializer : public ke::Component {
public:
    // The service's default application, once the check has succeeded.
    const ke::AnalyticsApp* app = nullptr;

    void CheckAnalyticsDependencies();

protected:
    void Start() override { CheckAnalyticsDependencies(); }
};

}  // namespace kelvorn
