/*
 * Indexes the files under the roots, then turns them into shared objects when a path is first
 * asked for. `Find` leads to `LoadEntry`, which picks a loader by kind; JSON comes through
 * `Document`, which caches it with includes filled in. Objects are entered in `loaded` before
 * their fields are read, so that references in a cycle find them. `LoadScope` delays `OnLoaded`
 * until the outermost load ends. Scenes are the exception: `BuildScene` makes a new tree at each
 * call and hands it to the caller.
 */
#include "engine/assets/AssetStore.h"

#include <set>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Inheritance.h"
#include "engine/assets/Registry.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/base/Files.h"
#include "engine/scene/Component.h"

namespace fs = std::filesystem;

void ReportProblem(Place place, std::string_view text) {
    Log::Fault("{}{}{}", place.ToString(), place.file ? ": " : "", text);
}

/// Holds `OnLoaded` back until the outermost load is over, since assets may refer to each other in cycles.
class AssetStore::LoadScope {
public:
    explicit LoadScope(AssetStore& store) : store(store) { ++store.loadDepth; }
    ~LoadScope() {
        if (--store.loadDepth > 0) return;
        // The list is emptied first because a hook may load more assets. Such a load starts again
        // from depth 0, fills the fresh list and runs its own hooks when it ends.
        for (Asset* asset : std::exchange(store.awaitingOnLoaded, {})) {
            RunGuarded(asset->DefinedAt().ToString(), [&] { asset->OnLoaded(); });
        }
    }

private:
    AssetStore& store;
};

AssetStore::AssetStore(const Registry& registry, const std::vector<fs::path>& roots) : registry(registry) {
    // Derived documents come first and the roots follow in order, so a file replaces a derived
    // document of the same path, and a later root replaces an earlier one.
    for (const auto& [path, derive] : registry.DerivedDocuments()) entries[path] = {Kind::Derived, {}, path};
    for (const fs::path& root : roots) Index(root);
}

AssetStore::~AssetStore() = default;

void AssetStore::Index(const fs::path& root) {
    // Joining with an empty name adds the closing slash, so `relative` starts right after it.
    const std::size_t rootLength = (root / "").generic_string().size();
    // Made anew for each root: the same path twice within one root is a mistake, but across roots
    // it is an override.
    std::set<std::string> seen;
    std::error_code missingRoot;
    // With the error code, a root that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(root, missingRoot)) {
        const std::string extension = file.path().extension().string();
        const std::string relative = file.path().generic_string().substr(rootLength);
        const std::size_t slash = relative.find('/');
        // Files directly in the root are skipped, since they have no first folder to drop.
        if (slash == std::string::npos || (extension != ".json" && !registry.FileTypes().contains(extension))) continue;

        // For `templates/Popups/Shop.json` the slash is at 9, and what stays between it and the
        // extension is "Popups/Shop".
        const std::string path = relative.substr(slash + 1, relative.size() - slash - 1 - extension.size());
        const std::string shownName = root.filename().string() + '/' + relative;
        if (!seen.insert(path).second) {
            ReportProblem(Place::In(shownName),
                          fmt::format("{} has the same path, \"{}\"", entries[path].shownName, path));
        }
        Kind kind = Kind::Data;
        if (relative.starts_with("scenes/")) kind = Kind::Scene;
        if (relative.starts_with("templates/") || relative.starts_with("flowcharts/")) kind = Kind::Template;
        // Comes last so that the extension outweighs the folder: a picture under `templates/` is
        // still a plain file.
        if (extension != ".json") kind = Kind::File;
        entries[path] = {kind, file.path(), shownName};
    }
}

// During a cyclic load this may return an object whose fields are not read yet.
Ref<Object> AssetStore::Find(std::string_view path) {
    if (check) check->NoteUse(path);
    if (!loaded.contains(path)) {
        // What is no file of its own may be in a bundle that stands for its folder.
        auto entry = entries.find(path);
        if (entry == entries.end()) entry = entries.find(path.substr(0, path.rfind('/')));
        if (entry != entries.end()) LoadEntry(entry->first, entry->second);
    }
    // Looked up afresh, since loading may have failed or the bundle may have no such member.
    const auto found = loaded.find(path);
    return found == loaded.end() ? nullptr : found->second;
}

