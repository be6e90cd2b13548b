#pragma once

#include <source_location>

#include "save/SaveManager.h"

/// Names one saved variable of any type, by GUID or as "Collection:Name". As a described field it is written as either
/// text, and the content check looks it up. See `PersistentVariable` for one whose type is known.
class VariableRef {
public:
    /// The text that a handle is made from. A literal one is remembered for the content check.
    struct Token {
        template <std::size_t N>
        Token(const char (&literal)[N], std::source_location where = std::source_location::current())
            : text(literal), literal(literal), where(where) {}
        Token(std::string text) : text(std::move(text)) {}
        Token(const Guid& id) : text(id.ToString()) {}

        std::string text;
        const char* literal = nullptr;
        std::source_location where;
    };

    VariableRef() = default;
    /// Throws `ConversionError` when the token is neither a GUID nor has a colon.
    explicit VariableRef(const Token& token, std::optional<TypeData> type = {});

    /// The content check's name for variables of a type: "variable", "Int variable" and so on.
    static std::string_view NameKind(std::optional<TypeData> type);

    /// False for a field that data left out. Such a one names no variable.
    bool IsSet() const { return !index.empty(); }
    /// The lower-case GUID, or "Collection:Name".
    const std::string& Index() const { return index; }
    /// The empty GUID for names that no definition has.
    Guid IdVariable() const;
    /// Null when the variable is not defined.
    VariableBase* Body() const { return resolvedIn.IsAlive() ? body : Resolve(); }
    /// The variable's current text; empty when it is not defined.
    std::string ToString() const;
    /// "Collection:Name" of the variable, for messages; the handle's own text when it is not defined.
    std::string Path() const;

    /// Reads the field of a scene, asset or record.
    void Read(const Json& json, Reader& reader, std::optional<TypeData> type);

private:
    VariableBase* Resolve() const;

    std::string index;
    /// The definitions that `body` points into. They go with the app, which a static handle outlives.
    mutable ObjectId resolvedIn;
    mutable VariableBase* body = nullptr;
};

template <>
struct Codec<VariableRef> : CopiedByValue<VariableRef> {
    static void Read(VariableRef& value, const Json& json, Reader& reader) { value.Read(json, reader, {}); }
    static Json Write(const VariableRef& value) { return value.Index(); }
};
