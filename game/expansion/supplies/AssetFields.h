#pragma once
// Scene fields that name catalogue assets by product id: a missing field keeps what the
// component has; an id the catalogue has no asset of that kind for is left out and logged.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/catalogue/Catalogue.h"

namespace game {

template <class T>
void ReadAssetIds(engine::Fields& f, std::string_view field, std::vector<const T*>& assets, std::string_view owner) {
    if (!f.Has(field)) return;
    std::vector<int> ids;
    f(field, ids);
    assets.clear();
    for (int id : ids) {
        if (const T* asset = Catalogue::Main().Get<T>(id)) assets.push_back(asset);
        else engine::Log::Error("{}: {} names {}, which the catalogue has not", owner, field, id);
    }
}

template <class T>
void ReadAssetId(engine::Fields& f, std::string_view field, const T*& asset, std::string_view owner) {
    if (!f.Has(field)) return;
    int id = -1;
    f(field, id);
    asset = Catalogue::Main().Get<T>(id);
    if (!asset) engine::Log::Error("{}: {} names {}, which the catalogue has not", owner, field, id);
}

}  // namespace game
