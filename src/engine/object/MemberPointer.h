#pragma once

#include <array>
#include <cstddef>
#include <cstring>

/// Holds a pointer to any member or function as bytes, so that it can be stored and compared without its type.
class MemberPointer {
public:
    MemberPointer() = default;

    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes.data(), static_cast<const void*>(&pointer), sizeof pointer);
    }

    /// `Pointer` must be the type that was stored.
    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

    bool operator==(const MemberPointer&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};
