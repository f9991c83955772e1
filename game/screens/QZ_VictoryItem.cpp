/*
 * Shows one reward amount on the victory screen: SetReward writes the number and reveals the item,
 * and Hide puts it away.
 */
#include "game/screens/QZ_VictoryItem.h"

#include <string>

#include "engine/core/GameObject.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_VictoryItem);

void QZ_VictoryItem::Reflect(ke::TypeBuilder<QZ_VictoryItem>& t) {
    t.Field("_type", &QZ_VictoryItem::_type).Field("_text", &QZ_VictoryItem::_text);
}

void QZ_VictoryItem::SetReward(int value) {
    if (ke::Text* t = _text.Get()) t->text = std::to_string(value);
    Show();
}

void QZ_VictoryItem::Show() { gameObject()->SetActive(true); }

void QZ_VictoryItem::Hide() {
    // Back to zero, so a later Show without SetReward does not bring up the previous amount.
    if (ke::Text* t = _text.Get()) t->text = std::to_string(0);
    gameObject()->SetActive(false);
}

}  // namespace kelvorn
