/*
 * Defines save variables through asset files and through code, then looks at what the store and
 * the content check make of them. Each test writes its files and registrations first and launches
 * afterwards, directly or through a helper, because the definitions are read from what is there by
 * then. The check gives its findings as texts with file and line, while the store is asked through
 * the static SaveManager. The last two tests turn from the definitions to the save: what is kept
 * without any, and how a scene's patches correct values out of range.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentName.h"
#include "save/SaveTest.h"
#include "save/definitions/DerivedVariables.h"
#include "support/ShippedAssets.h"

using namespace testing;

namespace {

/// The shipped definitions asset over collections of the test's own.
class Definitions : public EngineTest {
protected:
    Definitions() {
        // The constructor prepares files but does not launch, so a test can still replace any of
        // them.
        RegisterSave(registry);
        WriteAsset("tables/SaveManager/CollectionsNew.json",
                   ReadShippedAsset("tables/SaveManager/CollectionsNew.json"));
        WriteAsset("tables/SaveManager/System.json", R"({"collection": "System", "variables": {"Level": 0}})");
        WriteCollections(R"({"collection": "Album", "variables": {"Pages": 2}})");
    }

    // Replaces the whole file, so a test that calls this no longer has Album:Pages unless its own
    // text defines it.
    void WriteCollections(std::string_view text) { WriteAsset("tables/SaveManager/Variables/Album.json", text); }
    // Launches the engine, so files and registrations must come before the call. The default scope
    // leaves out the names held by constants in code.
    std::vector<std::string> Problems(ContentCheck::Scope scope = ContentCheck::Scope::ContentOnly) {
        return ContentCheck::Run(Launch().GetAssets(), scope).problems;
    }
};

TEST_F(Definitions, DerivedVariablesFollowThoseWrittenByHand) {
    WriteAsset("tables/Stamps.json", R"(["crab", "gull"])");
    // The callback reads the Stamps table when the definitions are built, and the owner given here
    // goes to the variables it adds.
    DerivedVariables::Register(registry, "Stamps", VarOwner::InventoryManager, [](DerivedVariables& variables) {
        for (const Json& row : Assets().Document("Stamps").Items()) variables.Add("Album", row.AsString(), 1);
        variables.Add("Aardvark", "Since", DateTime(2020, 1, 2));
    });
    EXPECT_THAT(Problems(), IsEmpty());
    // Aardvark would come first by name but stands last: the order is that of definition, with
    // derived variables after written ones.
    EXPECT_THAT(SaveManager::GetPersistentVariableMatchWith("", true),
                ElementsAre("System:Level", "Album:Pages", "Album:crab", "Album:gull", "Aardvark:Since"));
    // The fallback passed in is the empty date, so 2020-01-02 can only be the default from the
    // definition.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Aardvark:Since", DateTime()), DateTime(2020, 1, 2));
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Album:gull")->Owner(), VarOwner::InventoryManager);
    // Players' saves hold these GUIDs.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Album:Pages")->StringIdVariable(),
              "66cd2aff-fac4-48ab-aae3-786084a1f8ec");
}

TEST_F(Definitions, TheCheckReportsMistakesWithTheirPlace) {
    WriteCollections(R"([{"collection": "Album", "variables": {
        "A": {"id": "11111111-aaaa-4bbb-8ccc-000000000001", "default": 1},
        "B": {"id": "11111111-AAAA-4BBB-8CCC-000000000001", "default": 2},
        "C": {"type": "DateTime", "default": ""},
        "D": {"type": "Int", "default": 1.5},
        "E": {"id": "1111", "default": 0},
        "F": {"description": "nothing"},
        "G:H": 0}},
        {"collection": "System", "variables": {"Level": 5}}])");
    EXPECT_THAT(
        Problems(),
        ElementsAre(HasSubstr("Album.json:3: Album:B has the GUID of Album:A"), HasSubstr(":4: the default of Album:C"),
                    HasSubstr(":5: the default of Album:D"), HasSubstr(":6: expected a GUID"),
                    HasSubstr(":7: Album:F needs a type"), HasSubstr(":8: expected a name without a colon"),
                    HasSubstr(":9: System:Level is defined twice")));
    // Of two definitions that clash the first wins: the GUID stays with A, and System:Level keeps
    // the 0 of System.json over the later 5.
    EXPECT_EQ(SaveManager::GetPersistentVariable("11111111-aaaa-4bbb-8ccc-000000000001", 0), 1);
    EXPECT_EQ(SaveManager::GetPersistentVariable("System:Level", -1), 0);
}

TEST_F(Definitions, TheCheckReportsVariablesThatCodeOrDataNamesInVain) {
    WriteAsset("templates/Patches.json",
               R"({"components": {"KNPatches": {"ratingR1": "Album:Pages", "ratingR2": "Album:Stars"}}})");
    WriteAsset("tables/SaveManager/Collections.json", R"({"type": "OldSave", "DataBase": {"m_values": [
        {"Collection": {"m_values": [{"idData": "99999999-aaaa-4bbb-8ccc-000000000009"}]}}]}})");
    // The constants of the whole test program are listed here too, and this fixture does not
    // define their variables. Setting the list aside leaves just the three names made below; it is
    // put back before the expectations.
    auto programNames = std::exchange(ContentName::All(), {});
    const PersistentVariable<int> sound{"Album:Pages"};
    // Pages has the default 2 and so is an Int, which makes a Bool constant of the same name a
    // mistake.
    const PersistentVariable<bool> wrongType{"Album:Pages"};
    // The collection and name exist, but the GUID does not, and the GUID decides.
    const PersistentVariable<int> missing{"88888888-aaaa-4bbb-8ccc-000000000008", "Album", "Pages"};
    const std::vector<std::string> problems = Problems(ContentCheck::Scope::ContentAndCode);
    ContentName::All() = std::move(programNames);

    EXPECT_THAT(problems, UnorderedElementsAre(
                              HasSubstr("Patches.json:1: there is no Int variable \"Album:Stars\""),
                              HasSubstr("Collections.json:2: there is no variable \"99999999-"),
                              ContainsRegex("DefinitionsTest.cpp:[0-9]+: there is no Bool variable \"Album:Pages\""),
                              HasSubstr("there is no Int variable \"88888888-")));
    // The check works from the definitions alone and must not start the store.
    EXPECT_FALSE(SaveManager::Initialized());
}

TEST_F(Definitions, WithoutThemTheSaveIsStillKept) {
    // No definition is left, so the record below belongs to no known variable. It must still come
    // through a serialize unchanged, at the cost of a single fault.
    WriteAsset("tables/SaveManager/CollectionsNew.json", "{}");
    Launch();
    const std::string text = R"([{"value":"8","IdVariable":"11111111-aaaa-4bbb-8ccc-000000000001"}])";
    Prefs().SetString("CollectionN", text);
    SaveManager::Serialize();
    EXPECT_EQ(Prefs().GetString("CollectionN"), text);
    EXPECT_THAT(TakeFaults(), SizeIs(1));
}

TEST_F(Definitions, PatchesClampLevelsAndRatingsAndSkipWhatTheyCannotRead) {
    WriteCollections(R"([{"collection": "IngredientsLevelR1", "variables": {"broken": 0, "rice": 7, "nori": 5}},
        {"collection": "RecipesLevelR1"}, {"collection": "RecipesLevelR2", "variables": {"ramen": 6}},
        {"collection": "Stars", "variables": {"R1": 5, "R2": 6}}])");
    LoadScene(R"([{"name": "Starter", "components": {"SaveManagerInitializator": {}}},
                  {"components": {"KNPatches": {"ratingR1": "Stars:R1", "ratingR2": "Stars:R2"}}}])");
    EXPECT_TRUE(SaveManager::Initialized());
    // Written after the store has started but before the first frame, in which the patches meet a
    // level that is no number.
    SaveManager::GetPersistentVariableBase("IngredientsLevelR1:broken")->SetValueText("x");
    Frames();

    EXPECT_FALSE(At("Starter"));
    // RecipesLevelR1 is defined but empty and passes quietly; IngredientsLevelR2 is not defined at
    // all, which is a fault.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken"), HasSubstr("IngredientsLevelR2")));
    for (const char* clamped : {"IngredientsLevelR1:rice", "RecipesLevelR2:ramen", "Stars:R2"}) {
        EXPECT_EQ(SaveManager::GetPersistentVariable(clamped, 0), 5) << clamped;
    }
    // Only written values have records: the broken one and the three clamped to 5. The values
    // already at 5, nori and R1, are left unwritten.
    EXPECT_THAT(SaveManager::SaveScritableFile().userValues.Records(), SizeIs(4));
}

}  // namespace
