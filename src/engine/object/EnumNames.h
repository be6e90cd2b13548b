/*
 * Turns enum values into names and back without a hand-written table. Of builds one table per enum
 * on first use: it passes 128 values as template arguments to Signature, whose own text then lists
 * them for the constructor to parse. EnumName and ParseEnum are typed wrappers around that table.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of an `enum class`, read from the compiler's own text for its values. Covers the values -1 to 126.
class EnumNames {
public:
    struct Entry {
        int value;
        std::string name;
    };

    template <class E>
    static const EnumNames& Of() {
        static const EnumNames names(SignatureOf<E>(std::make_integer_sequence<int, kCount>()));
        return names;
    }

    const std::vector<Entry>& Entries() const { return entries; }
    std::optional<int> ValueOf(std::string_view name) const;
    /// A value with no name gives its number.
    std::string NameOf(int value) const;

private:
    // The signature and the parser both rely on these two constants, since the parser assigns
    // numbers by position alone.
    static constexpr int kFirst = -1;
    static constexpr int kCount = 128;

    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    template <class E, int... Index>
    static const char* SignatureOf(std::integer_sequence<int, Index...>) {
        // Index 0 becomes -1 and index 127 becomes 126.
        return Signature<static_cast<E>(Index + kFirst)...>();
    }

    explicit EnumNames(std::string_view signature);

    std::vector<Entry> entries;
};

template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    return EnumNames::Of<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumNames::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}
