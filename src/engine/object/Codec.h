#pragma once

// How each type of field is read from JSON, written to JSON and copied. Specialise `Codec` to teach the schema another.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/object/Reader.h"

class DateTime;
class Guid;
class TimeSpan;

template <class T>
const TypeInfo& TypeOf();

template <class T>
concept Described = requires {
    &T::Describe;
};

/// A record: any struct with a `Describe`.
template <class T>
struct Codec {
    static_assert(Described<T>, "a field's type needs a Describe or a Codec");

    static void Read(T& value, const Json& json, Reader& reader) { reader.ReadFields(TypeOf<T>(), &value, json); }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(const T& from, T& to, const Remap& remap) { TypeOf<T>().Copy(&from, &to, remap); }
};

/// The base for codecs of types that hold no references.
template <class T>
struct CopiedByValue {
    static void Copy(const T& from, T& to, const Remap&) { to = from; }
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept PlainValue = OneOf<T, bool, int, std::int64_t, float, double, std::string, Json, Vec2, Vec3, Color, Rect,
                           DateTime, TimeSpan, Guid>;

/// Vectors and colours are read in their short forms too, and written with named members as saved records hold them.
template <PlainValue T>
struct Codec<T> : CopiedByValue<T> {
    static void Read(T& value, const Json& json, Reader& reader);
    static Json Write(const T& value);
};

std::optional<int> ReadEnum(const EnumNames& names, const Json& json, Reader& reader);

/// Read by name or number, written as a number.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> : CopiedByValue<E> {
    static void Read(E& value, const Json& json, Reader& reader) {
        if (const auto number = ReadEnum(EnumNames::Of<E>(), json, reader)) value = static_cast<E>(*number);
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
        if (!json.IsArray()) return reader.Expected(json, "a list");
        list.clear();
        for (const Json& element : json.Items()) {
            T item{};
            if (!element.IsNull()) Codec<T>::Read(item, element, reader);
            list.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json json = Json::Array();
        for (const T& item : list) json.Append(Codec<T>::Write(item));
        return json;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
        to.clear();
        for (const T& original : from) {
            T item{};
            Codec<T>::Copy(original, item, remap);
            to.push_back(std::move(item));
        }
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& map, const Json& json, Reader& reader) {
        if (!json.IsObject()) return reader.Expected(json, "an object");
        map.clear();
        for (const auto& [key, element] : json.Entries()) {
            if (!element.IsNull()) Codec<T>::Read(map[key], element, reader);
        }
    }
    static Json Write(const Map& map) {
        Json json = Json::Object();
        for (const auto& [key, item] : map) json.EditEntries().push_back({key, Codec<T>::Write(item)});
        return json;
    }
    static void Copy(const Map& from, Map& to, const Remap& remap) {
        to.clear();
        for (const auto& [key, item] : from) Codec<T>::Copy(item, to[key], remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        value = T{};
        Codec<T>::Read(*value, json, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
        to.reset();
        if (!from) return;
        to = T{};
        Codec<T>::Copy(*from, *to, remap);
    }
};

/// References are content only: a saved record holds null in their place.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, Reader& reader) {
        ref = Ref<T>::Cast(reader.ReadReference(json, TypeTest::For<T>()));
    }
    static Json Write(const Ref<T>&) { return {}; }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
        Object* copy = remap.CopyOf(from.GetObjectId());
        to = copy ? Ref<T>::Cast(copy) : from;
    }
};

/// An object of any registered kind of `T` that the field owns; each copy of the holder gets its own.
template <std::derived_from<Object> T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& owned, const Json& json, Reader& reader) {
        owned.reset(static_cast<T*>(reader.ReadOwned(json, TypeTest::For<T>()).release()));
    }
    static Json Write(const std::unique_ptr<T>&) { return {}; }
    static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to, const Remap& remap) {
        to.reset(from ? static_cast<T*>(remap.CopyOwned(*from).release()) : nullptr);
    }
};

template <class T>
inline constexpr ValueOps kValueOps{
    &typeid(T),
    [](void* value, const Json& json, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](const void* from, void* to, const Remap& remap) {
        Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
    },
};

/// A record as it is saved or sent: members in field order, enumerations as numbers. Lists and maps work too.
template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Absent members keep their defaults and unknown ones are ignored. Throws `JsonError` on a value of the wrong kind.
template <class T>
T FromJson(const Json& json) {
    T value{};
    Reader reader;
    if (!json.IsNull()) Codec<T>::Read(value, json, reader);
    return value;
}
