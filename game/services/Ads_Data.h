#pragma once
// Picks the running platform's advertising identifiers into a slot that every
// ad load reads.
#include <string>

#include "game/core/InstanceOF.h"
#include "game/services/Ads_Id.h"

namespace kelvorn {

class Ads_Data : public InstanceOF<Ads_Data> {
public:
    std::string _appName;
    Ads_Id _android;
    Ads_Id _iOS;
    // The running platform's set, kept for the rest of the process.
    inline static Ads_Id _active;

    Ads_Id GetAd_Id() const;

    static void Reflect(ke::TypeBuilder<Ads_Data>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
