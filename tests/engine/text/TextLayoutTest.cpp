/*
 * Lays out short strings and checks what can be measured from outside: line counts, bounds, font
 * size, plain text, links and carets. Nearly every case goes through one helper that sets text,
 * style and box on a fresh layout. Expected widths are measured from other strings instead of
 * written as numbers, so they hold for whatever font is loaded. The last two tests go below the
 * layout, to the ordering of mixed directions and the choice of glyphs.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Bidi.h"
#include "engine/text/ShapedText.h"

#include <gmock/gmock.h>

namespace {

TextLayout Laid(std::string_view text, const TextStyle& style = {}, Vec2 box = {1000, 200}) {
    TextLayout layout;
    layout.Set(text, style, box);
    return layout;
}

float WidthOf(std::string_view text) {
    return Laid(text).PreferredSize().x;
}

TEST(TextLayout, BreaksAtSpacesAndLineEndsAndSplitsOnlyWordsThatCannotFit) {
    // The box is exactly as wide as two words, so trailing spaces must not count towards the width
    // or the third case would wrap.
    const Vec2 box(WidthOf("salmon roll"), 500);
    const std::pair<std::string_view, int> cases[]{
        {"", 1},           {"salmon roll", 1},     {"salmon roll   ", 1}, {"salmon roll salmon roll", 2},
        {"a\n\nb<br>", 4}, {"salmonrollsalmon", 2}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(Laid(text, {}, box).LineCount(), lines) << text;
    EXPECT_EQ(Laid("salmon roll salmon roll", {.wrap = false}, box).LineCount(), 1);
    // With no width at all each line still takes one character, so the layout cannot loop without
    // advancing.
    EXPECT_EQ(Laid("abc", {}, {0, 0}).LineCount(), 3);
}

TEST(TextLayout, AlignsWithinItsBox) {
    const Rect topLeft = Laid("Tea", {.alignment = TextAlignment::TopLeft}).Bounds();
    EXPECT_FLOAT_EQ(topLeft.min.x, 0);
    // The y axis points up, so text at the top touches the box height of 200.
    EXPECT_FLOAT_EQ(topLeft.Max().y, 200);
    EXPECT_FLOAT_EQ(Laid("Tea").Bounds().Center().x, 500);
    const TextLayout right = Laid("Green tea\nTea", {.alignment = TextAlignment::BottomRight});
    // The line end counts as a character: Green tea is 0 to 8, the break is 9, and 12 is the last
    // letter of the second line.
    EXPECT_NEAR(right.CharacterRect(12).Max().x, 1000, 0.01);
    EXPECT_NEAR(right.CharacterRect(12).min.y, 0, 0.01);
}

TEST(TextLayout, FitShrinksRatherThanSplitsAWordButNotBelowTheMinimum) {
    const TextStyle fit{.fontSize = 40, .fit = true};
    EXPECT_EQ(Laid("Restaurant", fit).FontSize(), 40);
    const TextLayout narrow = Laid("Restaurant", fit, {120, 500});
    EXPECT_EQ(narrow.LineCount(), 1);
    // The fitted width must lie between 110 and 120: shrunk enough to fit, but no further than
    // needed.
    EXPECT_NEAR(narrow.Bounds().size.x, 115, 5);
    EXPECT_EQ(Laid("Restaurant", fit, {5, 5}).FontSize(), fit.minFontSize);
}

TEST(TextLayout, ReadsKnownTagsAndLeavesTheRestAsText) {
    // An unknown tag or a bad colour stays as text, yet the closing colour tag is still taken out,
    // and so is the italic tag that never closes.
    EXPECT_EQ(Laid("<b>1</b> < 2 <odd> <color=nope><i>x</color> <").PlainText(), "1 < 2 <odd> <color=nope>x <");
    EXPECT_EQ(Laid("<b>1</b>", {.richText = false}).PlainText(), "<b>1</b>");
    EXPECT_NEAR(WidthOf("<size=200%>Tea</size>"), 2 * WidthOf("Tea"), 0.01);
    EXPECT_NEAR(WidthOf("<size=14>Tea"), WidthOf("Tea") / 2, 0.01);

    const RichText nested = RichText::Parse("<color=#00f>a<color=\"red\">b</color>c</color>d<sprite=45>", 28);
    // Styles are held per visible character, a to d being 0 to 3. Closing the inner colour brings
    // back the outer blue for c, and d has no colour of its own.
    EXPECT_EQ(nested.styles[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(nested.styles[2].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(nested.styles[3].color, std::nullopt);
    EXPECT_THAT(nested.sprites, testing::ElementsAre("45"));
}

TEST(TextLayout, FindsLinksAndCaretsUnderAPoint) {
    const TextLayout layout = Laid("Léelo: <link=\"https://a.example/?b=1\">our policy</link>.");
    ASSERT_EQ(layout.Links().size(), 1u);
    EXPECT_EQ(layout.Links()[0].id, "https://a.example/?b=1");
    EXPECT_EQ(layout.Links()[0].text, "our policy");
    // Characters are counted, not bytes: é is one, so the link runs from 7 to 16 and 17 is the
    // full stop.
    EXPECT_EQ(layout.LinkAt(layout.CharacterRect(7).Center()), 0);
    EXPECT_EQ(layout.LinkAt(layout.CharacterRect(17).Center()), std::nullopt);
    EXPECT_EQ(layout.CaretAt(layout.CharacterRect(3).min + 1.0f), 3);
    EXPECT_EQ(layout.CaretAt({5000, 0}), layout.CharacterCount());
}

TEST(TextLayout, OrdersMixedDirections) {
    // Each order lists character indexes from left to right on screen. The first strong letter
    // sets the direction of the whole line, and a number such as 1.5 keeps its own left-to-right
    // order inside Hebrew.
    const std::pair<std::u32string_view, std::vector<int>> cases[]{
        {U"ab אב.", {0, 1, 2, 4, 3, 5}},
        {U"אב ab!", {5, 3, 4, 2, 1, 0}},
        {U"א 1.5 ב", {6, 5, 2, 3, 4, 1, 0}},
    };
    for (const auto& [text, order] : cases) EXPECT_EQ(Bidi::VisualOrder(Bidi::Levels(text)), order);
    const TextLayout hebrew = Laid("שלום");
    EXPECT_GT(hebrew.CharacterRect(0).min.x, hebrew.CharacterRect(3).min.x);
}

TEST(TextLayout, OtherScriptsFallBackOnFontsThatHaveThemAndArabicLettersJoin) {
    const ShapedText shaped(RichText::Plain("ñЖไببب"), "");
    const auto glyphOf = [&](int index) { return shaped.GlyphsOf(shaped.CellAt(index)).back().index; };
    // Glyph 0 is what a font gives for a character it lacks, so none may appear.
    for (int index = 0; index < shaped.Count(); ++index) EXPECT_NE(glyphOf(index), 0u);
    EXPECT_EQ(shaped.CellAt(0).face, Fonts::Find("Quicksand-Bold"));
    // The same Arabic letter opens and closes the joined run, so it needs two different shapes.
    EXPECT_NE(glyphOf(3), glyphOf(5));
}

}  // namespace
