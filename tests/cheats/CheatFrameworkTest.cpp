/*
 * Checks how cheats are registered, looked up by class and method GUID, described as JSON and
 * invoked from records that carry their arguments as text. Probe functions behind the registered
 * cheats append what they receive to one shared list, which the fixture empties before each test,
 * so a test reads only its own calls. The sample class reports through the log instead, so its
 * calls are checked in logLines.
 */
#include "cheats/framework/CheatMethodInfo.h"
#include "cheats/framework/CheatSystemUtility.h"
#include "cheats/framework/TestCheatsDefinition.h"
#include "engine/base/Strings.h"
#include "engine/object/Codec.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::string_view kSampleClass = "F95DD097-01B6-49FE-9173-C8303DAE263C";
constexpr std::string_view kWithParameters = "224A15E3-1B11-46D4-A023-470ACC06A238";
constexpr std::string_view kProbeClass = "a1b2c3d4-0000-4000-8000-00000000abcd";
constexpr std::string_view kEveryKind = "b1b2c3d4-0000-4000-8000-000000000001";
constexpr std::string_view kTakesList = "b1b2c3d4-0000-4000-8000-000000000002";

/// What the probe cheats last received.
struct Received {
    std::vector<std::string> calls;
} received;

// Joins all six arguments with bars, so one string comparison checks their values and their order.
void EveryKind(std::string text, bool flag, float single, std::int32_t integer, double number, DateTime date) {
    received.calls.push_back(fmt::format("{}|{}|{}|{}|{}|{}", text, flag, single, integer, number, date.ToString()));
}
// Keeps only the length of the list, so a list that couldn't be read shows as 0.
void TakesList(std::vector<std::string> list, std::int32_t integer) {
    received.calls.push_back(fmt::format("list of {}, {}", list.size(), integer));
}
void Throws() {
    throw std::runtime_error("the cheat failed");
}
// Stands behind both the abstract class and the shadowed one: an "abstract" entry in the list
// means that a lookup chose a class it should have passed over.
void Unreachable() {
    received.calls.push_back("abstract");
}

// The three classes cover an abstract base, a class with one listed method of every typable kind,
// one list method and one that throws, and a class whose GUIDs repeat those of the second. Only
// the parameter number has a default value.
void RegisterProbes() {
    CheatSystemUtility::Register(
        CheatClassBuilder("ProbeCheatsBase", {"c1b2c3d4-0000-4000-8000-000000000000", "Only derived from"})
            .Abstract()
            .Method({"c1b2c3d4-0000-4000-8000-000000000001", "", false}, "Unreachable", &Unreachable));
    CheatSystemUtility::Register(
        CheatClassBuilder("ProbeCheats", {std::string(kProbeClass), "Probes"})
            .Method({std::string(kEveryKind), "Every kind", true}, "EveryKind", &EveryKind,
                    {"text", "flag", "single", "integer", CheatParameter("number", "2.5"), "date"})
            .Method({std::string(kTakesList), "A list", false}, "TakesList", &TakesList, {"list", "integer"})
            .Method({"b1b2c3d4-0000-4000-8000-000000000003", "Throws", false}, "Throws", &Throws));
    // Its tag differs from the probes' only in case: the probes, registered first, win.
    CheatSystemUtility::Register(CheatClassBuilder("ShadowedCheats", {"A1B2C3D4-0000-4000-8000-00000000ABCD", ""})
                                     .Method({std::string(kEveryKind), "", false}, "Shadow", &Unreachable));
}

class CheatFramework : public EngineTest {
protected:
    CheatFramework() {
        RegisterProbes();
        CheatSystemUtility::Register(TestCheatsDefinition::Define());
        received.calls.clear();
        Launch();
    }

    // Builds a record straight from type and value texts without looking anything up, so a test
    // can name unknown GUIDs or pass missing, mistyped or unreadable arguments.
    static CheatMethodInvokeInfo Call(std::string_view classGuid, std::string_view methodGuid,
                                      std::vector<std::pair<std::string, std::string>> parameters) {
        CheatMethodInvokeInfo info;
        info.classGUID = classGuid;
        info.methodGUID = methodGuid;
        for (auto& [type, value] : parameters) info.parameters.push_back({type, value});
        return info;
    }

    // Counts over the whole log of the test, so a second failure in the same test raises the
    // number from 1 to 2.
    int Unparsable() const {
        return static_cast<int>(std::ranges::count_if(
            logLines, [](const std::string& line) { return line.ends_with("The value cannot be parsed."); }));
    }
};

