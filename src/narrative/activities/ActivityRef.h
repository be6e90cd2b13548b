#pragma once

#include <stdexcept>
#include <vector>

#include "engine/object/Codec.h"

class NActivityData;

using ActivityIds = std::vector<int>;
using ActivityList = std::vector<Ref<NActivityData>>;

/// A field that names an activity. Data writes the id, and the content check looks it up.
struct ActivityRef {
    /// The content check's name for activity ids: `ContentName{"activity", "1006"}`.
    static constexpr std::string_view kNameKind = "activity";

    /// The activities that exist, in order.
    static ActivityList Resolve(const std::vector<ActivityRef>& refs);

    bool IsSet() const { return id != 0; }
    /// Empty when no activity has the id.
    Ref<NActivityData> Get() const;
    /// Throws when no activity has the id.
    NActivityData& Require() const {
        if (const Ref<NActivityData> activity = Get()) return *activity;
        throw std::out_of_range("there is no activity " + std::to_string(id));
    }

    int id = 0;
};

template <>
struct Codec<ActivityRef> : CopiedByValue<ActivityRef> {
    static void Read(ActivityRef& value, const Json& json, Reader& reader);
    static Json Write(const ActivityRef& value) { return value.id; }
};
