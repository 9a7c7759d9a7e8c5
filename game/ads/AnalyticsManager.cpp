#include "game/ads/AnalyticsManager.h"

#include "game/save/DataSaver.h"

namespace game {

void AnalyticsManager::Initialize(bool consent) {
    consent_ = consent;
    initialized_ = true;
}

void AnalyticsManager::ReportCV(int value, bool always) {
    DataSaver* saver = DataSaver::Instance();
    if (!saver) return;
    if (always || saver->GetConversionValue() <= 1) saver->SetConversionValue(value, always);
}

void AnalyticsManager::ReportDayStart(int) {}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::AnalyticsManager)
