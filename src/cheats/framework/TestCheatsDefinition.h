#pragma once

#include "cheats/framework/CheatDefinition.h"
#include "cheats/framework/CheatMethodInfo.h"
#include "engine/scene/Component.h"

class TextAsset;

/// Sample cheats, listed like every other class: they only log, so a tester can see a call arrive.
class TestCheatsDefinition : public CheatDefinition {
public:
    static CheatClass Define();

    static void DoSomethingA();
    static void DoSomethingB();
    static void DoSomethingWithParametersA(std::int32_t integer, std::string text);
};

/// Tries the framework out from a scene: "GetMethodsInfo" lists every cheat, "InvokeMethod" calls the listed sample
/// with parameters twice. Without `exportedJson` each logs the list as indented JSON.
class TestCheatComponent : public Component {
public:
    static void Describe(Schema<TestCheatComponent>& s);

    void GetMethodsInfo();
    void InvokeMethod();

private:
    void LogExport() const;

    Ref<TextAsset> exportedJson;
    Ref<TextAsset> importedJson;
    std::vector<CheatMethodInfo> methodsInfo;
    CheatMethodInvokeInfo methodInvokeInfoA;
    CheatMethodInvokeInfo methodInvokeInfoB;
};
