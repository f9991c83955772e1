#pragma once
// The victory reward gauge: a needle sweeping over seven bands, each a reward
// factor; stopping it hands the factor under it to the victory popup.
#include <array>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/screens/QZ_RG_Item.h"
#include "game/screens/QZ_RG_Needle.h"

namespace kelvorn {

class QZ_RewardGuage : public ke::Component {
public:
    // One more item than bands: band k selects item k + 1.
    std::vector<ke::Ref<QZ_RG_Item>> rg_itemsList;
    ke::Ref<QZ_RG_Needle> rg_needle;
    int currentIndex = 0;
    bool isAnimating = false;
    float minZ = -85;
    float maxZ = 85;
    float rotationSpeed = 45;
    bool rotatingToMax = true;
    float currentAngle = 0;
    std::vector<std::pair<float, float>> itemAngles{{85, 60}, {60, 36}, {36, 13}, {13, -13},
                                                    {-13, -36}, {-36, -60}, {-60, -85}};
    ke::Ref<ke::GameObject> _btnMultiply;
    ke::Ref<ke::Text> _txtReward;

    void Show();
    void Hide();
    void StartAnimation();
    void StopAnimation();
    void UpdateMultiplier();
    // One sweep step of `seconds`.
    void Sweep(float seconds);

    static void Reflect(ke::TypeBuilder<QZ_RewardGuage>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace kelvorn
