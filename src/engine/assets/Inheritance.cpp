#include "engine/assets/Inheritance.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"

namespace {

/// Fills in the parameters. A value keeps the place of the argument that it takes, where `with` gives one, so that a
/// mistake in it is reported where the argument is written rather than in the template.
void Substitute(Json& json, const Json& params, const Json& with) {
    if (json.IsArray()) {
        for (Json& item : json.EditItems()) Substitute(item, params, with);
    } else if (json.IsObject()) {
        for (Json::Member& member : json.EditEntries()) Substitute(member.value, params, with);
    } else if (json.AsString().find('$') != std::string::npos) {
        std::string text = json.AsString();
        if (const Json* whole = text.starts_with('$') ? params.Find(text.substr(1)) : nullptr) {
            json = *whole;
            return;
        }
        Place place = json.place;
        bool placedByArgument = false;
        for (const auto& [name, value] : params.Entries()) {
            const std::string marker = "${" + name + '}';
            const std::string filling = value.IsString() ? value.AsString() : value.Dump();
            const auto first = text.find(marker);
            for (auto at = first; at != text.npos; at = text.find(marker, at + filling.size())) {
                text.replace(at, marker.size(), filling);
            }
            if (first != text.npos && !placedByArgument && with.Find(name)) {
                place = value.place;
                placedByArgument = true;
            }
        }
        json = std::move(text);
        json.place = place;
    }
}

void MergeMember(Json& target, const std::string& key, const Json& value);

/// The children of an object written as a member, such as an activity's: one that names a listed child changes it, one
/// marked "remove" takes it away, and any other is added. A name that no listed child has, or a path, may name a child
/// of the template that the object extends, and is left for the object's expansion to find.
void MergeChildren(Json& children, const Json& changes) {
    Json::Array& list = children.EditItems();
    for (const Json& change : changes.Items()) {
        const std::string& name = change["name"].AsString();
        const auto same = std::ranges::find_if(
            list, [&](const Json& child) { return !name.empty() && child["name"].AsString() == name; });
        if (same == list.end()) {
            list.push_back(change);
        } else if (change["remove"].AsBool()) {
            list.erase(same);
        } else if (change.Find("extends")) {
            *same = change;
        } else {
            for (const auto& [innerKey, inner] : change.Entries()) MergeMember(*same, innerKey, inner);
        }
    }
}

/// Objects merge member by member, null takes a member away, and anything else replaces, but for children.
void MergeMember(Json& target, const std::string& key, const Json& value) {
    Json* existing = target.Find(key);
    if (value.IsNull()) {
        target.Erase(key);
    } else if (existing && key == "children" && existing->IsArray() && value.IsArray()) {
        MergeChildren(*existing, value);
    } else if (existing && existing->IsObject() && value.IsObject()) {
        existing->place = value.place;
        for (const auto& [innerKey, inner] : value.Entries()) MergeMember(*existing, innerKey, inner);
    } else {
        target.Set(key, value);
    }
}

class Expander {
public:
    explicit Expander(AssetStore& assets) : assets(assets) {}

    Json Document(std::string_view path, const Json& with, Place usedAt) {
        Json document = assets.Document(path);
        if (!document.IsObject() || std::ranges::find(chain, path) != chain.end()) {
            ReportProblem(usedAt, fmt::format("cannot extend \"{}\"; expected the path of another document", path));
            return Json::Object();
        }
        Json params = document["params"];
        for (const auto& [name, value] : with.Entries()) {
            if (!params.Find(name))
                ReportProblem(value.place, fmt::format("\"{}\" has no parameter \"{}\"", path, name));
            params.Set(name, value);
        }
        if (params.IsObject()) Substitute(document, params, with);

        chain.emplace_back(path);
        Json expanded = Node(document);
        chain.pop_back();
        return expanded;
    }

    Json Node(const Json& node) {
        if (!node.IsObject()) return node;
        Json result = Json::Object();
        if (const Json* base = node.Find("extends")) {
            if (assets.Check()) assets.Check()->NoteUse(base->AsString());
            result = Document(base->AsString(), node["with"], base->place);
            result.Erase("name");
        } else if (const Json* with = node.Find("with")) {
            ReportProblem(with->place, "\"with\" needs an \"extends\" beside it");
        }
        Override(result, node);
        return result;
    }

private:
    void Override(Json& target, const Json& node) {
        target.place = node.place;
        for (const auto& [key, value] : node.Entries()) {
            if (key == "extends" || key == "with" || key == "params" || key == "abstract") continue;
            if (key == "children" && value.IsArray()) {
                OverrideChildren(target, value);
            } else if (key != "children" || !value.IsNull()) {
                MergeMember(target, key, value);
            }
        }
    }

    /// A child that names an inherited one changes it; any other is added.
    void OverrideChildren(Json& parent, const Json& children) {
        Json::Array added;
        for (const Json& child : children.Items()) {
            if (child.IsNull() || ChangeInherited(parent, child["name"].AsString(), child)) continue;
            if (child["name"].AsString().find('/') != std::string::npos || child.Find("remove")) {
                ReportProblem(child.place, fmt::format("expected an inherited child {}", child["name"].Dump()));
                continue;
            }
            Json& expanded = added.emplace_back(Node(child));
            const std::string& base = child["extends"].AsString();
            if (!base.empty() && !expanded.Find("name")) expanded.Set("name", base.substr(base.rfind('/') + 1));
        }
        Json& list = parent.Find("children") ? *parent.Find("children") : parent.Set("children", Json::Array());
        for (Json& child : added) list.Append(std::move(child));
    }

    bool ChangeInherited(Json& parent, std::string_view path, const Json& change) {
        Json* list = parent.Find("children");
        if (!list || path.empty()) return false;
        const std::string name(path.substr(0, path.find('/')));
        Json::Array& children = list->EditItems();
        const auto child = std::ranges::find_if(children, [&](const Json& c) { return c["name"].AsString() == name; });
        if (child == children.end()) return false;
        if (name.size() < path.size()) return ChangeInherited(*child, path.substr(name.size() + 1), change);

        if (change["remove"].AsBool()) {
            children.erase(child);
            return true;
        }
        if (change.Find("extends")) {
            *child = Node(change);
        } else {
            Override(*child, change);
        }
        child->Erase("remove");
        child->Set("name", name);
        return true;
    }

    AssetStore& assets;
    /// The documents being expanded, to catch one that extends itself.
    std::vector<std::string> chain;
};

}  // namespace

Json ExpandDocument(AssetStore& assets, std::string_view path) {
    return Expander(assets).Document(path, {}, assets.Document(path).place);
}

Json Expand(AssetStore& assets, const Json& node) {
    return Expander(assets).Node(node);
}
