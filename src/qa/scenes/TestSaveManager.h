#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "save/VariableRef.h"

/// A small text value type that the save store can keep: equal to another of its kind with the same text.
class genericClass {
public:
    genericClass() = default;
    explicit genericClass(std::optional<std::string> value) : value(std::move(value)) {}

    /// Missing texts are equal to each other; a missing object or one of another type is never equal.
    bool Equals(const genericClass* other) const { return other && other->value == value; }
    template <class Other>
    bool Equals(const Other*) const {
        return false;
    }
    bool operator==(const genericClass& other) const { return Equals(&other); }

    /// The text's hash less a constant, in wrapping 32-bit arithmetic.
    std::int32_t Hash() const;
    std::string ToString() const { return value.value_or(""); }

    std::optional<std::string> value = std::string();
};

/// A save-store bench: at its start it logs two saved variables, writes the device's time and "John" into them, and
/// logs them again; a change of the name logs "Remaking File". The 0 key writes 0 into the variable `test`.
class TestSaveManager : public Component {
public:
    static void Describe(Schema<TestSaveManager>& s);

    /// Records of the editor's making, with no behaviour.
    struct testBase1 {
        std::string idVariable;
        std::string value;
    };
    struct testBase2 {
        std::string idVariable;
    };
    struct testBase3 {
        std::string idVariable;
        std::string value;
        std::string data;
    };
    struct testBase4 {
        std::string asd;
        std::string qwe;
    };

    void OnStart() override;
    void Tick() override;

private:
    void OnNameChanged();

    VariableRef test;
};
