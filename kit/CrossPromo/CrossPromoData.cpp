/*
 * Ties an asset to its stored show counter and timestamps, under preference keys made of a fixed
 * prefix and the asset's id. Construction can write to the preferences, so even a temporary object
 * has a lasting effect.
 */
#include "kit/CrossPromo/CrossPromoData.h"

#include "engine/platform/Preferences.h"
#include "kit/Utils/NumberText.h"

namespace pivra::CrossPromo {

namespace {

std::int64_t ReadTimestamp(const std::string& key) {
    auto& prefs = engine::Preferences::Instance();
    if (!prefs.HasKey(key)) return 0;
    // Text that is not a number reads as 0, which the constructor treats as nothing stored.
    return Utils::NumberText::ToInt64(prefs.GetString(key)).value_or(0);
}

}  // namespace

CrossPromoData::CrossPromoData(Content::ContentAsset videoAsset) : VideoAsset(std::move(videoAsset)) {
    const std::int64_t file = FileTimestamp();
    const std::int64_t meta = MetaTimestamp();
    // Either timestamp is enough. With 100 and 5 stored, an asset of 100 and 7 restores the full
    // limit and stores 100 and 7; constructing it again then leaves the counter alone.
    if (file < VideoAsset.FileTimestamp || meta < VideoAsset.MetaTimestamp || file == 0 || meta == 0) {
        SetShowCounter(VideoAsset.ShowLimit);
        SetFileTimestamp(VideoAsset.FileTimestamp);
        SetMetaTimestamp(VideoAsset.MetaTimestamp);
    }
}

int CrossPromoData::ShowCounter() const { return engine::Preferences::Instance().GetInt("ShowCounter_" + PrefId(), 0); }
void CrossPromoData::SetShowCounter(int value) {
    engine::Preferences::Instance().SetInt("ShowCounter_" + PrefId(), value);
}

std::int64_t CrossPromoData::FileTimestamp() const { return ReadTimestamp("FileTimestamp_" + PrefId()); }
void CrossPromoData::SetFileTimestamp(std::int64_t value) {
    engine::Preferences::Instance().SetString("FileTimestamp_" + PrefId(), std::to_string(value));
}

std::int64_t CrossPromoData::MetaTimestamp() const { return ReadTimestamp("MetaTimestamp_" + PrefId()); }
void CrossPromoData::SetMetaTimestamp(std::int64_t value) {
    engine::Preferences::Instance().SetString("MetaTimestamp_" + PrefId(), std::to_string(value));
}

}  // namespace pivra::CrossPromo
