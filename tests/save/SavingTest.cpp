/*
 * Exercises the store from single writes to whole saves: the delayed save, lenient and damaged
 * loads, backups, edits and the migration of the old format. Most tests compare the exact text in
 * the preferences, so the order of records and the form of each count. Variables change in memory
 * first, and the text follows after a delay or when a test asks for it. Texts that cannot be read
 * fully are expected to cost as little as possible and to leave their raw form behind.
 */
#include "save/SaveTest.h"

using namespace testing;

namespace {

using Saving = SaveTest;

TEST_F(Saving, TheTextListsRecordsInOrderOfFirstWrite) {
    SaveManager::Initialize();
    EXPECT_EQ(Stored(), "[]");
    Variable("String").SetValue("first");
    // 3 is the default, yet writing it makes a record. String is written twice and keeps its first
    // place.
    Variable("Int").SetValue(3);
    Variable("String").SetValue("caf\u00e9 \"1\\2\"\n");
    SaveManager::Serialize();
    EXPECT_EQ(Stored(), R"([{"value":"café \"1\\2\"\n","IdVariable":"11111111-aaaa-4bbb-8ccc-000000000002"},)"
                        R"({"value":"3","IdVariable":"11111111-aaaa-4bbb-8ccc-000000000001"}])");
}

TEST_F(Saving, ABurstOfWritesIsSavedOnceThreeRealSecondsAfterTheLast) {
    // Stops game time, so only a delay counted in real time can run out.
    Launch().Clock().scale = 0;
    Variable("Int").SetValue(1);
    Wait(1);
    Variable("Int").SetValue(2);
    // A jump of the calendar clock must not bring the save forward either.
    clock.Move(TimeSpan::FromDays(1));
    // 3.95 seconds after the first write but 2.95 after the second, so nothing is saved yet; the
    // next wait takes it past 3.
    Wait(2.95);
    EXPECT_EQ(Stored(), "[]");
    EXPECT_TRUE(Dirty());
    Wait(0.1);
    EXPECT_EQ(Stored(), '[' + Record(R"("2")", kIntId) + ']');

    // Changed behind the store's back: with no write waiting, neither time nor losing focus may
    // save over it.
    Prefs().SetString("CollectionN", "untouched");
    Wait(5);
    Launch().SetFocus(false);
    EXPECT_EQ(Stored(), "untouched");
}

TEST_F(Saving, LoadingIsLenientAndKeepsRecordsThatNoDefinitionHas) {
    const std::string undefined = Record(R"("x")", kUndefinedId);
    // Member names in another case, a GUID without dashes and an extra member are all accepted.
    // Saving brings the record back to the standard form and drops the extra.
    Load(fmt::format(R"([{}, {{"idvariable": "11111111AAAA4BBB8CCC000000000001", "more": {{}}, "VALUE": "8"}}, {}])",
                     undefined, Record("null", kTextId)));
    EXPECT_EQ(Variable("Int").Value(), "8");
    EXPECT_EQ(Variable("String").Value(), "hello");
    // A null value leaves the variable at its default, unsaved, but its record is still written
    // back.
    EXPECT_FALSE(Variable("String").Saved());
    SaveManager::Serialize();
    EXPECT_EQ(Stored(), fmt::format("[{},{},{}]", undefined, Record(R"("8")", kIntId), Record("null", kTextId)));

    // These count as an empty save and not as damage: nothing is logged and the stored text is not
    // touched.
    for (const char* nothing : {"", " ", "null"}) {
        Load(nothing);
        EXPECT_FALSE(Variable("Int").Saved());
        EXPECT_EQ(Stored(), nothing);
    }
    EXPECT_THAT(logLines, IsEmpty());
}

