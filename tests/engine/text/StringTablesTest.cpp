/*
 * Checks string tables from two sides: a content check run over small tables written for the test,
 * and the key index and per-language text lists used directly. The first test must write its
 * assets before it launches and then reads back the list of problems. The last test covers how a
 * material pack answers indexes and names that it does not hold.
 */
#include "engine/text/localization/StringTables.h"

#include "engine/assets/ContentCheck.h"
#include "engine/text/localization/FontMaterialPack.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using StringTablesTest = EngineTest;

TEST_F(StringTablesTest, TheContentCheckFindsGapsBetweenLanguagesAndUnknownKeys) {
    WriteAsset("tables/Localization.json",
               R"({"type": "StringTables", "languages": [{"languageCode": "en"}, {"languageCode": "es"}]})");
    // Each fault gives one expected problem: Lone exists only in en, Fine comes twice in en, Count
    // loses its {0} in es, and the sign asks for Typo.
    WriteAsset("strings/en/a.json", R"({"Fine": "Fine", "Lone": "Alone", "Count": "{0} left"})");
    WriteAsset("strings/en/b.json", R"({"Fine": "Again"})");
    WriteAsset("strings/es/a.json", R"({"Fine": "Bien", "Count": "Quedan"})");
    WriteAsset("templates/Sign.json", R"({"components": {"WorldText": {}, "LocalizedText": {"key": "Typo"}}})");
    Launch();
    EXPECT_THAT(ContentCheck::Run(Assets(), ContentCheck::Scope::ContentOnly).problems,
                ElementsAre(HasSubstr("\"Lone\" has no text in \"es\""), HasSubstr("\"Fine\" is also at"),
                            HasSubstr("the same parameters"), HasSubstr("no string \"Typo\"")));
}

TEST_F(StringTablesTest, TheIndexRefusesARepeatedKeyAndListsItsLanguages) {
    IndexObject index;
    EXPECT_TRUE(index.AddKey("A"));
    EXPECT_FALSE(index.AddKey("A"));
    EXPECT_THAT(index.Keys(), ElementsAre("A"));
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("Key A already exist")));

    index.AddLanguage("en");
    index.AddLanguage("es", "Spanish", "Español");
    EXPECT_THAT(index.LanguageCodes(), ElementsAre("en", "es"));
    EXPECT_THAT(index.LocalizedLanguageNames({1}), ElementsAre("Español"));

    LanguageObject spanish("Spanish");
    // Characters are gathered once each in order of first appearance, so the second text adds only
    // the space and y to a, ñ and o.
    spanish.addText("año");
    spanish.addText("ñoña y");
    EXPECT_EQ(spanish.GetAllCharacters(), "año y");
    EXPECT_EQ(spanish.GetText(2), std::nullopt);
}

TEST(FontMaterialPack, FallsBackToItsFirstMaterial) {
    FontMaterialPack pack;
    EXPECT_EQ(pack.GetMaterial(0), nullptr);
    pack.materials = {{"Plain"}, {"Ink outline"}, {"Cream outline"}};
    // An index past the end gives the first material, but a negative one gives null.
    EXPECT_EQ(pack.GetMaterial(5)->name, "Plain");
    EXPECT_EQ(pack.GetMaterial(-1), nullptr);
    // Part of a name is enough and the first match wins; no match gives 0.
    EXPECT_EQ(pack.GetMaterialIndex("outline"), 1);
    EXPECT_EQ(pack.GetMaterialIndex("glow"), 0);
}

}  // namespace
