/*
 * Passes its two counters to the shared RedrawCounters, redrawing both or just the one of the
 * given kind; a counter left unset is skipped.
 */
#include "game/screens/QZ_ResourceBar.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ResourceBar);

void QZ_ResourceBar::Reflect(ke::TypeBuilder<QZ_ResourceBar>& t) {
    t.Field("_energy", &QZ_ResourceBar::_energy).Field("_coins", &QZ_ResourceBar::_coins);
}

void QZ_ResourceBar::SetResource() { RedrawCounters(_energy.Get(), _coins.Get()); }

void QZ_ResourceBar::SetResource(RESOURCE_TYPE type) { RedrawCounters(_energy.Get(), _coins.Get(), type); }

}  // namespace kelvorn
