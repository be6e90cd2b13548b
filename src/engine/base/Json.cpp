/*
 * Holds a JSON value as a variant and reads, edits and writes it. The readers are lenient: a value
 * of another type yields the fallback or a shared empty one, so lookups can be chained without
 * checks. The editors instead turn the value into the container they need. `Dump` and `DumpPretty`
 * share one recursive writer, which is told by the depth whether to break lines.
 */
#include "engine/base/Json.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace {

// Real depths start at 0, so -1 is free to mean no line breaks at all.
constexpr int kCompact = -1;

template <class T, class Variant>
const T& GetOrEmpty(const Variant& value) {
    // Static, so that the returned reference outlives the call.
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

// Goes by way of the shortest text that identifies the float. 0.1f becomes the double 0.1, where a
// plain widening would be written as 0.10000000149011612.
double ShortestDouble(float value) {
    const std::string text = fmt::format("{}", value);
    double result = value;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

void AppendNumber(std::string& out, double number) {
    // JSON has no notation for infinity or not-a-number.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    const std::string text = fmt::format("{}", number);
    out += text;
    // Keeps a whole double distinct from an integer: 3.0 is formatted as "3" and written as "3.0".
    if (text.find_first_of(".e") == std::string::npos) out += ".0";
}

void AppendEscape(std::string& out, char c) {
    constexpr std::string_view kShortEscapes = "\"\\\b\f\n\r\t";
    if (const std::size_t index = kShortEscapes.find(c); index != std::string_view::npos) {
        out += '\\';
        out += "\"\\bfnrt"[index];
    } else {
        out += fmt::format("\\u{:04x}", static_cast<int>(c));
    }
}

void BreakLine(std::string& out, int depth) {
    if (depth == kCompact) return;
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

}  // namespace

Place Place::In(std::string_view file, int line) {
    // Keeps each file name once, for the life of the program. Elements of a set do not move, so
    // the pointers given out stay valid as it grows.
    static std::set<std::string, std::less<>> names;
    return {names.emplace(file).first->c_str(), line};
}

std::string Place::ToString() const {
    return file ? fmt::format("{}:{}", file, line) : std::string();
}

Json::Json() = default;
// The default value is null.
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(float value) : value(ShortestDouble(value)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Malformed text and the text "null" give the same result, so use `Parse` where the difference
// matters.
Json Json::ParseOrNull(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

Json Json::Object(Members members) {
    return Json(std::move(members));
}
Json Json::Object() {
    return Json(Members());
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Members>(value);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) return std::get<std::int64_t>(value);
    const double* number = std::get_if<double>(&value);
    // The cast drops the fraction, so 2.9 gives 2. It is undefined beyond 64 bits, hence the
    // limit, and not-a-number fails the comparison and gives the fallback.
    return number && std::abs(*number) < 0x1p63 ? static_cast<std::int64_t>(*number) : fallback;
}

int Json::AsInt(int fallback) const {
    const std::int64_t wide = AsInt64(fallback);
    // A number too wide for an int gives the fallback instead of wrapping round.
    return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(value));
    return IsNumber() ? std::get<double>(value) : fallback;
}

float Json::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}
const std::string& Json::AsString() const {
    return GetOrEmpty<std::string>(value);
}
const Json::Array& Json::Items() const {
    return GetOrEmpty<Array>(value);
}
const Json::Members& Json::Entries() const {
    return GetOrEmpty<Members>(value);
}

// Searches in order, so the first of several equal keys wins.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Member::key);
    return found == Entries().end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) {
    // The cast is sound because a member can only be found in this object itself: the shared empty
    // list has none.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // A missing key gives a shared null, on which a further lookup gives null again.
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

// Anything but an array is discarded and replaced by an empty one.
Json::Array& Json::EditItems() {
    return IsArray() ? std::get<Array>(value) : value.emplace<Array>();
}
Json::Members& Json::EditEntries() {
    return IsObject() ? std::get<Members>(value) : value.emplace<Members>();
}
Json& Json::Append(Json item) {
    return EditItems().emplace_back(std::move(item));
}

// An existing key keeps its position and a new one goes to the end. A value that is not an object
// becomes one, losing what it held.
Json& Json::Set(std::string_view key, Json member) {
    if (Json* found = Find(key)) return *found = std::move(member);
    return EditEntries().emplace_back(Member{std::string(key), std::move(member)}).value;
}

void Json::Erase(std::string_view key) {
    // The check comes first because `EditEntries` would turn any other value into an empty object.
    if (IsObject()) std::erase_if(EditEntries(), [&](const Member& member) { return member.key == key; });
}

std::string Json::Dump() const {
    std::string out;
    Write(out, kCompact);
    return out;
}

std::string Json::DumpPretty() const {
    std::string out;
    Write(out, 0);
    return out + '\n';
}

void Json::AppendQuoted(std::string& out, std::string_view text) {
    const auto isAscii = [](char c) { return (c & 0x80) == 0; };
    // The ASCII test has to come first, since a byte above 0x7f may be negative as a char.
    const auto isPlain = [&](char c) { return isAscii(c) && c >= ' ' && c != '"' && c != '\\'; };
    out += '"';
    while (!text.empty()) {
        // Copies the longest stretch that needs no change in one go, then deals with the single
        // character that stopped it.
        const std::size_t plain = std::ranges::find_if_not(text, isPlain) - text.begin();
        out.append(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty()) break;
        if (isAscii(text.front())) {
            AppendEscape(out, text.front());
            text.remove_prefix(1);
        } else {
            // Malformed bytes are replaced, since one of them would make the whole document unreadable.
            Strings::AppendUtf8(out, Strings::TakeCodePoint(text));
        }
    }
    out += '"';
}

bool Json::operator==(const Json& other) const {
    // The variant holds integers and doubles as different types, so without this 1 and 1.0 would
    // be unequal.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value == other.value;
}

void Json::Write(std::string& out, int depth) const {
    // Elements go one level deeper than their brackets, while compact mode is passed down
    // unchanged.
    const int inner = depth == kCompact ? kCompact : depth + 1;
    const auto writeList = [&](char open, const auto& list, char close, const auto& writeOne) {
        out += open;
        for (const auto& element : list) {
            // The first element is known by its address, so a comma goes before every other one.
            if (&element != list.data()) out += ',';
            BreakLine(out, inner);
            writeOne(element);
        }
        // An empty list stays on one line, as "[]" or "{}".
        if (!list.empty()) BreakLine(out, depth);
        out += close;
    };

    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        out += std::to_string(AsInt64());
    } else if (IsNumber()) {
        AppendNumber(out, AsDouble());
    } else if (IsString()) {
        AppendQuoted(out, AsString());
    } else if (IsArray()) {
        writeList('[', Items(), ']', [&](const Json& item) { item.Write(out, inner); });
    } else {
        writeList('{', Entries(), '}', [&](const Member& member) {
            AppendQuoted(out, member.key);
            out += depth == kCompact ? ":" : ": ";
            member.value.Write(out, inner);
        });
    }
}