TEST_F(Saving, ATextCutOffAnywhereGivesEveryWholeRecord) {
    // The value holds escaped quotes, backslashes and braces, so a reader that only counted braces
    // would find the wrong end of the record.
    const std::string first = Record(R"("{\"a\":\"}\\\\\",\"b\":{}}")", kTextId);
    const std::string whole = fmt::format("[{},{}]", first, Record(R"("8")", kIntId));
    // Starts at 1, since an empty text is an empty save and not a damaged one.
    for (std::size_t length = 1; length < whole.size(); ++length) {
        const UserValues::Loaded loaded = UserValues::FromText(whole.substr(0, length));
        // With the opening bracket, the first record is whole from first.size() + 1 characters on.
        // The second is whole only when nothing but the closing bracket is missing.
        EXPECT_NE(loaded.damage, "");
        EXPECT_THAT(loaded.values.Records(), SizeIs((length > first.size()) + (length == whole.size() - 1))) << length;
    }
}

TEST_F(Saving, DamageCostsOnlyTheRecordsItTouchesAndEachRawTextIsKept) {
    int loads = 0;
    SaveManager::OnDeserializeSave->Add([&] { ++loads; });
    const std::string before = Record(R"("8")", kIntId);
    const std::string after = Record(R"("bye")", kTextId);
    // In turn: no GUID, a GUID that the record before already has, a lost quote, and a null in
    // place of a record. The last text comes twice and must reuse its side key instead of taking a
    // new one.
    const std::pair<std::string, std::string> cases[] = {
        {Record(R"("1")", "no-guid"), "CollectionN_Unreadable"},
        {Record(R"("9")", kIntId), "CollectionN_Unreadable_2"},
        {R"({"value":"lost quote,"IdVar)", "CollectionN_Unreadable_3"},
        {"null", "CollectionN_Unreadable_4"},
        {"null", "CollectionN_Unreadable_4"},
    };
    for (const auto& [damage, sideKey] : cases) {
        const std::string text = fmt::format("[{},{},{}]", before, damage, after);
        Load(text);
        // Both neighbours survive. For the repeated GUID this means that the earlier 8 stays and
        // the 9 is dropped.
        EXPECT_EQ(SaveManager::MakeBackup(), fmt::format("[{},{}]", before, after));
        EXPECT_EQ(Prefs().GetString(sideKey), text);
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr('"' + sideKey + '"')));
    }
    // A damaged load still tells its listeners, once each time.
    EXPECT_EQ(loads, 5);
}

TEST_F(Saving, ABackupHoldsUnsavedWritesAndOnlyASoundOneIsRestored) {
    Variable("Int").SetValue(8);
    const std::string backup = SaveManager::MakeBackup();
    Variable("Int").SetValue(9);
    Variable("Bool").SetValue(false);
    std::string events;
    SaveManager::OnSaveRestoreBackUp->Add([&] { events += "restored "; });
    SaveManager::OnDeserializeSave->Add([&] { events += "loaded "; });

    // Refused for being cut off; the next is sound JSON but not a list of records. Neither may
    // change a value or raise an event.
    EXPECT_FALSE(SaveManager::RestoreBackup(backup.substr(0, 30)));
    EXPECT_FALSE(SaveManager::RestoreBackup("{}"));
    // Making the backup also stored it, while the 9 written afterwards is still waiting.
    EXPECT_EQ(Stored(), backup);
    EXPECT_EQ(Variable("Int").Value(), "9");
    EXPECT_EQ(events, "");

    EXPECT_TRUE(SaveManager::RestoreBackup(backup));
    EXPECT_EQ(events, "loaded restored ");
    EXPECT_EQ(Variable("Int").Value(), "8");
    // Longer than the save delay: the writes that were waiting before the restore must not come
    // back over it.
    Wait(4);
    EXPECT_EQ(Stored(), backup);
}

TEST_F(Saving, ARestartAfterErasingGivesTheDefaults) {
    VariableBase& variable = Variable("Int");
    variable.SetValue(8);
    Prefs().DeleteAll();
    SaveManager::RestartCollection();
    // The reference taken before the restart still serves, now with the default, and the waiting 8
    // is dropped.
    EXPECT_EQ(variable.Value(), "3");
    EXPECT_EQ(Stored(), "[]");
    EXPECT_FALSE(Dirty());
    // Matches the collection as a whole: Currency:Testimony also begins with these letters but is
    // not listed.
    EXPECT_THAT(SaveManager::GetListVariables("Test"), SizeIs(7));
}

TEST_F(Saving, EditsCalculateInTheVariablesTypeOrAreRefused) {
    using enum VarOperations;
    // A null `after` means the edit is refused and the value stays. Int results lose their
    // fraction towards zero: 5 + 2.7 gives 7 and 5 - 7.5 gives -2. Floor takes 9 and 2 to 3, as a
    // square root would, and Modulus keeps the sign of the left side. Dividing by zero gives
    // Infinity for a Double but is refused for an Int, as are results that do not fit, such as 5
    // times 1E+10. Operation 9 succeeds without effect, while -2 is refused.
    const struct {
        const char *name, *before;
        VarOperations operation;
        const char *operand, *after;
    } cases[] = {
        {"Int", "5", Addition, "2.7", "7"},
        {"Int", "5", Subtraction, "7.5", "-2"},
        {"Int", "5", Negation, "", "-5"},
        {"Int", "5", Reset, "", "3"},
        {"Int", "5", Assign, " 6", " 6"},
        {"Int", "5", VarOperations(9), "", "5"},
        {"Float", "1", Division, "3", "0.3333333"},
        {"Double", "1.5", Multiplication, "3", "4.5"},
        {"Double", "9", Floor, "2", "3"},
        {"Double", "9", Exponentiation, "2", "81"},
        {"Double", "-7", Modulus, "3", "-1"},
        {"Double", "1", Division, "0", "Infinity"},
        {"Bool", "True", Negation, "", "False"},
        {"Int", "5", Assign, "abc", nullptr},
        {"Null", "{}", Assign, "{", nullptr},
        {"Int", "5", Addition, "abc", nullptr},
        {"Int", "5", Multiplication, "1E+10", nullptr},
        {"Int", "0", Division, "0", nullptr},
        {"Int", "-2147483648", Negation, "", nullptr},
        {"Int", "5", VarOperations(-2), "", nullptr},
        {"String", "5", Negation, "", nullptr},
        {"Bool", "True", Addition, "1", nullptr},
    };
    for (const auto& [name, before, operation, operand, after] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", before, EnumName(operation), operand));
        Variable(name).SetValueText(before);
        EXPECT_EQ(SaveManager::ApplyOperation(Variable(name), {"", operand, operation}), after != nullptr);
        EXPECT_EQ(Variable(name).Value(), after ? after : before);
    }
    EXPECT_EQ(logLines.front(), "Addition Int 5");
    EXPECT_EQ(logLines.back(), "Invalid operation for variable type");
}

