/*
 * Converts the plain values that records hold, such as numbers, text, vectors and dates, from JSON
 * and back. Codec::Read picks a TryRead overload by type, which either stores the converted value
 * and returns true, or returns false with the old value untouched; on false, the matching
 * kExpected text goes to the reader. Codec::Write goes through the AsJson overloads. ReadEnum
 * serves enumerations, by number or by name.
 */
#include "engine/object/Codec.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Guid.h"

namespace {

/// Reads `[1, 2]` or `{"x": 1, "y": 2}`. Elements beyond the first `required` may be left out.
template <std::size_t N>
bool ReadFloats(const Json& json, const std::array<std::string_view, N>& names, std::array<float*, N> values,
                std::size_t required) {
    // The current value is the fallback for each member, so {"y": 5} read over (1, 2) gives (1,
    // 5). This form succeeds even when members are absent.
    if (json.IsObject()) {
        for (std::size_t i = 0; i < N; ++i) *values[i] = json[names[i]].AsFloat(*values[i]);
        return true;
    }
    const Json::Array& items = json.Items();
    // Everything is checked before the first write, so a refused list changes nothing. With three
    // names and two required, [1, 2] sets x and y and keeps z, while [1] and [1, 2, 3, 4] are
    // refused.
    if (items.size() < required || items.size() > N || !std::ranges::all_of(items, &Json::IsNumber)) return false;
    for (std::size_t i = 0; i < items.size(); ++i) *values[i] = items[i].AsFloat();
    return true;
}

template <class T>
bool ReadParsed(T& value, const Json& json) {
    const std::optional<T> parsed = T::Parse(json.AsString());
    if (parsed) value = *parsed;
    return parsed.has_value();
}

// The caller's conversion runs before this call even when the kind is wrong; `fits` only decides
// whether its result is kept.
template <class T>
bool Assign(T& value, bool fits, T read) {
    if (fits) value = std::move(read);
    return fits;
}

bool IsWhole(const Json& json) {
    return json.IsInteger() || (json.IsNumber() && json == Json(json.AsInt64()));
}

bool TryRead(bool& value, const Json& json) {
    return Assign(value, json.IsBool(), json.AsBool());
}
bool TryRead(int& value, const Json& json) {
    // The range is checked on the 64-bit value, before narrowing: 3000000000 is whole but does not
    // fit a 32-bit int, so it is refused.
    return Assign(value, IsWhole(json) && std::in_range<int>(json.AsInt64()), json.AsInt());
}
bool TryRead(std::int64_t& value, const Json& json) {
    return Assign(value, IsWhole(json), json.AsInt64());
}
bool TryRead(float& value, const Json& json) {
    return Assign(value, json.IsNumber(), json.AsFloat());
}
bool TryRead(double& value, const Json& json) {
    return Assign(value, json.IsNumber(), json.AsDouble());
}
bool TryRead(std::string& value, const Json& json) {
    return Assign(value, json.IsString(), json.AsString());
}
bool TryRead(Json& value, const Json& json) {
    return Assign(value, true, json);
}
bool TryRead(DateTime& value, const Json& json) {
    return ReadParsed(value, json);
}
bool TryRead(Guid& value, const Json& json) {
    return ReadParsed(value, json);
}
bool TryRead(TimeSpan& value, const Json& json) {
    return Assign(value, json.IsNumber(), TimeSpan::FromSeconds(json.AsDouble()));
}

bool TryRead(Vec2& value, const Json& json) {
    return Assign(value, json.IsNumber(), Vec2(json.AsFloat())) ||
           ReadFloats<2>(json, {"x", "y"}, {&value.x, &value.y}, 2);
}
bool TryRead(Vec3& value, const Json& json) {
    return ReadFloats<3>(json, {"x", "y", "z"}, {&value.x, &value.y, &value.z}, 2);
}
bool TryRead(Color& value, const Json& json) {
    // Text is tried first. A failed parse leaves the colour as it was, so the numeric forms start
    // from the old values and [1, 0.5, 0] keeps the old alpha.
    return ReadParsed(value, json) ||
           ReadFloats<4>(json, {"r", "g", "b", "a"}, {&value.r, &value.g, &value.b, &value.a}, 3);
}
bool TryRead(Rect& value, const Json& json) {
    return ReadFloats<4>(json, {"x", "y", "width", "height"},
                         {&value.min.x, &value.min.y, &value.size.x, &value.size.y}, 4);
}

template <class T>
constexpr std::string_view kExpected = "a number";
template <>
constexpr std::string_view kExpected<bool> = "true or false";
template <>
constexpr std::string_view kExpected<int> = "a whole number";
template <>
constexpr std::string_view kExpected<std::int64_t> = "a whole number";
template <>
constexpr std::string_view kExpected<std::string> = "a text";
template <>
constexpr std::string_view kExpected<Vec2> = "[x, y]";
template <>
constexpr std::string_view kExpected<Vec3> = "[x, y, z]";
template <>
constexpr std::string_view kExpected<Color> = "a colour such as \"#f2705e\" or \"coral\"";
template <>
constexpr std::string_view kExpected<Rect> = "[x, y, width, height]";
template <>
constexpr std::string_view kExpected<DateTime> = "a date such as \"2024-03-01 18:30:00\"";
template <>
constexpr std::string_view kExpected<Guid> = "a GUID";

template <std::convertible_to<Json> T>
Json AsJson(const T& value) {
    return value;
}
// Member names here and below must match those given to ReadFloats, which would treat a renamed
// member as absent and still report success.
Json AsJson(Vec2 v) {
    return Json::Object({{"x", v.x}, {"y", v.y}});
}
Json AsJson(Vec3 v) {
    return Json::Object({{"x", v.x}, {"y", v.y}, {"z", v.z}});
}
Json AsJson(Color c) {
    return Json::Object({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}
Json AsJson(Rect r) {
    return Json::Object({{"x", r.min.x}, {"y", r.min.y}, {"width", r.size.x}, {"height", r.size.y}});
}
Json AsJson(DateTime date) {
    return date.ToString();
}
Json AsJson(TimeSpan span) {
    return span.TotalSeconds();
}
Json AsJson(const Guid& guid) {
    return guid.ToString();
}

}  // namespace

template <PlainValue T>
void Codec<T>::Read(T& value, const Json& json, Reader& reader) {
    if (!TryRead(value, json)) reader.Expected(json, kExpected<T>);
}

template <PlainValue T>
Json Codec<T>::Write(const T& value) {
    return AsJson(value);
}

// The member functions are defined only in this file, so a type added to PlainValue needs its own
// line here or its users fail to link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Json>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Color>;
template struct Codec<Rect>;
template struct Codec<DateTime>;
template struct Codec<TimeSpan>;
template struct Codec<Guid>;

std::optional<int> ReadEnum(const EnumNames& names, const Json& json, Reader& reader) {
    // An integer is returned without a look at the names, so values that have no name can be read
    // too.
    if (json.IsInteger()) return json.AsInt();
    if (const std::optional<int> value = names.ValueOf(json.AsString())) return value;
    std::string choices = "one of";
    for (const EnumNames::Entry& entry : names.Entries()) choices += " \"" + entry.name + '"';
    reader.Expected(json, choices);
    return std::nullopt;
}
