#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

class AssetStore;

/// Loads every asset, template and scene without waking anything, and finds what is wrong with them.
class ContentCheck {
public:
    struct Result {
        /// One line each: "file:line: what is wrong".
        std::vector<std::string> problems;
        /// Assets and names that nothing refers to. They are worth a look, but no error.
        std::vector<std::string> unused;
    };

    enum class Scope { ContentOnly, ContentAndCode };

    /// Needs an app that has loaded nothing yet. The wider scope also looks up every `ContentName` of the program.
    static Result Run(AssetStore& assets, Scope scope = Scope::ContentAndCode);

    void Problem(Place place, std::string_view text);
    void Problem(const Object& object, std::string_view text) { Problem(object.DefinedAt(), text); }
    /// Says that something at `place` refers to `name`, which must exist among the things of that kind. `owner`, when
    /// given, says what needs it in the message: "the Recipe \"miso_egg\"".
    void NoteName(std::string_view kind, std::string_view name, Place place, std::string_view owner = {});
    /// Says that the content at `place` holds `name` among the things of `kind`, for kinds that only content makes,
    /// such as the rows of a table. Names are looked up once every object is checked.
    void Define(std::string_view kind, std::string_view name, Place place);
    void NoteUse(std::string_view assetPath);
    void NoteObject(Object& object) { objects.emplace_back(&object); }

private:
    struct NameUse {
        std::string kind;
        std::string name;
        Place place;
        std::string owner;
    };

    /// The names of a kind that content defines, and the files that define them.
    struct Defined {
        std::set<std::string, std::less<>> names;
        std::set<std::string> files;
    };

    explicit ContentCheck(AssetStore& assets) : assets(assets) {}

    void CheckEverything(Scope scope);
    void NoteReferences(const Object& object);
    void CheckName(const NameUse& use);
    std::vector<std::string> Unused();

    AssetStore& assets;
    std::vector<Ref<Object>> objects;
    std::vector<NameUse> names;
    std::map<std::string, Defined, std::less<>> defined;
    std::multiset<std::string, std::less<>> assetUses;
};
