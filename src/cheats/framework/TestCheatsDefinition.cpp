#include "cheats/framework/TestCheatsDefinition.h"

#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/object/Codec.h"

CheatClass TestCheatsDefinition::Define() {
    return CheatClassBuilder("TestCheatsDefinition",
                             {"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"})
        .Method({"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description", false}, "DoSomethingA",
                &DoSomethingA)
        .Method({"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description", false}, "DoSomethingB",
                &DoSomethingB)
        .Method({"224A15E3-1B11-46D4-A023-470ACC06A238", "Do Something With Parameters A Description", false},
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
    constexpr std::size_t kSample = 3;
    if (methodsInfo.size() <= kSample) return Log::Error("Get the methods' info first");
    methodInvokeInfoA = CheatMethodInvoker::GetInvokeInfo(methodsInfo[kSample], {130, std::string("Hola prro")});
    methodInvokeInfoB = CheatMethodInvoker::GetInvokeInfo(methodsInfo[kSample], {214341, std::string("Adios prro")});
    if (!exportedJson) LogExport();
    CheatMethodInvoker::Invoke(methodInvokeInfoA);
    CheatMethodInvoker::Invoke(methodInvokeInfoB);
}

void TestCheatComponent::LogExport() const {
    Log::Error("{}", ToJson(ExportedCheatMethodsData{methodsInfo}).DumpPretty());
}
