#pragma once

#include "engine/base/Guid.h"
#include "engine/object/Schema.h"

class VariableBase;

namespace Comparison {

enum class operation { greater, less, equal, greaterEqual, lessEqual, different };
/// Those that make sense for any text.
enum class genOperation { equal = 2, different = 5 };

}  // namespace Comparison

/// Compares a saved variable with a constant, or with another variable. Variables are named by GUID or as
/// "Collection:Name". Whatever is undefined or does not parse makes it false.
struct NewGenericVarInfo {
    static void Describe(Schema<NewGenericVarInfo>& s);

    NewGenericVarInfo() = default;
    NewGenericVarInfo(const Guid& variable, Comparison::operation operation, std::string value);
    NewGenericVarInfo(const Guid& variable, Comparison::operation operation, const Guid& other);

    bool Evaluate() const;
    /// `equal` and `different` compare the texts. The others compare dates for a date variable, where `greater` takes
    /// "0" for the device's time, and numbers for the rest.
    bool Operation(const VariableBase& left, std::string_view right) const;

    std::string variable;
    Comparison::operation operation = Comparison::operation::equal;
    std::string value = "0";
    bool compareVar = false;
    std::string variableToCompare;
};

/// A condition on saved variables: all of its comparisons hold.
struct NVarModifier {
    static void Describe(Schema<NVarModifier>& s);

    bool Evaluate() const;

    void AddVariable(const Guid& variable, Comparison::operation operation, std::string value);
    void AddVariable(const Guid& variable, Comparison::operation operation, const Guid& other);

    /// These give false, and change nothing, when there is no comparison at `index`.
    bool ChangeValues(int index, const Guid& variable, Comparison::operation operation, std::string value);
    bool ChangeValues(int index, const Guid& variable, Comparison::operation operation, const Guid& other);
    bool ChangeVariable(int index, NewGenericVarInfo condition);
    bool RemoveVariable(int index);

    std::vector<NewGenericVarInfo> variables;
};
