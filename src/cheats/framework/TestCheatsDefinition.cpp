/*
 * Defines three sample cheats that log a line each, and a scene component that runs one of them
 * through the listing and calling code. Define ties each GUID and description to a static
 * function. GetMethodsInfo must run before InvokeMethod, which takes its sample from the stored
 * list and sends two calls as records.
 */
#include "cheats/framework/TestCheatsDefinition.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/object/Codec.h"

namespace {

// Shared by Define and InvokeMethod, so that the registered cheat and the one looked for cannot
// drift apart.
constexpr std::string_view kWithParametersGuid = "224A15E3-1B11-46D4-A023-470ACC06A238";

}  // namespace

CheatClass TestCheatsDefinition::Define() {
    return CheatClassBuilder("TestCheatsDefinition",
                             {"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"})
        .Method({"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description", false}, "DoSomethingA",
                &DoSomethingA)
        .Method({"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description", false}, "DoSomethingB",
                &DoSomethingB)
        .Method({std::string(kWithParametersGuid), "Do Something With Parameters A Description", false},
                "DoSomethingWithParametersA", &DoSomethingWithParametersA, {"integer", "text"});
}

void TestCheatsDefinition::DoSomethingA() {
    Log::Error("AAA");
}

void TestCheatsDefinition::DoSomethingB() {
    Log::Error("BBB");
}

void TestCheatsDefinition::DoSomethingWithParametersA(std::int32_t integer, std::string text) {
    Log::Error("AAA with parameters int: {}, string: {}", integer, text);
}

void TestCheatComponent::Describe(Schema<TestCheatComponent>& s) {
    s.Field("exportedJson", &TestCheatComponent::exportedJson);
    s.Field("importedJson", &TestCheatComponent::importedJson);
    s.Action("GetMethodsInfo", &TestCheatComponent::GetMethodsInfo);
    s.Action("InvokeMethod", &TestCheatComponent::InvokeMethod);
}

void TestCheatComponent::GetMethodsInfo() {
    methodsInfo = CheatMethodInvoker::GetAllCheatMethods();
    if (!exportedJson) LogExport();
}

void TestCheatComponent::InvokeMethod() {
    // By its GUID rather than its place in the list, which other classes of cheats shift.
    const auto sample = std::ranges::find_if(methodsInfo, [](const CheatMethodInfo& info) {
        return Strings::EqualsIgnoreCase(info.MethodGUID(), kWithParametersGuid);
    });
    // The list is empty until GetMethodsInfo has run, so the search then finds nothing and no call
    // is made.
    if (sample == methodsInfo.end()) return Log::Error("Get the methods' info first");
    // The two values stand in the order of the parameters integer and text; the record holds both
    // as text.
    methodInvokeInfoA = CheatMethodInvoker::GetInvokeInfo(*sample, {130, std::string("Hola prro")});
    methodInvokeInfoB = CheatMethodInvoker::GetInvokeInfo(*sample, {214341, std::string("Adios prro")});
    if (!exportedJson) LogExport();
    // Invoke finds the cheat afresh by GUID, turns "130" back into a number and so logs "AAA with
    // parameters int: 130, string: Hola prro".
    CheatMethodInvoker::Invoke(methodInvokeInfoA);
    CheatMethodInvoker::Invoke(methodInvokeInfoB);
}

void TestCheatComponent::LogExport() const {
    Log::Error("{}", ToJson(ExportedCheatMethodsData{methodsInfo}).DumpPretty());
}
