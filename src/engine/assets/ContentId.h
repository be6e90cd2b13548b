#pragma once

#include <forward_list>
#include <string>

#include "engine/assets/ContentName.h"

/// Declares a name that code composes of literals, such as an id or a flowchart's block, as a `ContentName`, and keeps
/// its text for the run. `kind` must be a literal.
inline std::string_view ComposeContentName(std::string_view kind, std::string name, std::source_location where) {
    static std::forward_list<std::string> texts;
    const std::string_view kept = texts.emplace_front(std::move(name));
    ContentName::All().push_back({kind, kept, where});
    return kept;
}

/// A number that names content in code, such as an activity's id, for the content check to look up.
///
///     const ContentId kTaster{"activity", 1104};
class ContentId {
public:
    ContentId(std::string_view kind, int id, std::source_location where = std::source_location::current()) : id(id) {
        ComposeContentName(kind, std::to_string(id), where);
    }

    operator int() const { return id; }

private:
    int id;
};