std::vector<std::string> AssetStore::PathsUnder(std::string_view folder) {
    std::vector<std::string> paths;
    for (auto at = entries.lower_bound(folder); at != entries.end() && at->first.starts_with(folder); ++at) {
        const auto& [path, entry] = *at;
        // The prefix alone would let "Popups" match "PopupsOld/A". It must skip and not stop,
        // because "Popups-A" sorts before "Popups/A".
        if (!folder.empty() && path != folder && path[folder.size()] != '/') continue;
        if (path != folder) paths.push_back(path);
        // Only these kinds can be bundles. If `folder` is itself a bundle, its members are listed
        // though its own path is not.
        if (entry.kind != Kind::Data && entry.kind != Kind::Derived) continue;
        for (const Json& member : Document(path)["assets"].Items())
            paths.push_back(path + '/' + member["name"].AsString());
    }
    return paths;
}

// The reference points into a map entry, whose address stays the same as other entries are added.
const Json& AssetStore::Document(std::string_view path) {
    static const Json none;
    const auto found = entries.find(path);
    if (found == entries.end() || found->second.kind == Kind::File) return none;
    Entry& entry = found->second;
    if (!entry.document) {
        // A document that includes itself finds this null.
        entry.document.emplace();
        entry.document = ReadDocument(found->first, entry);
    }
    return *entry.document;
}

// On a parse error the fault is logged and `Document` caches the null, so the file is not read
// again.
Json AssetStore::ReadDocument(const std::string& path, const Entry& entry) {
    try {
        Json document = entry.kind == Kind::Derived ? registry.DerivedDocuments().at(path)()
                                                    : Json::Parse(ReadFile(entry.file).value_or(""), entry.shownName);
        FillIncludes(document);
        return document;
    } catch (const JsonError& error) {
        Log::Fault("{}", error.what());
        return {};
    }
}

// Only array items are replaced, and their order is kept: if "a" holds [2, 3], then [1,
// {"$include": "a"}, 4] becomes [1, 2, 3, 4]. An included object is added as one item.
void AssetStore::FillIncludes(Json& json) {
    if (json.IsObject()) {
        for (Json::Member& member : json.EditEntries()) FillIncludes(member.value);
    }
    if (!json.IsArray()) return;
    for (Json& item : std::exchange(json.EditItems(), {})) {
        const Json* include = item.Find("$include");
        if (!include) {
            FillIncludes(item);
            json.Append(std::move(item));
            continue;
        }
        const std::string& source = include->AsString();
        // An exact path wins over a folder of the same name.
        const std::vector<std::string> paths = entries.contains(source) ? std::vector{source} : PathsUnder(source);
        if (paths.empty()) ReportProblem(item.place, fmt::format("nothing to include at \"{}\"", source));
        for (const std::string& path : paths) {
            if (check) check->NoteUse(path);
            // `Document` has already filled the includes in there, so the copies need no further
            // pass.
            const Json& included = Document(path);
            if (included.IsObject()) json.Append(included);
            for (const Json& element : included.Items()) json.Append(element);
        }
    }
}

// Derived documents have no file and give nothing.
std::optional<fs::path> AssetStore::FileAt(std::string_view path) const {
    if (check) check->NoteUse(path);
    const auto found = entries.find(path);
    return found == entries.end() || found->second.file.empty() ? std::nullopt : std::optional(found->second.file);
}

bool AssetStore::IsScene(std::string_view path) const {
    const auto found = entries.find(path);
    return found != entries.end() && found->second.kind == Kind::Scene;
}

std::unique_ptr<GameObject> AssetStore::BuildScene(std::string_view path) {
    if (!IsScene(path)) {
        Log::Fault("there is no scene \"{}\"", path);
        return nullptr;
    }
    if (Document(path).IsNull()) return nullptr;
    // Declared before the builder so that it ends after it: assets loaded for the scene get
    // `OnLoaded` once all fields are read.
    const LoadScope scope(*this);
    const Json expanded = ExpandDocument(*this, path);
    TreeBuilder builder(*this);
    std::unique_ptr<GameObject> tree = builder.Build(expanded);
    // A second step, so that the whole tree exists before any field is read.
    builder.ReadFields();
    return tree;
}

void AssetStore::LoadEntry(const std::string& path, Entry& entry) {
    // Marked before the work starts, so an entry is tried once even if it fails, and a cycle does
    // not enter it twice.
    if (entry.kind == Kind::Scene || std::exchange(entry.loaded, true)) return;
    const LoadScope scope(*this);
    if (entry.kind == Kind::File) return LoadFile(path, entry);

    const Json& document = Document(path);
    // An abstract document gives no object of its own.
    if (document.IsNull() || document["abstract"].AsBool()) return;
    if (entry.kind == Kind::Template) return LoadTemplate(path);
    if (document.Find("assets")) return LoadBundle(path, document);
    // Plain data without a type is no mistake; it stays available through `Document`.
    if (!document.Find("type") && !document.Find("extends")) return;

    const Json expanded = ExpandDocument(*this, path);
    if (Asset* asset = CreateAsset(path, expanded, TypeTest::For<Asset>())) ReadAsset(*asset, expanded);
}

