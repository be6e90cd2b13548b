#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

/// A version of four numbers, ordered from the major one down.
class MarrowVersion {
public:
    MarrowVersion(int major, int minor, int build, int revision) { SetVersion(major, minor, build, revision); }
    explicit MarrowVersion(std::string_view value) { SetVersion(value); }

    void SetVersion(int major, int minor, int build, int revision) { codeVersion = {major, minor, build, revision}; }
    /// Takes the first four runs of digits: "2.10-rc3" is 2.10.3.0. A run too large counts as the largest number.
    void SetVersion(std::string_view value);

    int Major() const { return codeVersion[0]; }
    int Minor() const { return codeVersion[1]; }
    int Build() const { return codeVersion[2]; }
    int Revision() const { return codeVersion[3]; }
    std::array<int, 4>& GetArray() { return codeVersion; }
    std::string ToString() const;

    bool Equals(const MarrowVersion& other) const { return *this == other; }
    auto operator<=>(const MarrowVersion&) const = default;
    /// The next revision.
    MarrowVersion& operator++();

private:
    std::array<int, 4> codeVersion{};
};
