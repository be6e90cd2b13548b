#pragma once

#include "engine/assets/Asset.h"

/// The names of the map's regions.
class NRegionDatabase final : public Asset {
public:
    static void Describe(Schema<NRegionDatabase>& s);

    /// Empty, with an error each time, while the asset is missing.
    static Ref<NRegionDatabase> Instance();
    static bool Exist();

    std::vector<std::string> regionNames;
};
