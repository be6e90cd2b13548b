#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

/// A name of content that is written in code, so that the content check can tell when it is missing or unused.
/// Declare it at namespace scope or as a static member; both texts must be literals.
///
///     const ContentName kExitPopup{"asset", "Popups/AppExitPopup"};
class ContentName {
public:
    struct Entry {
        std::string_view kind;
        std::string_view name;
        std::source_location where;
    };

    ContentName(std::string_view kind, std::string_view name,
                std::source_location where = std::source_location::current())
        : name(name) {
        All().push_back({kind, name, where});
    }

    operator std::string_view() const { return name; }
    std::string ToString() const { return std::string(name); }

    static std::vector<Entry>& All() {
        static std::vector<Entry> entries;
        return entries;
    }

private:
    std::string_view name;
};
