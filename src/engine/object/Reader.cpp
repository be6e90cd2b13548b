/*
 * Turns JSON into described fields and objects, led by the field list of each type. Reading a
 * field goes through its ops, which can call back into the reader for references and owned
 * objects. With an asset store, problems are reported and reading goes on; without one, the first
 * problem throws. A reference is resolved in stages: the text before a colon picks an asset or the
 * context, names after "@" lead down from there, and the text after the colon picks a component.
 */
#include "engine/object/Reader.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/ShallowestNamed.h"

namespace {

constexpr std::size_t kLongestQuote = 40;

/// Takes the text up to `separator` off the front of `text`, and the separator too.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and `min` keeps the removal in bounds: "b"
    // gives head "b" and leaves nothing, while "a/b" leaves "b".
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

void Reader::Problem(const Json& where, std::string_view text) const {
    // Callers need a fallback result after this call, since it returns whenever there is an asset
    // store.
    if (!assets) throw JsonError(std::string(text));
    ReportProblem(where.place, text);
}

void Reader::Expected(const Json& found, std::string_view expectation) const {
    const std::string quote = found.IsObject() ? "an object" : found.Dump().substr(0, kLongestQuote);
    Problem(found, fmt::format("expected {}, found {}", expectation, quote));
}

void Reader::ReadFields(const TypeInfo& type, void* self, const Json& json,
                        std::initializer_list<std::string_view> skipped) {
    if (!json.IsObject()) return Expected(json, "the fields of " + type.name);

    std::vector<std::string_view> known;
    type.ForEachField(self, [&](const FieldInfo& field, void* value) {
        known.push_back(field.name);
        // A null member counts as a missing one: the field keeps the value it had. Only content is
        // held to its required fields.
        if (const Json& member = json[field.name]; !member.IsNull()) {
            field.ops->read(value, member, *this);
            NoteNames(field, member);
        } else if (field.required && assets) {
            Problem(json, fmt::format("{} needs the field \"{}\"", type.name, field.name));
        }
    });
    if (!assets) return;

    // Skipped members count as known, so the caller's own "type" is not reported as a stray one.
    known.insert(known.end(), skipped);
    for (const auto& [key, value] : json.Entries()) {
        if (std::ranges::find(known, key) != known.end()) continue;
        Problem(value,
                fmt::format("{} has no field \"{}\"; expected one of: {}", type.name, key, fmt::join(known, ", ")));
    }
}

void Reader::ReadObject(Object& object, const Json& json, std::initializer_list<std::string_view> skipped) {
    object.definedAt = json.place;
    // The cast yields the address of the whole object, which the field locators cast back to its
    // real type. An `Object*` may point elsewhere inside it.
    ReadFields(object.GetTypeInfo(), dynamic_cast<void*>(&object), json, skipped);
    // Noted last, once the fields have been read.
    if (assets && assets->Check()) assets->Check()->NoteObject(object);
}

Object* Reader::ReadReference(const Json& json, TypeTest wanted) {
    // Outside content a reference is silently null; this is not a problem and does not throw.
    if (!assets) return nullptr;
    if (json.IsObject()) return assets->LoadInline(json, wanted);
    if (json.AsString().empty()) {
        Expected(json, "a reference to " + TypeName(*wanted.type));
        return nullptr;
    }

    std::string_view componentType = json.AsString();
    // `TakeUntil` also shortens `componentType` to what follows the colon: "door@hinge:Joint"
    // looks up "door@hinge" and leaves "Joint". With no colon it ends up empty.
    Object* target = FindTarget(TakeUntil(componentType, ':'), json);
    // A null target has been reported already. When a component type is named, the target itself
    // is not considered, only its components.
    if (!target || (componentType.empty() && wanted.Matches(*target))) return target;
    if (const auto* holder = dynamic_cast<GameObject*>(target)) {
        for (const auto& component : holder->OwnedComponents()) {
            // The name must equal the component's own type name; that of a base class does not
            // match. The first fit wins.
            const bool named = componentType.empty() || component->GetTypeInfo().name == componentType;
            if (named && wanted.Matches(*component)) return component.get();
        }
    }
    const std::string typeName = componentType.empty() ? TypeName(*wanted.type) : std::string(componentType);
    Expected(json, "a reference to " + typeName);
    return nullptr;
}

std::unique_ptr<Object> Reader::ReadOwned(const Json& json, TypeTest wanted) {
    const Json& type = json["type"];
    // Without a "type" member, the wanted type itself is made.
    std::unique_ptr<Object> object = Create(type.IsNull() ? TypeName(*wanted.type) : type.AsString(), wanted, json);
    if (object) ReadObject(*object, json, {"type"});
    return object;
}

std::unique_ptr<Object> Reader::Create(std::string_view name, TypeTest wanted, const Json& where) const {
    // Without an asset store no type is found, so the call ends in the exception that `Problem`
    // throws.
    const TypeInfo* type = assets ? assets->Types().FindType(name) : nullptr;
    std::unique_ptr<Object> object = type ? type->Create() : nullptr;
    // The test needs an instance, so an object of the wrong kind is made first and then dropped.
    if (object && wanted.Matches(*object)) return object;
    Problem(where, fmt::format("unknown type \"{}\"; expected a registered kind of {}", name, TypeName(*wanted.type)));
    return nullptr;
}

Object* Reader::FindTarget(std::string_view reference, const Json& where) const {
    const bool local = reference.starts_with('@');
    std::string_view names = reference;
    // "door@frame/hinge" splits into path "door" and names "frame/hinge"; "@lamp" has an empty
    // path and starts at `context`.
    const std::string_view path = TakeUntil(names, '@');

    // `assets` is set here, because `ReadReference` returns early without it. `context` may be
    // null, which is reported below.
    Object* root = local ? context : assets->Find(path).Get();
    if (!root) {
        Problem(where, fmt::format("dangling reference \"{}\"; expected {}", reference,
                                   local ? "an asset path, as this is no scene object" : "the path of an asset"));
        return nullptr;
    }
    // A bare path may lead to any kind of object; only names after "@" call for a `GameObject`.
    if (names.empty()) return root;

    auto* object = dynamic_cast<GameObject*>(root);
    if (!object) Expected(where, "a template before the \"@\"");
    // Only the first name of a local reference may search outwards. In "@door/handle", "door" may
    // turn up around an ancestor, but "handle" must lie under that door.
    for (bool widen = local; object && !names.empty(); widen = false) {
        object = FindNearest(*object, TakeUntil(names, '/'), widen, where);
    }
    return object;
}

GameObject* Reader::FindNearest(GameObject& from, std::string_view name, bool widen, const Json& where) const {
    // At the top there is no parent, so ".." is then searched for like any other name.
    if (name == ".." && from.Parent()) return from.Parent().Get();
    for (GameObject* scope = &from; scope; scope = widen ? scope->Parent().Get() : nullptr) {
        const std::vector<GameObject*> found = ShallowestNamed(*scope, name);
        // Several matches end the search, even if a wider scope would have had just one.
        if (found.size() > 1) {
            Problem(where, fmt::format("{} objects are called \"{}\"; expected a path to one", found.size(), name));
            return nullptr;
        }
        if (!found.empty()) return found.front();
        // Tested after the search, so a match that the search finds wins over the scope's own
        // name.
        if (widen && scope->Name() == name) return scope;
    }
    Problem(where, fmt::format("dangling reference \"{}\"; expected an object called \"{}\"", where.AsString(), name));
    return nullptr;
}

void Reader::NoteNames(const FieldInfo& field, const Json& value) const {
    if (field.namesKind.empty() || !assets || !assets->Check()) return;
    if (!value.AsString().empty()) assets->Check()->NoteName(field.namesKind, value.AsString(), value.place);
    // Covers fields that hold a list, with each item noted at its own place.
    for (const Json& item : value.Items()) NoteNames(field, item);
}