TEST_F(CheatFramework, ListsOnlyCheatsWhoseArgumentsCanBeTyped) {
    std::vector<std::string> names;
    for (const CheatMethodInfo& info : CheatMethodInvoker::GetAllCheatMethods()) {
        names.push_back(info.ClassName() + "." + info.MethodName());
    }
    // Other classes may be registered as well, so the list is compared as a superset.
    EXPECT_THAT(names, testing::IsSupersetOf({"ProbeCheats.EveryKind", "ProbeCheats.Throws",
                                              "TestCheatsDefinition.DoSomethingA", "ShadowedCheats.Shadow"}));
    // A list parameter keeps TakesList out, and being abstract keeps out the base class, which
    // can't be found by its GUID either.
    EXPECT_THAT(names, testing::Not(testing::Contains("ProbeCheats.TakesList")));
    EXPECT_THAT(names, testing::Not(testing::Contains("ProbeCheatsBase.Unreachable")));
    EXPECT_EQ(CheatSystemUtility::GetClassByGuid("c1b2c3d4-0000-4000-8000-000000000000"), nullptr);
}

TEST_F(CheatFramework, DescriptionExportsInFieldOrder) {
    const CheatMethodInfo info(kProbeClass, kEveryKind, true);
    const Json json = ToJson(info);
    std::vector<std::string> members;
    for (const auto& [name, value] : json.Entries()) members.push_back(name);
    // ElementsAre checks the order too, so moving a field in the export fails here.
    EXPECT_THAT(members, ElementsAre("classGUID", "className", "classDescription", "methodGUID", "methodName",
                                     "methodDescription", "isInternal", "parameters"));
    EXPECT_EQ(json["classGUID"].AsString(), kProbeClass);
    EXPECT_TRUE(json["isInternal"].AsBool());
    // Index 4 counts from zero: text, flag, single, integer, number. It is the one parameter with
    // a default, and the others export null there.
    const Json& number = json["parameters"].Items()[4];
    EXPECT_EQ(number.Dump(),
              R"({"internalType":"System.Double","type":"Double","name":"number","hasDefaultValue":true,)"
              R"("defaultValue":"2.5"})");
    EXPECT_TRUE(json["parameters"].Items()[0]["defaultValue"].IsNull());

    const CheatMethodInfo sample(kSampleClass, "8416ba85-7998-49ed-a2a2-c4d50a981f28", false);
    EXPECT_THAT(sample.Parameters(), IsEmpty());
    // Asked for in lower case, the GUID comes back in upper case.
    EXPECT_EQ(sample.MethodGUID(), "8416BA85-7998-49ED-A2A2-C4D50A981F28");
}

TEST_F(CheatFramework, UnknownGuidsInDescriptionsNameWhatIsMissing) {
    // The message itself is checked, so the exception is caught by hand; FAIL() is reached only if
    // nothing was thrown.
    try {
        [[maybe_unused]] const CheatMethodInfo unknown("00000000-0000-0000-0000-000000000000", kEveryKind, false);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "There's no Cheat Class with the GUID 00000000-0000-0000-0000-000000000000");
    }
    try {
        [[maybe_unused]] const CheatMethodInfo unknown(kProbeClass, "nothing", false);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "There's no Cheat Method in the class ProbeCheats with the GUID nothing");
    }
}

TEST_F(CheatFramework, ACallRecordRoundTripsEveryKindOfArgument) {
    // Seven decimals of a second must survive as text, and so must the accented letter, the comma
    // and the quotes of the first argument.
    const DateTime date = *DateTime::Parse("2026-12-24 18:30:05.1234567");
    const CheatMethodInfo info(kProbeClass, kEveryKind, true);
    const CheatMethodInvokeInfo call =
        CheatMethodInvoker::GetInvokeInfo(info, {std::string("ñ, \"x\""), true, 0.5f, std::int32_t{-7}, 2.25, date});
    const Json json = ToJson(call);
    EXPECT_EQ(json["parameters"].Items()[2].Dump(), R"({"type":"System.Single","value":"0.5"})");
    EXPECT_EQ(json["parameters"].Items()[5]["value"].AsString(), "2026-12-24 18:30:05.1234567");

    // The call goes through Dump() and Parse() before it is invoked, so the written form is tested
    // and not just the object in memory.
    CheatMethodInvoker::Invoke(FromJson<CheatMethodInvokeInfo>(Json::Parse(json.Dump())));
    EXPECT_THAT(received.calls, ElementsAre("ñ, \"x\"|true|0.5|-7|2.25|2026-12-24 18:30:05.1234567"));
}

