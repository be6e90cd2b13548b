/*
 * Loads the region names from one fixed asset path, asking the asset store at each call and
 * keeping no reference of its own.
 */
#include "dialogue/stage/NRegionDatabase.h"

#include "core/authoring/AssetPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"

namespace {

ResourcesAssetPath DatabasePath() {
    return {"RegionDatabase", "RegionDatabase", ".asset"};
}

Ref<NRegionDatabase> Load() {
    return Assets().Load<NRegionDatabase>(DatabasePath().AssetPathInResources);
}

}  // namespace

void NRegionDatabase::Describe(Schema<NRegionDatabase>& s) {
    s.Field("regionNames", &NRegionDatabase::regionNames);
}

Ref<NRegionDatabase> NRegionDatabase::Instance() {
    const Ref<NRegionDatabase> instance = Load();
    if (!instance) Log::Error("{0} doesn't exist in {1}", DatabasePath().AssetName, DatabasePath().AssetFullPath);
    return instance;
}

// Calls `Load` and not `Instance`, so that asking about a missing asset logs no error here.
bool NRegionDatabase::Exist() {
    return static_cast<bool>(Load());
}
