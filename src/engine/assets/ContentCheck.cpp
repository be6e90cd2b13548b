/*
 * Loads all the content of a store and gathers what is wrong with it and what nothing uses. Run
 * takes its problems from the fault lines of the log, while names, definitions, uses and objects
 * are noted in the check that the store points to. CheckEverything loads first, then lets the
 * objects and the registered checks add names, and looks the names up last, since any of those
 * steps may define one. Unused compares the same tables, so it has to run after CheckEverything.
 */
#include "engine/assets/ContentCheck.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/assets/Registry.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr std::string_view kAssetKind = "asset";

Place PlaceInCode(const std::source_location& where) {
    const std::string_view file = where.file_name();
    // The last "src/" counts, so "/home/src/game/src/engine/A.cpp" becomes "src/engine/A.cpp"; a
    // path without one stays whole.
    const std::size_t sources = file.rfind("src/");
    return Place::In(sources == file.npos ? file : file.substr(sources), static_cast<int>(where.line()));
}

/// "the Recipe \"miso_egg\"": the object's type, and the name that its data gives it.
std::string NameOf(const Object& object) {
    std::string name;
    if (const auto* asset = dynamic_cast<const Asset*>(&object)) name = asset->AssetName();
    if (const auto* holder = dynamic_cast<const GameObject*>(&object)) name = holder->Name();
    if (const auto* component = dynamic_cast<const Component*>(&object)) name = component->Owner().Name();
    return name.empty() ? fmt::format("the {}", object.GetTypeInfo().name)
                        : fmt::format("the {} \"{}\"", object.GetTypeInfo().name, name);
}

}  // namespace

ContentCheck::Result ContentCheck::Run(AssetStore& assets, Scope scope) {
    Result result;
    // A mistake in a template shows again in all that extend it, at the same place.
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        // Levels other than Fault are dropped, and this sink passes nothing on to the previous
        // one.
        const bool isNew = std::ranges::find(result.problems, line) == result.problems.end();
        if (level == LogLevel::Fault && isNew) result.problems.emplace_back(line);
    });
    ContentCheck check(assets);
    assets.SetCheck(&check);
    RunGuarded("content check", [&] {
        check.CheckEverything(scope);
        // Skipped when CheckEverything throws, which leaves the list empty rather than naming
        // assets whose uses were not noted yet.
        result.unused = check.Unused();
    });
    // The check is a local object, so the store must drop its pointer before Run returns.
    assets.SetCheck(nullptr);
    Log::SetSink(std::move(previous));
    return result;
}

void ContentCheck::Problem(Place place, std::string_view text) {
    ReportProblem(place, text);
}

void ContentCheck::NoteName(std::string_view kind, std::string_view name, Place place, std::string_view owner) {
    names.push_back({std::string(kind), std::string(name), place, std::string(owner)});
}

void ContentCheck::Define(std::string_view kind, std::string_view name, Place place) {
    auto found = defined.find(kind);
    if (found == defined.end()) found = defined.emplace(std::string(kind), Defined{}).first;
    found->second.names.emplace(name);
    if (place.file) found->second.files.emplace(place.file);
}

void ContentCheck::NoteReferences(const Object& object) {
    for (const Registry::Reference& reference : assets.Types().References()) {
        if (!reference.from.Matches(object)) continue;
        for (const std::string& name : reference.names(object)) {
            NoteName(reference.kind, name, object.DefinedAt(), NameOf(object));
        }
    }
}

void ContentCheck::NoteUse(std::string_view assetPath) {
    assetUses.emplace(assetPath);
}

void ContentCheck::CheckEverything(Scope scope) {
    // Owns the built scenes until the function ends, so that objects noted from them still exist
    // for the checks below.
    std::vector<std::unique_ptr<GameObject>> scenes;
    for (const std::string& path : assets.PathsUnder("")) {
        if (assets.IsScene(path)) {
            scenes.push_back(assets.BuildScene(path));
        } else {
            assets.Find(path);
            // Takes back the use that the Find above notes, which is the check's own and no sign
            // of need. Erasing by iterator removes a single entry: of three noted uses two stay,
            // while erasing by key would remove all three and list the asset as unused.
            assetUses.erase(assetUses.find(path));
        }
    }
    for (const Json& scene : assets.Document(Scenes::kSceneList).Items()) {
        NoteUse(scene.AsString());
        if (!assets.IsScene(scene.AsString()))
            Problem(scene.place, "expected the name of a scene, found " + scene.Dump());
    }

    // Takes the list out first, so that an object noted during CheckContent goes to the emptied
    // member and cannot disturb this loop.
    for (const Ref<Object>& object : std::exchange(objects, {})) {
        if (!object) continue;
        RunGuarded(object->DefinedAt().ToString(), [&] {
            object->CheckContent(*this);
            NoteReferences(*object);
        });
    }
    for (const auto& check : assets.Types().Checks()) RunGuarded("content check", [&] { check(*this); });
    if (scope == Scope::ContentAndCode) {
        for (const auto& [kind, name, where] : ContentName::All()) NoteName(kind, name, PlaceInCode(where));
    }
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as looking a name up may load more content, and note more names
    for (std::size_t i = 0; i < names.size(); ++i) CheckName(NameUse(names[i]));
}

void ContentCheck::CheckName(const NameUse& use) {
    const auto kind = assets.Types().NameKinds().find(use.kind);
    const auto made = defined.find(use.kind);
    bool exists = made != defined.end() && made->second.names.contains(use.name);
    if (use.kind == kAssetKind) {
        // For assets this replaces the answer from the definitions. A document that is not null is
        // enough, even where Find gives no asset for it.
        exists = assets.Find(use.name) || !assets.Document(use.name).IsNull();
    } else if (!exists && kind != assets.Types().NameKinds().end()) {
        exists = kind->second.exists(use.name);
    }
    if (exists) return;
    if (use.owner.empty()) return Problem(use.place, fmt::format("there is no {} \"{}\"", use.kind, use.name));
    std::string text = fmt::format("{} needs the {} \"{}\"", use.owner, use.kind, use.name);
    // With rows defined in a.json and b.json, the text reads: the Recipe "miso_egg" needs the row
    // "egg"; there is none in a.json, b.json.
    if (made != defined.end()) text += fmt::format("; there is none in {}", fmt::join(made->second.files, ", "));
    Problem(use.place, text);
}

std::vector<std::string> ContentCheck::Unused() {
    std::vector<std::string> unused;
    for (const std::string& path : assets.PathsUnder("")) {
        if (assetUses.contains(path)) continue;
        // Plain documents are read by code that has no need to declare them.
        if (assets.IsScene(path) || assets.Find(path)) unused.push_back(fmt::format("{} \"{}\"", kAssetKind, path));
    }
    const auto listUnused = [&](std::string_view kind, const auto& all) {
        for (const std::string& name : all) {
            // Both must match: a use of the row "egg" does not count for a recipe called "egg".
            const auto isUse = [&](const NameUse& use) { return use.kind == kind && use.name == name; };
            if (std::ranges::none_of(names, isUse)) unused.push_back(fmt::format("{} \"{}\"", kind, name));
        }
    };
    for (const auto& [kind, lookup] : assets.Types().NameKinds()) {
        if (lookup.all) listUnused(kind, lookup.all());
    }
    for (const auto& [kind, made] : defined) listUnused(kind, made.names);
    return unused;
}