TEST_F(CheatFramework, TheSampleCallReadsAsDocumented) {
    // The type names in the record follow from the C++ types given here: std::int32_t{5} becomes
    // "System.Int32" with the value "5".
    const CheatMethodInvokeInfo call(std::string(kSampleClass), std::string(kWithParameters),
                                     {std::int32_t{5}, std::string("abc")});
    EXPECT_EQ(
        ToJson(call).Dump(),
        R"({"classGUID":"F95DD097-01B6-49FE-9173-C8303DAE263C","methodGUID":"224A15E3-1B11-46D4-A023-470ACC06A238",)"
        R"("parameters":[{"type":"System.Int32","value":"5"},{"type":"System.String","value":"abc"}]})");
    CheatMethodInvoker::Invoke(call);
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("AAA with parameters int: 5, string: abc")));
}

TEST_F(CheatFramework, BooleansReadInAnyCaseButNotAsNumbers) {
    // An empty optional marks a text that can't be read as a boolean; surrounding spaces are
    // ignored.
    const std::pair<std::string, std::optional<bool>> cases[] = {
        {"true", true}, {"TRUE", true}, {"  False ", false}, {"1", std::nullopt}, {"yes", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        const CheatValue value = CheatMethodInvokeInfo::ParameterInfo{"System.Boolean", text}.GetValue();
        if (expected) {
            EXPECT_EQ(std::get<bool>(value), *expected) << text;
        } else {
            EXPECT_TRUE(std::holds_alternative<std::monostate>(value)) << text;
        }
    }
    // The two are "1" and "yes".
    EXPECT_EQ(Unparsable(), 2);
}

TEST_F(CheatFramework, AnUnreadableArgumentArrivesAsNoValueAndTheCallIsStillMade) {
    // "12a" isn't cut down to 12: the whole text is refused, and the cheat sees 0.
    CheatMethodInvoker::Invoke(Call(kSampleClass, kWithParameters, {{"System.Int32", "12a"}, {"System.String", "x"}}));
    EXPECT_EQ(Unparsable(), 1);
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("AAA with parameters int: 0, string: x")));

    // A cheat that is not listed is still reached by its record; its list arrives empty.
    CheatMethodInvoker::Invoke(
        Call(kProbeClass, kTakesList, {{"System.Collections.Generic.List`1", "[1]"}, {"System.Int32", "4"}}));
    EXPECT_EQ(Unparsable(), 2);
    EXPECT_THAT(received.calls, ElementsAre("list of 0, 4"));
}

TEST_F(CheatFramework, GuidsMatchInAnyCaseAndTheFirstClassWins) {
    std::optional<CheatClassAttribute> tag;
    // The upper-case text is exactly how ShadowedCheats spells its GUID, yet ProbeCheats is found,
    // so the order of registration decides and not the closer spelling.
    const CheatClass* upper = CheatSystemUtility::GetClassByGuid(Strings::ToUpper(kProbeClass), tag);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->name, "ProbeCheats");
    // The tag keeps the spelling of the registration, not that of the search.
    EXPECT_EQ(tag->GUID(), kProbeClass);
    EXPECT_EQ(CheatSystemUtility::GetClassByGuid(Strings::ToLower(kSampleClass))->name, "TestCheatsDefinition");
    EXPECT_EQ(CheatSystemUtility::GetMethodInfoByGuid(*upper, Strings::ToUpper(kEveryKind))->name, "EveryKind");
}

TEST_F(CheatFramework, NamelessCallsDoNothingAndFailuresReachTheCaller) {
    // Invoke passes over an unknown class or method without a log line, whereas building a
    // CheatMethodInfo from the same GUIDs throws.
    CheatMethodInvoker::Invoke(Call("nothing", kEveryKind, {}));
    CheatMethodInvoker::Invoke(Call(kProbeClass, "nothing", {}));
    EXPECT_THAT(received.calls, IsEmpty());
    EXPECT_THAT(logLines, IsEmpty());

    EXPECT_THROW(CheatMethodInvoker::Invoke(Call(kProbeClass, "b1b2c3d4-0000-4000-8000-000000000003", {})),
                 std::runtime_error);
    // One argument for a cheat that takes two is refused, and so is a string record in the place
    // of an integer. Only a value of the right type with unreadable text is let through as no
    // value.
    EXPECT_THROW(CheatMethodInvoker::Invoke(Call(kSampleClass, kWithParameters, {{"System.Int32", "1"}})),
                 std::invalid_argument);
    EXPECT_THROW(CheatMethodInvoker::Invoke(
                     Call(kSampleClass, kWithParameters, {{"System.String", "1"}, {"System.String", "x"}})),
                 std::invalid_argument);
}

}  // namespace
