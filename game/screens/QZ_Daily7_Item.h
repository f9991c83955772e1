#pragma once
// One day card of the seven-day reward: painted claimed, today's, missed or
// to come; a tap claims today's reward or a missed day through an ad.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/DailyRewardItem.h"

namespace kelvorn {

class QZ_Popup_Daily7;

class QZ_Daily7_Item : public ke::Component {
public:
    std::optional<DailyRewardItem> dataSet;
    ke::Ref<QZ_Popup_Daily7> _parent;
    ke::Ref<ke::UIImage> _cardBg;
    ke::Color color_claimed = ke::Color::White();
    ke::Color color_active = ke::Color::White();
    ke::Color color_unclaimed = ke::Color::White();
    ke::Ref<ke::GameObject> _topGlow;
    ke::Ref<ke::GameObject> _glow;
    ke::Ref<ke::GameObject> _focus;
    ke::Ref<ke::GameObject> _imageEffects;
    ke::Ref<ke::UIImage> _itemIcon;
    ke::Ref<ke::Text> _textValue;
    ke::Ref<ke::Text> _textDay;
    ke::Ref<ke::GameObject> _giftWrap;
    ke::Ref<ke::GameObject> _check;
    bool _claimed = false;
    ke::Ref<ke::GameObject> _unclaimed;
    bool _missed = false;

    void SetData(std::optional<DailyRewardItem> tempData = std::nullopt);
    void SetUI();
    void ResetUI();
    void Click_Action();
    void GrantReward();

    static void Reflect(ke::TypeBuilder<QZ_Daily7_Item>& t);

protected:
    void Awake() override;

private:
    bool CooldownRunning() const;
    void ShowClaimed();
    void AdOutcome(int status);
};

}  // namespace kelvorn