TEST_F(Saving, AListOfEditsGoesOnPastABadOne) {
    // Wraps the edit under test between one that assigns 10 and one that adds 1. A result of 11
    // therefore shows that the list went on past the middle; stopping there would leave 10.
    const auto applyAround = [](std::string_view id, std::string_view operand) {
        return SaveManager::JSONAssimilation(fmt::format(
            R"({{"name": "gift", "Variables": [{{"idVariable": "{0}", "value": "10"}},
                {{"idVariable": "{1}", "value": "{2}", "operation": 4}},
                {{"idVariable": "{0}", "value": "1", "operation": 2}}]}})",
            kIntId, id, operand));
    };
    // An unknown but well-formed GUID does not make the list fail, unlike a malformed one or an
    // operand that is no number.
    EXPECT_TRUE(applyAround(kUndefinedId, "2"));
    EXPECT_EQ(Variable("Int").Value(), "11");
    EXPECT_FALSE(applyAround("no-guid", "2"));
    EXPECT_EQ(Variable("Int").Value(), "11");
    EXPECT_FALSE(applyAround(kIntId, "two"));
    EXPECT_EQ(Variable("Int").Value(), "11");
    EXPECT_FALSE(SaveManager::JSONAssimilation("<html>"));
}

TEST_F(Saving, AnOldSaveIsMigratedOnceAndCanBePutBack) {
    // Names match in any case, and keys pair with values by position, so Stars takes the fourth
    // value, 42. Lost and B are not in the table of old names.
    const std::string old = R"({"database": {"M_Keys": ["Lost", "Old"], "m_values": [
        {"Collection": {"m_keys": ["A"], "m_values": [{"defaultData": "1"}]}},
        {"collection": {"m_keys": ["B", "Gone", "Bad", "Stars"], "m_values": [{}, {}, {}, {"DefaultData": "42"}]}}]}})";
    Prefs().SetString("Collection", old);
    Load('[' + Record(R"("8")", kIntId) + ']');
    // The migrated 42 replaces the 8 of the newer save, and the old text moves to its own key so
    // that it is not migrated again.
    EXPECT_EQ(Stored(), '[' + Record(R"("42")", kIntId) + ']');
    EXPECT_EQ(Prefs().GetString("OldCollection"), old);
    EXPECT_FALSE(SaveManager::CheckCollection());
    EXPECT_THAT(
        TakeLog(),
        IsSupersetOf({"The Collection \"Lost:A\" don't exist in NewCollection File (Or not parse Guid assigned)",
                      "The Variable \"Old:B\" don't exist in NewCollection File (Or not parse Guid assigned)"}));

    Load("[]");
    EXPECT_THAT(logLines, IsEmpty());
    SaveManager::RestoreOldSave();
    // A second call finds nothing more to put back and must not harm what the first one restored;
    // the next load migrates it again.
    SaveManager::RestoreOldSave();
    Load("[]");
    EXPECT_EQ(Variable("Int").Value(), "42");
}

TEST_F(Saving, AnUnreadableOldSaveIsLeftAndTheLoadGoesOn) {
    // A text cut short, a null and a collection list without its values. Each stays under its own
    // key, not marked as migrated, and the current save loads as usual.
    for (const char* old : {"{\"DataBase\":", "null", R"({"DataBase": {"m_keys": ["Old"]}})"}) {
        Prefs().SetString("Collection", old);
        Load('[' + Record(R"("8")", kIntId) + ']');
        EXPECT_EQ(Variable("Int").Value(), "8");
        EXPECT_EQ(Prefs().GetString("Collection"), old);
        EXPECT_FALSE(Prefs().HasKey("OldCollection"));
        EXPECT_THAT(TakeLog(), Contains(HasSubstr("cannot be read")));
    }
}

}  // namespace
