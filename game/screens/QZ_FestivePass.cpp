#include "game/screens/QZ_FestivePass.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_FestivePass);

void QZ_FestivePass::Show(const ShopOffersItem&) {}

}  // namespace kelvorn
