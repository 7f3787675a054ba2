/*
 * Manages the single instance; pointers fetched before destroyInstance() must not be used after
 * it.
 */
#include "Classes/Core/DataAds.h"

#include "engine/base/Lifetime.h"

DataAds* DataAds::_instance = nullptr;

DataAds* DataAds::getInstance() { return engine::lazyInstance(_instance); }

void DataAds::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}
