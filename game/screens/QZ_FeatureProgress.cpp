/*
 * Shows how far the player's level lies between two features. SetFeatureProgress reads the
 * features from QZ_Global and the level from QZ_StatsData, then either hides the whole object or
 * shows it and writes label, fill and icon. FindParts runs from Awake and again before each draw.
 */
#include "game/screens/QZ_FeatureProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_FeatureProgress);

void QZ_FeatureProgress::Reflect(ke::TypeBuilder<QZ_FeatureProgress>& t) {
    t.Field("_textBarValue", &QZ_FeatureProgress::_textBarValue)
        .Field("_icon", &QZ_FeatureProgress::_icon)
        .Field("_barGreen", &QZ_FeatureProgress::_barGreen);
}

void QZ_FeatureProgress::Awake() { FindParts(); }

// Looks up only references that are still empty, so parts assigned beforehand are kept and
// repeated calls are harmless.
void QZ_FeatureProgress::FindParts() {
    auto part = [this](const char* path) -> ke::GameObject* {
        ke::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (!_textBarValue)
        if (ke::GameObject* go = part("Bar/Value")) _textBarValue = go->GetComponent<ke::Text>();
    if (!_icon)
        if (ke::GameObject* go = part("Icon")) _icon = go->GetComponent<ke::UIImage>();
    if (!_barGreen)
        if (ke::GameObject* go = part("Bar/Fill")) _barGreen = go->GetComponent<ke::UIImage>();
}

void QZ_FeatureProgress::Show() { gameObject()->SetActive(true); }

void QZ_FeatureProgress::Hide() { gameObject()->SetActive(false); }

void QZ_FeatureProgress::SetFeatureProgress() {
    // The popup may ask before its hidden bar ever woke.
    FindParts();
    const std::optional<FeatureItem>& next = QZ_Global::feature_Next;
    const std::optional<FeatureItem>& last = QZ_Global::feature_Last;
    const int n = next ? next->at_Level : 0;
    // Without an earlier feature the count starts from level 0.
    const int l = last ? last->at_Level : 0;
    // Nothing to count towards, or no levels between the two features: an
    // empty span has no fill to show.
    if (!next || n == 0 || n == l) {
        Hide();
        return;
    }
    Show();
    const int p = QZ_StatsData::_LevelOn();
    // With the last feature at 5, the next at 10 and the player on level 8, the label reads 3/5
    // and the fill is 0.6.
    if (ke::Text* t = _textBarValue.Get()) t->text = fmt::format("{0}/{1}", p - l, n - l);
    if (ke::UIImage* bar = _barGreen.Get()) bar->fillAmount = static_cast<float>(p - l) / static_cast<float>(n - l);
    if (ke::UIImage* icon = _icon.Get()) icon->sprite = next->icon_Feature_Small;
}

}  // namespace kelvorn
