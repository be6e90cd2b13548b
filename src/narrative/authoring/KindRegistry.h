#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "narrative/authoring/NarrativeEngineUtility.h"

/// The `RequiredSubclassInfo` of each registered class of `Data`, by the kind that the member `kKind` gives.
template <class Data, class Info, auto kKind>
class KindRegistry {
public:
    using Kind = std::remove_cvref_t<decltype(std::declval<Info>().*kKind)>;

    /// A second class of one kind is a fault.
    void Fill() {
        requiredInfos.clear();
        for (const TypeInfo* type : NarrativeEngineUtility::FindSubTypesOf(TypeTest::For<Data>())) {
            const Info info = static_cast<const Data&>(*type->Create()).RequiredSubclassInfo();
            if (Find(info.*kKind)) {
                Log::Fault("{} is a second class of the kind {}", type->name, (info.*kKind).Name());
            } else {
                requiredInfos.push_back(info);
            }
        }
    }

    /// Throws `std::out_of_range` for a kind that is not registered.
    const Info& At(const Kind& kind) const {
        if (const Info* info = Find(kind)) return *info;
        throw std::out_of_range("no class is of the kind " + kind.Name());
    }

    std::vector<const std::type_info*> SystemTypesOf(std::span<const Kind> kinds) const {
        std::vector<const std::type_info*> types;
        for (const Kind& kind : kinds) types.push_back(&At(kind).SystemType);
        return types;
    }

    const std::vector<Info>& All() const { return requiredInfos; }

private:
    const Info* Find(const Kind& kind) const {
        const auto found = std::ranges::find_if(requiredInfos, [&](const Info& info) { return info.*kKind == kind; });
        return found == requiredInfos.end() ? nullptr : &*found;
    }

    std::vector<Info> requiredInfos;
};
