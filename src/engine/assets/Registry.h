#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

/// Everything that the folders of the program tell the engine about, each in its one `Register...` function.
/// It is filled once, before any app runs, and holds no state of a run.
class Registry {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    /// Throws when the file is bad.
    using FileLoader = std::function<std::unique_ptr<Asset>(const std::filesystem::path&)>;

    /// A kind of thing that content and code refer to by name, such as string keys.
    struct NameKind {
        std::function<bool(std::string_view)> exists;
        /// Optional: with it, the content check also lists the names that nothing uses.
        std::function<std::vector<std::string>()> all;
    };

    /// Names that each object of one type gives, and that the game looks up among the things of `kind` at run time.
    struct Reference {
        TypeTest from;
        std::string kind;
        std::function<std::vector<std::string>(const Object&)> names;
    };

    /// Lets data name these components, assets and owned objects, by their names in code.
    template <class... Types>
    void Add() {
        (AddType(TypeOf<Types>()), ...);
    }
    /// `extension` includes the dot.
    void AddFileType(std::string extension, FileLoader loader) { fileTypes[std::move(extension)] = std::move(loader); }
    /// A document made by code from other documents on first use, and treated like a file at `path`.
    void AddDerivedDocument(std::string path, std::function<Json()> derive) {
        derived[std::move(path)] = std::move(derive);
    }
    void AddNameKind(std::string kind, NameKind lookup) { nameKinds[std::move(kind)] = std::move(lookup); }
    /// Says that every `T` of the content names, by `names`, things of `kind` that must exist, such as a recipe's row
    /// of a balance table. The content check reports a missing one at the object's place.
    template <class T>
    void AddReference(std::string kind, std::function<std::vector<std::string>(const T&)> names) {
        references.push_back({TypeTest::For<T>(), std::move(kind), [names = std::move(names)](const Object& object) {
                                  return names(dynamic_cast<const T&>(object));
                              }});
    }
    /// A rule of the content check that concerns no single object.
    void AddCheck(std::function<void(ContentCheck&)> check) { checks.push_back(std::move(check)); }
    /// Runs at each launch, in the order of adding, before the first scene loads.
    void AtStartup(std::function<void()> step) { startupSteps.push_back(std::move(step)); }

    const TypeInfo* FindType(std::string_view name) const;
    const auto& AllTypes() const { return types; }
    const auto& FileTypes() const { return fileTypes; }
    const auto& DerivedDocuments() const { return derived; }
    const auto& NameKinds() const { return nameKinds; }
    const auto& References() const { return references; }
    const auto& Checks() const { return checks; }
    const auto& StartupSteps() const { return startupSteps; }

private:
    void AddType(const TypeInfo& type);

    ByName<const TypeInfo*> types;
    ByName<FileLoader> fileTypes;
    ByName<std::function<Json()>> derived;
    ByName<NameKind> nameKinds;
    std::vector<Reference> references;
    std::vector<std::function<void(ContentCheck&)>> checks;
    std::vector<std::function<void()>> startupSteps;
};
