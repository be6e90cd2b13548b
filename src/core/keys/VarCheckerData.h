#pragma once

#include <optional>
#include <variant>

#include "engine/assets/Asset.h"

/// The variables of one collection of the keys table, as two parallel lists.
struct VarCheckerDataMember {
    static void Describe(Schema<VarCheckerDataMember>& s);
    /// From a row of names and a row of values.
    static VarCheckerDataMember FromTable(const std::array<std::vector<std::string>, 2>& rows);

    /// Ignores an empty name, and one that is there already.
    void AddVariable(const std::string& name, std::string value);
    void RemoveVariable(std::string_view name);
    void RemoveVariable(int index);

    std::vector<std::string> Variable;
    std::vector<std::string> Value;
};

/// The source of the keys table: the game's values for the framework's built-in variables, and variables of its own.
/// A built-in collection keeps the same place in `Namespace` and `Class` as in `Collections`.
class VarCheckerData : public Asset {
public:
    /// A collection or a variable, by its place in this asset or by its name.
    using Which = std::variant<int, std::string_view>;

    static void Describe(Schema<VarCheckerData>& s);
    static Ref<VarCheckerData> Instance();
    /// The built-in collections' names, and their variables with template values.
    static const std::vector<std::string>& Collections();
    static const std::vector<VarCheckerDataMember>& Vars();

    /// The collection's place among the built-in ones, if it is one.
    std::optional<int> IsSystemCollection(Which collection) const;
    bool IsSystemVar(Which collection, Which variable) const { return TemplateValue(collection, variable) != nullptr; }
    /// Empty for a variable that is not built in.
    std::string DefaultValue(int collection, int variable) const;
    /// Empty when either name is absent.
    std::string GetStativVar(std::string_view collection, std::string_view variable) const;

    /// Adds to `other` the built-in collections and variables that it lacks, and gives it as JSON.
    static std::string UpdateJSON(VarCheckerData& other);
    /// The table as source lines, for a build that compiles its keys in.
    std::vector<std::string> GenerateVarsFile() const;

    std::vector<VarCheckerDataMember> Class = Vars();
    std::vector<std::string> Namespace = Collections();

private:
    const VarCheckerDataMember* Member(Which collection) const;
    const std::string* TemplateValue(Which collection, Which variable) const;
};
