/*
 * Writes small JSON assets, then loads, extends, instantiates or checks them, and compares the
 * objects, the merged documents or the reported problems. Portion, Dish and Plate describe their
 * fields through a Schema, and the Content fixture registers the types that documents look up by
 * name. Assets are written before Launch or LoadScene. Mistakes are expected as text with file and
 * line, either from ContentCheck or as faults taken after loading.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Inheritance.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A gap and a value below zero show that names go by value and not by position.
enum class Taste { None = -1, Sweet, Salty = 99 };

struct Portion {
    static void Describe(Schema<Portion>& s) {
        s.Field("taste", &Portion::taste);
        s.Field("at", &Portion::at);
        s.Field("eaten", &Portion::eaten);
    }
    Taste taste = Taste::Sweet;
    Vec2 at;
    std::vector<bool> eaten;
};

struct Dish : Asset {
    static void Describe(Schema<Dish>& s) {
        s.Field("goesWith", &Dish::goesWith);
        s.Field("price", &Dish::price);
    }
    // Reads the partner's price, not its priceOfBoth, so in a cycle it does not matter which of
    // the two is called first, as long as both have their fields by then.
    void OnLoaded() override { priceOfBoth = price + (goesWith ? goesWith->price : 0); }
    Ref<Dish> goesWith;
    int price = 0;
    int priceOfBoth = 0;
};

// Adds no fields, but is a type of its own to ask for: a plain Dish is not given out as a Soup.
struct Soup : Dish {};

struct Plate : Component {
    static void Describe(Schema<Plate>& s) {
        s.Field("dish", &Plate::dish);
        s.Field("portion", &Plate::portion);
        s.Field("next", &Plate::next);
        // Ties the text to the name kind the fixture registers, so the content check can report a
        // label that is no known colour.
        s.Field("label", &Plate::label).Names("colour");
        s.Field("onServed", &Plate::onServed);
        s.Action("Fill", &Plate::Fill);
    }
    void Fill(int amount) { filled += amount; }
    Ref<Dish> dish;
    Portion portion;
    Ref<Plate> next;
    std::string label;
    WiredEvent<int> onServed;
    int filled = 0;
};

class Content : public EngineTest {
protected:
    Content() {
        registry.Add<Dish, Soup, Plate>();
        // Only "blue" is known, which makes "mauve" a mistake in the cases below.
        registry.AddNameKind("colour", {[](std::string_view name) { return name == "blue"; }});
    }
};

}  // namespace

TEST_F(Content, RecordsAreWrittenInFieldOrderAndReadForgivingly) {
    // An enum is written as its number, 99, yet its name is accepted on reading.
    EXPECT_EQ(ToJson(Portion{Taste::Salty, {1.5f, 2}, {true}}).Dump(),
              R"({"taste":99,"at":{"x":1.5,"y":2.0},"eaten":[true]})");
    // The unknown field is passed over, while a value of the wrong shape throws.
    EXPECT_EQ(FromJson<Portion>(Json::Parse(R"({"old": 1, "taste": "None"})")).taste, Taste::None);
    EXPECT_THROW(FromJson<Portion>(Json::Parse(R"({"eaten": 3})")), JsonError);
    EXPECT_EQ(EnumName(Taste::Salty), "Salty");
}

TEST_F(Content, AssetsAreSharedAcrossCyclesBundlesAndIncludes) {
    WriteAsset("tables/Menu/rice.json", R"({"type": "Dish", "price": 1, "goesWith": "Menu/Soups/miso"})");
    // The bundle's type holds for members that name none, and the include puts the entries of the
    // Extra folder into the same list, so clam is reached as Menu/Soups/clam and is a Soup.
    WriteAsset("tables/Menu/Soups.json", R"({"type": "Soup", "assets": [
        {"name": "miso", "price": 10, "goesWith": "Menu/rice"}, {"$include": "Extra"}]})");
    WriteAsset("tables/Extra/a.json", R"([{"name": "clam", "goesWith": {"type": "Soup", "price": 5}}])");
    Launch();

    const Ref<Dish> rice = Assets().Load<Dish>("Menu/rice");
    // rice and miso point at each other, and the way round leads back to the same object, not to a
    // second copy. miso's sum is 10 + 1, so rice's price was already there when miso added it.
    EXPECT_EQ(rice->goesWith->goesWith, rice);
    EXPECT_EQ(rice->goesWith->priceOfBoth, 11);
    EXPECT_FALSE(Assets().Load<Soup>("Menu/rice"));
    std::vector<std::string> names;
    for (const Ref<Dish>& dish : Assets().LoadAll<Dish>("Menu")) names.push_back(dish->AssetName());
    EXPECT_THAT(names, ElementsAre("miso", "clam", "rice"));
    // clam gives no price, so its sum is the 5 of the partner written inline.
    EXPECT_EQ(Assets().Load<Soup>("Menu/Soups/clam")->priceOfBoth, 5);
}

TEST_F(Content, ExtendedTemplatesKeepTheirOwnWiringWhenCopied) {
    // Standing alone, $amount passes on the number itself, while ${word} is filled into the text
    // around it. In the wiring, "@Side" finds a nested child by name and "@" means the object
    // itself.
    WriteAsset("templates/Tray.json", R"({"params": {"amount": 1, "word": "x"},
        "components": {"Plate": {"label": "a ${word}", "onServed": ["@Side.Fill", {"call": "@.Fill", "arg": "$amount"}]}},
        "children": [{"name": "Box", "children": [{"name": "Side", "components": {"Plate": {}}}]}, {"name": "Lid"}]})");
    // "Box/Side" reaches a grandchild by its path and merges into it; "remove" takes Lid out of
    // this copy alone.
    WriteAsset("templates/Pair.json", R"({"children": [{"extends": "Tray"},
        {"name": "Big", "extends": "Tray", "with": {"amount": 30, "word": "lot"}, "children": [
            {"name": "Box/Side", "components": {"Plate": {"portion": {"taste": "Salty"}}}},
            {"name": "Lid", "remove": true}]}]})");
    Launch();
    Instantiate(Assets().Require<GameObject>("Pair"));

    const Ref<Plate> big = At("Pair(Clone)/Big")->GetComponent<Plate>();
    const Ref<Plate> side = At("Pair(Clone)/Big/Box/Side")->GetComponent<Plate>();
    // Raise hands its 4 to Side, but Big's own action has a fixed argument and gets 30. Wiring
    // that still led to the template or to the other Tray would leave side at 0.
    big->onServed.Raise(4);
    EXPECT_EQ(big->label, "a lot");
    EXPECT_EQ(big->filled, 30);
    EXPECT_EQ(side->filled, 4);
    EXPECT_EQ(side->portion.taste, Taste::Salty);
    EXPECT_TRUE(At("Pair(Clone)/Tray/Lid") && !At("Pair(Clone)/Big/Lid"));
}

TEST_F(Content, AnObjectWrittenInsideAnExtendedDocumentMergesItsChildrenByName) {
    WriteAsset("templates/Tray.json", R"({"children": [{"name": "Box"}, {"name": "Lid"}]})");
    WriteAsset("templates/Stand.json",
               R"({"display": {"extends": "Tray", "children": [{"name": "Tag"}, {"name": "Bow"}, {"name": "Sash"}]}})");
    WriteAsset("templates/CornerStand.json", R"({"extends": "Stand", "display": {"children": [
        {"name": "Tag", "position": [1, 2]}, {"name": "Price"}, {"name": "Sash", "remove": true}, {"name": "Lid", "remove": true}]}})");
    Launch();

    // Lid comes from Tray, two documents up, so its removal has to outlast the merge with Stand,
    // which does not name it.
    const Json display = Expand(Assets(), ExpandDocument(Assets(), "CornerStand")["display"]);
    std::vector<std::string> names;
    for (const Json& child : display["children"].Items()) names.push_back(child["name"].AsString());
    EXPECT_THAT(names, ElementsAre("Box", "Tag", "Bow", "Price"));
    // A child that is overridden keeps its place, so Tag is still second, while the new Price goes
    // to the end.
    EXPECT_EQ(display["children"].Items()[1]["position"].Dump(), "[1,2]");
}

TEST_F(Content, EachMistakeGivesOneLineWithItsPlace) {
    // Each text is the body of one object with a single mistake. The last must stay at index 13:
    // its file is then m.json, since 'z' - 13 is 'm', and so it extends its own name.
    const std::pair<std::string, std::string> cases[] = {
        {R"("name" 1)", "expected ':'"},
        {R"("colour": 1)", "GameObject has no field \"colour\"; expected one of: name"},
        {R"("components": {"Bowl": {}})", "unknown type \"Bowl\""},
        {R"("components": {"Dish": {}})", "expected a registered kind of Component"},
        {R"("components": {"Plate": {"next": "@Nobody"}})", "dangling reference \"@Nobody\""},
        {R"("components": {"Plate": {"dish": "No/Such"}})", "dangling reference \"No/Such\""},
        {R"("components": {"Plate": {"dish": "@"}})", "expected a reference to Dish"},
        {R"("components": {"Plate": {"portion": {"taste": "Sour"}}})", R"(expected one of "None" "Sweet" "Salty")"},
        {R"("components": {"Plate": {"onServed": "@.Empty"}})", "unknown action \"Empty\""},
        {R"("components": {"Plate": {"label": "mauve"}})", "there is no colour \"mauve\""},
        {R"("components": {"Plate": {"next": "@A"}}, "children": [{"name": "A"}, {"name": "A"}])",
         "2 objects are called"},
        {R"("position": [1])", "expected [x, y], found [1]"},
        {R"("children": [3])", "expected the fields of GameObject"},
        {R"("extends": "m")", "cannot extend \"m\""},
    };
    const auto fileOf = [](std::size_t index) { return fmt::format("scenes/{}.json", static_cast<char>('z' - index)); };
    for (std::size_t i = 0; i < std::size(cases); ++i) WriteAsset(fileOf(i), "{\n" + cases[i].first + "}");

    const auto problems = ContentCheck::Run(Launch().GetAssets(), ContentCheck::Scope::ContentOnly).problems;
    // Together with a match for each file, equal counts rule out a second report of the same
    // mistake.
    EXPECT_EQ(problems.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(problems,
                    testing::Contains(AllOf(StartsWith("assets/" + fileOf(i) + ":2: "), HasSubstr(cases[i].second))));
    }
}

TEST_F(Content, ASceneThatCannotBeReadLeavesTheWorldAsItWas) {
    WriteAsset("scenes/Torn.json", "{\"children\": [");
    LoadScene(R"([{"name": "Table"}])");
    Scenes::Get().Load("Torn");
    // Table must outlast the frames in which a readable scene would have replaced it.
    Frames(2);
    EXPECT_THAT(TakeFaults(), ElementsAre(StartsWith("assets/scenes/Torn.json:1: ")));
    EXPECT_TRUE(At("Table"));
}
