#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Where a value stands in a hand-edited file. Values made in code have no place.
struct Place {
    const char* file = nullptr;
    int line = 0;

    /// A place whose file name lasts as long as the process.
    static Place In(std::string_view file, int line = 1);
    /// "file:line", or empty.
    std::string ToString() const;
};

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that is cheap to compile against. Members keep their order, and parsed values remember their place.
///
/// Reading is forgiving: a missing member or a value of another kind gives null, an empty list or the fallback.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    /// Keeps the shortest decimal form of the float, so that 0.1f is written as 0.1.
    Json(float value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. Throws `JsonError`, whose text gives the place and what was expected.
    static Json Parse(std::string_view text, std::string_view file = {});
    /// Null when `text` is no JSON.
    static Json ParseOrNull(std::string_view text);
    /// `Json::Object({{"ok", true}, {"count", 3}})`
    static Json Object(Members members);
    static Json Object();

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    int AsInt(int fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Members& Entries() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;

    /// The editing calls first turn a value of another kind into an empty array or object.
    Array& EditItems();
    Members& EditEntries();
    Json& Append(Json item);
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);

    /// Compact text, with no blanks.
    std::string Dump() const;
    /// Indented text, a member to a line.
    std::string DumpPretty() const;
    /// Appends `text` as a JSON string, for callers that write large documents straight to text.
    static void AppendQuoted(std::string& out, std::string_view text);

    /// Compares values, not places.
    bool operator==(const Json& other) const;

    Place place;

private:
    void Write(std::string& out, int depth) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};
