/*
 * Reads and writes saved variables both through SaveManager and through handles, and checks the
 * text each write leaves behind. A variable is reached by its collection and name, by a
 * "collection:name" index or by its id. A read converts the stored text to the type asked for. The
 * log is checked along with the values, because some bad writes are only logged, some throw and
 * some are dropped in silence. The last tests cover searches, collections and global variables,
 * which stay out of the save.
 */
#include "save/SaveTest.h"
#include "save/definitions/Declarations.h"

using namespace testing;

namespace {

using VariableAccess = SaveTest;

// A described type is stored as JSON with its fields in the order Describe names them, so swapping
// the two Field calls would change the text expected below. The comparison is needed by the
// read-back checks.
struct Outfit {
    static void Describe(Schema<Outfit>& s) {
        s.Field("id", &Outfit::id);
        s.Field("owned", &Outfit::owned);
    }
    bool operator==(const Outfit&) const = default;

    int id = 0;
    std::vector<int> owned;
};

// These types are refused at compile time, so a careless call fails to build instead of failing at
// run time.
static_assert(!WritableValue<std::size_t> && !WritableValue<VarOwner> && !SavedValue<std::string_view>);

TEST_F(VariableAccess, EachTypeHasItsTextAndReadsBack) {
    // Reads back with a default-made value of the same type as the fallback. std::decay_t strips
    // the const reference from the parameter, so the read asks for the plain type.
    const auto expectText = [](std::string_view name, const auto& value, std::string_view text) {
        SaveManager::SetPersistentVariable("Test", name, value);
        EXPECT_EQ(Variable(name).Value(), text);
        EXPECT_TRUE(SaveManager::GetPersistentVariable("Test", name, std::decay_t<decltype(value)>()) == value) << text;
    };
    expectText("Int", -1200, "-1200");
    expectText("Float", 0.1f, "0.1");
    expectText("Float", 1e7f, "1E+07");
    expectText("Double", 1e-5, "1E-05");
    expectText("Bool", false, "False");
    expectText("String", std::string(" a:b "), " a:b ");
    // A tick is 100 nanoseconds, so 7 ticks show as the seventh decimal of the seconds.
    expectText("DateTime", DateTime(2025, 6, 1, 13) + TimeSpan::FromTicks(7), "2025-06-01 13:00:00.0000007");
    expectText("Null", Outfit{4, {1, 2}}, R"({"id":4,"owned":[1,2]})");
    EXPECT_THAT(logLines, IsEmpty());

    // A double is written with 15 significant digits, so one third does not read back as exactly
    // the value that was set.
    Variable("Double").SetValue(1.0 / 3);
    EXPECT_EQ(Variable("Double").Value(), "0.333333333333333");
    EXPECT_EQ(Variable("Int").GetValue(), UntypedValue(-1200));
    // The default is converted to the type asked for: the int 3 comes back as the double 3.0.
    EXPECT_EQ(Variable("Int").GetDefaultValue(TypeData::Double), UntypedValue(3.0));
}

TEST_F(VariableAccess, TheFallbackServesOnlyForAnUndefinedVariable) {
    bool def = false;
    // The flag tells that nothing has been written, not that the variable is missing: the result
    // is the variable's own default 3, not the fallback 7, and the flag is still true.
    EXPECT_EQ(SaveManager::GetPersistentVariable(*Guid::Parse(kIntId), def, 7), 3);
    EXPECT_TRUE(def);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Test:Null", Outfit{9}), Outfit());
    EXPECT_EQ(Variable("Null").GetValue<std::optional<Outfit>>(), std::nullopt);
    EXPECT_EQ(Variable("DateTime").GetValue<DateTime>(), DateTime::Min());

    // Writes the same 3 as the default, yet the flag turns false below, since it goes by whether a
    // value was written. The third part of the index is ignored.
    SaveManager::SetPersistentVariable("Test:Int:ignored", 3);
    EXPECT_EQ(SaveManager::GetPersistentVariable(kIntId, def, 7), 3);
    EXPECT_FALSE(def);

    // The last entry has the digits of the Int variable's id but no braces, and is not taken for
    // an id.
    for (const char* index : {"Test:Nothing", "Test:", ":Int", "", "11111111-AAAA-4BBB-8CCC-000000000001"}) {
        // The call before may have left the flag true, so it is cleared to show that each lookup
        // sets it.
        def = false;
        EXPECT_EQ(SaveManager::GetPersistentVariable(index, def, 7), 7) << index;
        EXPECT_TRUE(def);
        EXPECT_FALSE(SaveManager::ExistPersistentVariable(index));
    }
}

TEST_F(VariableAccess, UnreadableTextIsTheCallersError) {
    // The raw text is stored without a check, so the error comes only at the read. The int read
    // refuses the group separator, while the double read accepts it.
    Variable("Int").SetValueText("1,000");
    EXPECT_THROW(Variable("Int").GetValue<int>(), ConversionError);
    EXPECT_EQ(Variable("Int").GetValue<double>(), 1000);
    EXPECT_THROW(Variable("Int").GetValue<Outfit>(), ConversionError);
    Variable("Null").SetValueText(R"({"id":)");
    EXPECT_THROW(Variable("Null").GetValue<Outfit>(), ConversionError);
}

TEST_F(VariableAccess, AValueOfAnotherTypeIsStoredSoThatTheVariableCanReadIt) {
    // TakeLog empties the log, so each call must add exactly one mismatch line of its own.
    const auto expectText = [&](std::string_view name, const auto& value, std::string_view text) {
        SaveManager::SetPersistentVariable("Test", name, value);
        EXPECT_EQ(Variable(name).Value(), text);
        EXPECT_THAT(TakeLog(), ElementsAre(fmt::format("The type dont match in {}", name)));
    };
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    expectText("Int", 2.5, "2");
    expectText("Int", 3.5f, "4");
    expectText("Int", true, "1");
    expectText("Int", " 12", " 12");
    expectText("Bool", 0, "False");
    // The text comes from the double that was passed, so it keeps more digits than a float could
    // hold.
    expectText("Float", 0.123456789, "0.123456789");
    expectText("String", 5, "5");

    EXPECT_THROW(Variable("Int").SetValue("abc"), ConversionError);
    // 3e9 is above 2147483647, the largest 32-bit int, and throws like unreadable text. A date, in
    // contrast, is only logged.
    EXPECT_THROW(Variable("Int").SetValue(3e9), ConversionError);
    Variable("Int").SetValue(DateTime::Max());
    EXPECT_EQ(logLines.back(), "Invalid Cast in Int!!!");
    // The text is still that of the last accepted write above, so a failed write leaves the
    // variable as it was.
    EXPECT_EQ(Variable("Int").Value(), " 12");
}

TEST_F(VariableAccess, WritesThatFitNoVariableAreDropped) {
    // Writes by index or id are dropped without a log line; the forms further down, by collection
    // and name or through a handle, do log.
    SaveManager::SetPersistentVariable("Test:Int", Outfit());
    SaveManager::SetPersistentVariable("Test:Null", 1);
    SaveManager::SetPersistentVariable("Test:Nothing", 1);
    SaveManager::SetPersistentVariable(kUndefinedId, 1);
    EXPECT_THAT(logLines, IsEmpty());

    SaveManager::SetPersistentVariable("Test", "Nothing", 1);
    // The handle goes by its id even though "Test" and "Int" name an existing variable. It keeps
    // answering with its own default 8 after the dropped write.
    const PersistentVariable<int> undefined(std::string(kUndefinedId), "Test", "Int", 8);
    undefined.SetValue(1);
    EXPECT_EQ(undefined.Value(), 8);
    EXPECT_THAT(logLines, ElementsAre("ERROR: 00000000-0000-0000-0000-000000000000 Dont exist",
                                      fmt::format("ERROR: {} Dont exist", kUndefinedId)));
    EXPECT_FALSE(Dirty());
}

TEST_F(VariableAccess, HandlesShareTheirVariableAndEveryWriteIsAnnounced) {
    const PersistentVariable<int> byName(std::string("Test:Int"));
    const PersistentVariable<int> byId(std::string("{11111111-AAAA-4BBB-8CCC-000000000001}"));
    std::vector<int> heard;
    // The listener reads through the other handle, so the new value must be stored before the
    // event is raised. Writing an equal value still raises it, hence two fives.
    byId.Body()->ChangeVariableEvent.Add([&] { heard.push_back(byId.Value()); });
    byName.SetValue(5);
    byName.SetValue(5);
    EXPECT_THAT(heard, ElementsAre(5, 5));
    EXPECT_TRUE(byName.Equals(byId) && byName.Equals(5));
    EXPECT_EQ(byId.ToString(), "5");
    EXPECT_THROW(PersistentVariable<int>(std::string("Int")), ConversionError);
}

TEST_F(VariableAccess, SearchesGoByCollectionOrName) {
    // With true the text must begin a part, with false it may stand anywhere in it: "in" begins
    // Int but is only inside String. Case is ignored. Without a colon either part may match; with
    // one, the collection must match whole, so "tes:in" finds nothing.
    const auto search = &SaveManager::GetPersistentVariableMatchWith;
    EXPECT_THAT(search("tes", true, TypeData::String), ElementsAre("Test:String", "Test:Null", "Currency:Testimony"));
    EXPECT_THAT(search("CURRENCY:", true, {}), ElementsAre("Currency:coins", "Currency:Testimony"));
    EXPECT_THAT(search("test:IN", true, {}), ElementsAre("Test:Int"));
    EXPECT_THAT(search("test:IN", false, {}), ElementsAre("Test:Int", "Test:String"));
    EXPECT_THAT(search("tes:in", false, {}), IsEmpty());
    EXPECT_THAT(SaveManager::GetAllVariablesKeys(TypeData::Int),
                ElementsAre(Pair("Test:Int", kIntId), Key("Currency:coins")));
}

TEST_F(VariableAccess, CollectionsAndDeclarationsDescribeTheirVariables) {
    EXPECT_TRUE(Variable("Int").Collection()->IsEditable());
    EXPECT_FALSE(SaveManager::GetCollection("Currency")->IsEditable());
    EXPECT_FALSE(Collection("ToDelete").IsEditable());
    EXPECT_THAT(SaveManager::SaveScritableFile().VariablesIDFromOwner(VarOwner::InventoryManager), SizeIs(2));

    Collection own("Own", {&Variable("Int")});
    // Adding a variable that is already there changes nothing here, whereas AddVarsID below throws
    // for the same duplicate.
    own.AddVarID(Variable("Int"));
    EXPECT_THAT(own.GetListVariables(), ElementsAre(&Variable("Int")));
    EXPECT_EQ(own.GetVariable(Variable("Bool").IdVariable()), nullptr);
    EXPECT_THROW(own.AddVarsID({&Variable("Int")}), std::invalid_argument);

    // Converting to the disk form and back must lose nothing, or the result would differ from the
    // declaration it is compared with.
    const VariableDisk disk = static_cast<VariableDisk>(Variable("Int").GetVariableRev());
    EXPECT_TRUE(static_cast<VariableRev>(disk) == NewVariableInfo<int>("Test", "Int", 3, "", *Guid::Parse(kIntId)));
}

TEST_F(VariableAccess, GlobalVariablesKeepTheirTypeAndAreNotSaved) {
    EXPECT_EQ(SaveManager::GetGlobalVar("seen", 4), 4);
    // The read above returned its fallback without storing it, so the variable still does not
    // exist.
    EXPECT_EQ(SaveManager::GetStringGlobalVar("seen"), std::nullopt);
    SaveManager::SetGlobalVar("seen", 1);
    SaveManager::SetGlobalVar("seen", true);
    EXPECT_TRUE(SaveManager::GetGlobalVar("seen", false));
    EXPECT_EQ(SaveManager::GetStringGlobalVar("seen"), "True");
    // The second write replaced the int with a bool. Reading it as an int now throws instead of
    // giving the fallback.
    EXPECT_THROW(SaveManager::GetGlobalVar("seen", 4), ConversionError);
    EXPECT_EQ(SaveManager::MakeBackup(), "[]");
}

}  // namespace
