/*
 * Checks the framework's small helpers, mostly as tables of input and expected output. Parsing,
 * naming, paths and the keys table are plain functions or values and need no engine. The few
 * helpers that touch scene objects or preferences run on the CoreTest fixture. Many cases pin down
 * unusual results that callers may rely on, so a changed expectation here means changed behaviour.
 */
#include "core/CoreTest.h"
#include "core/authoring/AssetCreationArgs.h"
#include "core/authoring/AssetPaths.h"
#include "core/authoring/FieldAttributes.h"
#include "core/authoring/Quorl_FrameworkEditorPaths.h"
#include "core/keys/VarCheckerData.h"
#include "core/pooling/GOPooler.h"
#include "core/utils/AdvancedPreferences.h"
#include "core/utils/AppDomainExtensions.h"
#include "core/utils/CsvReader.h"
#include "core/utils/DebugUtils.h"
#include "core/utils/ExtensionMethods.h"
#include "core/utils/IdGenerator.h"
#include "core/utils/MarrowVersion.h"
#include "core/utils/SceneObjectUtils.h"

namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(CsvReaderTest, SplitsRowsAndFields) {
    // A trailing comma adds an empty field, but a trailing line break adds no row. Quotes may open
    // in the middle of a field, and a doubled quote inside them stands for one. Blank lines are
    // skipped. Spaces at the start of a later row are dropped, while those at the start of the
    // text are kept. A quote left open runs to the end.
    const std::pair<std::string, std::vector<Texts>> cases[] = {
        {"", {}},
        {"a,", {{"a", ""}}},
        {" a , b", {{" a ", " b"}}},
        {R"("a,""b""",c"d,e"f)", {{"a,\"b\"", "cd,ef"}}},
        {"\"a\nb\"", {{"a\nb"}}},
        {"a,b\r\n\r\n  c,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\n", {{"a", "b"}}},
        {"a\n", {{"a"}}},
        {"\"open", {{"open"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CsvReader::Parse(text), rows) << text;
}

TEST(ExtensionMethodsTest, ChangesCase) {
    using namespace ExtensionMethods;
    // Letters outside ASCII change case as whole characters. Spacing is uneven on purpose of the
    // expectation: ToTitleLowerCase puts two spaces before the digit, and ToPascalCase turns a
    // double space into a single one.
    const std::tuple<std::string (*)(std::string_view), const char*, const char*> cases[] = {
        {SplitByCapital, "ABCd", "A B Cd"},
        {ToTitleCase, "level2Boss", "Level 2 Boss"},
        {ToTitleCase, "aBc", "ABc"},
        {ToTitleCase, "ñandúÁgil", "Ñandú Ágil"},
        {ToTitleLowerCase, "level2Boss", "level  2 boss"},
        {ToCamelCase, "HelloWorld", "helloWorld"},
        {ToPascalCase, "hello big  world", "HelloBig World"},
    };
    for (const auto& [convert, from, to] : cases) {
        EXPECT_EQ(convert(from), to);
        // Empty input has no first letter to change, so the converters must cope with it.
        EXPECT_EQ(convert(""), "");
    }
}

using SmallHelpers = CoreTest;

TEST_F(SmallHelpers, AGlobalResetUndoesTheParentsPlacement) {
    const Ref<GOPooler> parent = Spawn<GOPooler>();
    parent->Owner().SetPosition({3, 4});
    parent->Owner().SetLocalRotation(30);
    const Ref<GameObject> child = GameObject::Create("Child", &parent->Owner());
    // The child must end at the world's origin without rotation, which means that its local
    // placement has to cancel the parent's offset and 30 degrees.
    ExtensionMethods::GlobalReset(*child);
    // With an identity placement the point (1, 0) maps to itself; the small distance allows for
    // rounding.
    EXPECT_LT(glm::distance(child->WorldMatrix().Point({1, 0}), Vec2(1, 0)), 1e-5);
    // The pooler is already there, so it is returned and no second one is added.
    EXPECT_EQ(SceneObjectUtils::GetOrAddComponent<GOPooler>(parent->Owner()).Get(), parent.Get());
}

TEST_F(SmallHelpers, KeepTheirOddEdges) {
    Launch();
    Prefs().SetInt("Two", 2);
    // A stored 2 does not read as true. The default is used for an absent key, not for an
    // unexpected value.
    EXPECT_FALSE(AdvancedPreferences::GetBool("Two", true));
    EXPECT_TRUE(AdvancedPreferences::GetBool("Missing", true));
    EXPECT_EQ(DebugUtils::Colorize("hi", "red", true), "<color=red><b>hi</b></color>");
    // The sign stays with the digit, as with the remainder in C++: -17 % 10 is -7.
    EXPECT_EQ(IdGenerator::lastDigit(-17), -7);
    EXPECT_NE(IdGenerator::Generate(), IdGenerator::Generate());
    EXPECT_EQ(CustomHeaderAttribute("Sound", CustomHeaderAttribute::Style::Bold).spacing, 8);
    EXPECT_TRUE(AppDomainExtensions::GetAssemblyByName("Kelpnook")->FindType("GOPooler"));
    // Lookup by name is case-sensitive.
    EXPECT_FALSE(AppDomainExtensions::GetAssemblyByName("kelpnook"));
}

TEST(MarrowVersionTest, ParsesRunsOfDigitsAndComparesThemAsNumbers) {
    // Letters and punctuation merely separate the runs of digits: 2, 10 and 3, with 0 filling the
    // fourth place. A fifth run, as in the next case, is ignored.
    EXPECT_EQ(MarrowVersion("v2.10-rc3").ToString(), "2.10.3.0");
    EXPECT_EQ(MarrowVersion("1.2.3.4.5"), MarrowVersion(1, 2, 3, 4));
    EXPECT_EQ(MarrowVersion("none"), MarrowVersion(0, 0, 0, 0));
    // As text "1.10" would come before "1.2"; as numbers 10 is greater than 2.
    EXPECT_LT(MarrowVersion("1.2"), MarrowVersion("1.10"));
    // The last part goes from 9 to 10 without carrying into the one before it.
    EXPECT_EQ((++MarrowVersion("1.0.0.9")).Revision(), 10);
}

TEST(AuthoringTest, ANewAssetsNameIsMadeUnique) {
    // The new number is one above the highest in use, so gaps are not filled: with (4) and (1)
    // taken, the next is (5). "Rooms" and "Room ()" do not count as uses of "Room". Pattern
    // characters in a name are taken literally, so "R.om (" does not match "Room (". A blank name
    // becomes "Unnamed".
    const std::tuple<std::string, Texts, std::string> cases[] = {
        {"Room", {"Room", "Room (4)", "Room (1)"}, "Room (5)"},
        {"Room", {"Room"}, "Room (1)"},
        {"Room", {"Rooms", "Room ()"}, "Room"},
        {"R.om (", {"Room ( (2)"}, "R.om ("},
        {" ", {}, "Unnamed"},
    };
    for (const auto& [name, existing, unique] : cases) {
        AssetCreationArgs args(name, 0);
        args.ValidateName(existing);
        EXPECT_EQ(args.name, unique);
    }
}

TEST(AuthoringTest, FindsAndSpellsPaths) {
    EXPECT_EQ(AddressablesAssetPath("Audio", "Bell", ".asset").AssetFullPath,
              "Assets/Resources_moved/Audio/Bell.asset");
    // The numbers pick from the list by index, and the folder name leaves off the last part of the
    // path.
    EXPECT_EQ(ResourcesFolderPathFormat("{1}/{0}/Clips", Texts{"b", "a"}).FolderName, "a/b");

    const TemporaryFolder project;
    // Both folders end in the same path, but the one below old.copy must not be the one found.
    project.Write("Assets/old.copy/Quorl Framework/Scripts/file", "");
    project.Write("Assets/Tools/Quorl Framework/Scripts/file", "");
    EXPECT_EQ(Quorl_FrameworkEditorPaths::ScriptsDirectoryPath(project.Path()), "Assets/Tools/Quorl Framework/Scripts");
    // A folder that does not exist gives empty text.
    EXPECT_EQ(Quorl_FrameworkEditorPaths::EditorResourcesDirectoryPath(project.Path()), "");
}

TEST(KeysTableTest, MergingAddsWhatIsBuiltInAndKeepsTheGamesValues) {
    VarCheckerData table;
    // Cuts the table down to two collections, so that merging has whole collections to put back as
    // well as single variables.
    table.Namespace.erase(table.Namespace.begin() + 2);
    table.Class.erase(table.Class.begin() + 2);
    table.Class[0] = VarCheckerDataMember::FromTable({Texts{"RateURL_Android", "Own"}, Texts{"ours", "1"}});
    // The name is already present, so this must not replace its value "1".
    table.Class[0].AddVariable("Own", "2");
    EXPECT_FALSE(table.IsSystemCollection("Corbel"));

    EXPECT_THAT(VarCheckerData::UpdateJSON(table), testing::HasSubstr("CorbelURL"));
    EXPECT_EQ(table.Namespace, VarCheckerData::Collections());
    // Built-in names come first in their own order, and the game's own variable follows.
    EXPECT_THAT(table.Class[0].Variable, ElementsAre("RateURL_IOS", "RateURL_Android", "Own"));
    EXPECT_EQ(table.GetStativVar("", "RateURL_Android"), "ours");
    EXPECT_EQ(table.GetStativVar("", "Own"), "1");
    EXPECT_TRUE(table.IsSystemVar("Corbel", 1));
    EXPECT_FALSE(table.IsSystemVar(0, "Own"));
    EXPECT_EQ(table.DefaultValue(1, 0), "MarrowFramework");
}

TEST(KeysTableTest, GeneratesAClassForEachCollectionThatHasVariables) {
    VarCheckerData table;
    table.Namespace = {"", "Empty", "Shop"};
    // An empty namespace puts its struct at the top level, a named one wraps it and indents by one
    // more tab, and a collection without variables is left out. Quotes in a value are escaped.
    table.Class = {{{"A"}, {"say \"hi\""}}, {}, {{"B"}, {"2"}}};
    EXPECT_THAT(table.GenerateVarsFile(),
                ElementsAre(testing::StartsWith("//"), "struct KeysFile {",
                            "\tstatic constexpr const char* A = \"say \\\"hi\\\"\";", "};", "", "namespace Shop {",
                            "\tstruct KeysFile {", "\t\tstatic constexpr const char* B = \"2\";", "\t};", "}", ""));
}

}  // namespace
