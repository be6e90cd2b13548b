#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

class Registry;

/// Logs a mistake in content as a fault: "file:line: text".
void ReportProblem(Place place, std::string_view text);

/// Loads assets and templates on first use, one shared object each.
///
/// A file's path is its place under an asset root without the first folder and the extension:
/// `templates/Popups/Shop.json` is "Popups/Shop". Only indexed files are opened, so no path reaches outside the roots.
class AssetStore {
public:
    AssetStore(const Registry& registry, const std::vector<std::filesystem::path>& roots);
    ~AssetStore();

    /// Empty, with nothing logged, when there is no `T` at `path`. For a component type, gives that component of the
    /// template.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return Ref<T>::Cast(Select(Find(path).Get(), TypeTest::For<T>()));
    }
    /// As `Load`, for content that the game cannot do without: its absence is a fault.
    template <class T>
    Ref<T> Require(std::string_view path) {
        const Ref<T> found = Load<T>(path);
        if (!found) ReportMissing(path, typeid(T));
        return found;
    }
    /// Every `T` in a folder and below it, or in a bundle: files by name, a bundle's assets as written.
    template <class T>
    std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const std::string& path : PathsUnder(folder)) {
            if (const Ref<T> asset = Load<T>(path)) found.push_back(asset);
        }
        return found;
    }

    /// The asset or template at `path`, of whatever type.
    Ref<Object> Find(std::string_view path);
    /// The paths of the files, derived documents and bundled assets under `folder`; all of them for an empty one.
    std::vector<std::string> PathsUnder(std::string_view folder);
    /// The JSON at `path` with its includes filled in, or null.
    const Json& Document(std::string_view path);
    /// The file at `path`, for a loader that reads it itself.
    std::optional<std::filesystem::path> FileAt(std::string_view path) const;
    bool IsScene(std::string_view path) const;
    /// A holder whose children are the scene's objects, asleep. Null, after a fault, when the scene cannot be read.
    std::unique_ptr<GameObject> BuildScene(std::string_view path);

    /// Keeps an asset made by code until the app quits.
    template <class T>
    Ref<T> Keep(std::unique_ptr<T> asset) {
        const Ref<T> kept = asset.get();
        owned.push_back(std::move(asset));
        return kept;
    }
    /// An asset spelled out in a field of another.
    Object* LoadInline(const Json& json, TypeTest wanted);

    const Registry& Types() const { return registry; }
    /// Set only while the content check runs.
    ContentCheck* Check() const { return check; }
    void SetCheck(ContentCheck* running) { check = running; }

private:
    enum class Kind { Data, Template, Scene, File, Derived };

    struct Entry {
        Kind kind = Kind::Data;
        std::filesystem::path file;
        /// The file's name in messages.
        std::string shownName;
        std::optional<Json> document;
        bool loaded = false;
    };

    class LoadScope;

    static Object* Select(Object* found, TypeTest wanted);
    static void ReportMissing(std::string_view path, const std::type_info& type);

    void Index(const std::filesystem::path& root);
    Json ReadDocument(const std::string& path, const Entry& entry);
    void FillIncludes(Json& json);
    void LoadEntry(const std::string& path, Entry& entry);
    void LoadFile(const std::string& path, const Entry& entry);
    void LoadTemplate(const std::string& path);
    void LoadBundle(const std::string& path, const Json& bundle);
    Asset* CreateAsset(std::string path, const Json& json, TypeTest wanted);
    void ReadAsset(Asset& asset, const Json& json);

    const Registry& registry;
    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, Ref<Object>, std::less<>> loaded;
    std::vector<std::unique_ptr<Object>> owned;
    std::vector<Asset*> awaitingOnLoaded;
    int loadDepth = 0;
    ContentCheck* check = nullptr;
};

/// The running app's assets.
AssetStore& Assets();
