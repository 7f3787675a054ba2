#pragma once

#include "Classes/Host/AdsMoreGame.h"

// The home menu and the map keep the cross-promotion fresh, but show nothing of it, whatever the outcome.
class PromotionListener : public DelegateAdsMoreGame {
public:
    void requestFail() override {}
    void parseDataJsonFail() override {}
    void downloadSuccessfully() override {}

protected:
    void fetchPromotion();
};