void AssetStore::LoadFile(const std::string& path, const Entry& entry) {
    try {
        // `at` finds a loader because `Index` admits only registered extensions besides `.json`.
        const Ref<Asset> asset = Keep(registry.FileTypes().at(entry.file.extension().string())(entry.file));
        asset->assetPath = path;
        asset->definedAt = Place::In(entry.shownName);
        loaded[path] = asset;
        awaitingOnLoaded.push_back(asset.Get());
        if (check) check->NoteObject(*asset);
    } catch (const std::exception& error) {
        ReportProblem(Place::In(entry.shownName), error.what());
    }
}

void AssetStore::LoadTemplate(const std::string& path) {
    const Json expanded = ExpandDocument(*this, path);
    TreeBuilder builder(*this);
    const Ref<GameObject> root = Keep(builder.Build(expanded));
    if (root->Name().empty()) root->SetName(path.substr(path.rfind('/') + 1));
    // Entered before the fields are read, since they may lead back to this template.
    loaded[path] = root;
    builder.ReadFields();
}

// Works in two passes: all members are created first and then read, so they can refer to each
// other in any order.
void AssetStore::LoadBundle(const std::string& path, const Json& bundle) {
    std::vector<std::pair<Asset*, Json>> members;
    for (const Json& member : bundle["assets"].Items()) {
        Json expanded = Expand(*this, member);
        // The bundle's type is a fallback; a type the member states or inherits comes first.
        if (!expanded.Find("type")) expanded.Set("type", bundle["type"]);
        const std::string memberPath = path + '/' + member["name"].AsString();
        // An empty name leaves the path ending in a slash.
        if (memberPath.ends_with('/') || loaded.contains(memberPath)) {
            ReportProblem(member.place, "expected a \"name\" that no other asset of the bundle has");
        } else if (Asset* asset = CreateAsset(memberPath, expanded, TypeTest::For<Asset>())) {
            members.emplace_back(asset, std::move(expanded));
        }
    }
    for (const auto& [asset, json] : members) ReadAsset(*asset, json);
}

// Without a path the asset is not entered in `loaded`, so no `Find` reaches it and each call makes
// a new one. The store still owns it.
Object* AssetStore::LoadInline(const Json& json, TypeTest wanted) {
    const LoadScope scope(*this);
    const Json expanded = Expand(*this, json);
    Asset* asset = CreateAsset({}, expanded, wanted);
    if (asset) ReadAsset(*asset, expanded);
    return asset;
}

Asset* AssetStore::CreateAsset(std::string path, const Json& json, TypeTest wanted) {
    // Data may leave the type out where the wanted one will do.
    const std::string type = json["type"].IsNull() ? TypeName(*wanted.type) : json["type"].AsString();
    std::unique_ptr<Object> object = Reader(*this).Create(type, wanted, json);
    auto* asset = dynamic_cast<Asset*>(object.get());
    if (!asset) {
        if (object) ReportProblem(json.place, fmt::format("{} is no asset; expected a reference to one", type));
        return nullptr;
    }
    owned.push_back(std::move(object));
    if (!path.empty()) loaded[path] = asset;
    // Moved from only now, because the line above still needs it as a key.
    asset->assetPath = std::move(path);
    return asset;
}

void AssetStore::ReadAsset(Asset& asset, const Json& json) {
    Reader(*this).ReadObject(asset, json, {"type", "name"});
    // Queued after reading, so assets loaded by the fields come earlier in the list.
    awaitingOnLoaded.push_back(&asset);
}

// Lets a caller ask a template for a component: the first match on the root object, not on its
// children. Null and plain assets pass through, and the cast in `Load` deals with their type.
Object* AssetStore::Select(Object* found, TypeTest wanted) {
    const auto* holder = dynamic_cast<GameObject*>(found);
    if (!holder || wanted.Matches(*found)) return found;
    for (const auto& component : holder->OwnedComponents()) {
        if (wanted.Matches(*component)) return component.get();
    }
    return nullptr;
}

void AssetStore::ReportMissing(std::string_view path, const std::type_info& type) {
    Log::Fault("there is no {} at \"{}\"", TypeName(type), path);
}
