#pragma once

#include "cheats/framework/CheatDefinition.h"

/// A cheat as the method editor lists it and as it is exported to JSON.
class CheatMethodInfo {
public:
    struct ParameterInfo {
        static void Describe(Schema<ParameterInfo>& s);
        const std::string& InternalType() const { return internalType; }
        const std::string& Type() const { return type; }
        const std::string& Name() const { return name; }
        bool HasDefaultValue() const { return hasDefaultValue; }
        const std::optional<std::string>& DefaultValue() const { return defaultValue; }

        std::string internalType;
        std::string type;
        std::string name;
        bool hasDefaultValue = false;
        std::optional<std::string> defaultValue;
    };

    static void Describe(Schema<CheatMethodInfo>& s);
    CheatMethodInfo() = default;
    CheatMethodInfo(const CheatClass& definition, const CheatClassAttribute& classTag, const CheatOperation& operation,
                    const CheatMethodAttribute& methodTag, bool isInternal);
    /// Throws `std::runtime_error` when either GUID names nothing.
    CheatMethodInfo(std::string_view classGuid, std::string_view methodGuid, bool isInternal);

    void Initialize(const CheatClass& definition, const CheatClassAttribute& classTag, const CheatOperation& operation,
                    const CheatMethodAttribute& methodTag, bool isInternal);

    const std::string& ClassGUID() const { return classGUID; }
    const std::string& ClassName() const { return className; }
    const std::string& ClassDescription() const { return classDescription; }
    const std::string& MethodGUID() const { return methodGUID; }
    const std::string& MethodName() const { return methodName; }
    const std::string& MethodDescription() const { return methodDescription; }
    bool IsInternal() const { return isInternal; }
    const std::vector<ParameterInfo>& Parameters() const { return parameters; }

private:
    std::string classGUID;
    std::string className;
    std::string classDescription;
    std::string methodGUID;
    std::string methodName;
    std::string methodDescription;
    bool isInternal = false;
    std::vector<ParameterInfo> parameters;
};

struct ExportedCheatMethodsData {
    static void Describe(Schema<ExportedCheatMethodsData>& s);

    std::vector<CheatMethodInfo> methods;
};

struct ImportedCheatMethodsData {
    static void Describe(Schema<ImportedCheatMethodsData>& s);

    std::vector<CheatMethodInvokeInfo> methods;
};

/// Lists cheats and calls them from data.
namespace CheatMethodInvoker {

/// The cheats whose parameters are all of the six kinds that a call record carries, class by class.
std::vector<CheatMethodInfo> GetAllCheatMethods();
CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& info, const std::vector<CheatValue>& values);
/// A GUID that names nothing does nothing. What the cheat throws, or an argument list that does not fit it, reaches
/// the caller.
void Invoke(const CheatMethodInvokeInfo& info);

}  // namespace CheatMethodInvoker
