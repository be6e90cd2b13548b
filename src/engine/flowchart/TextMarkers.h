#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Guid.h"
#include "engine/base/Json.h"

class ContentCheck;

/// A gap in a dialogue text: "{$name}" for a variable, "{%key}" or "{%key%}" for a text of the string tables.
struct TextMarker {
    static constexpr char kVariable = '$';
    static constexpr char kString = '%';

    /// In the order of their places. A name has no braces, no white space and not the marker's own sign.
    static std::vector<TextMarker> FindAll(std::string_view text);
    /// Tells the content check of the string keys in `text`.
    static void NoteKeys(std::string_view text, ContentCheck& check, Place place);

    /// The first GUID in the name that is written in lower case, with its hyphens.
    std::optional<Guid> FirstGuid() const;

    char sign = kVariable;
    std::string name;
    /// The whole marker, as written.
    std::string text;
};
