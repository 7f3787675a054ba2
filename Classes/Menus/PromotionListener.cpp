/*
 * Requests promotion data only while online, and treats pictures already held as an immediate
 * success.
 */
#include "Classes/Menus/PromotionListener.h"

#include "Classes/Core/BoardConstants.h"
#include "Classes/Host/CallJavaFromCHelper.h"

void PromotionListener::fetchPromotion() {
    if (!CallJavaFromCHelper::checkInternet()) return;
    if (_gHaveImageAds) return downloadSuccessfully();
    AdsMoreGame::getInstance()->requestDataAds();
}
