/*
 * Checks the rule that decides whether a pile of ingredients makes a recipe, using short strings
 * for both sides. Stack turns a string into ingredients, and one table of cases runs through
 * RecipeValidation::Matches.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "kitchen/recipes/RecipeValidation.h"

namespace {

/// Words; "+" marks an extra, "~" a side and "*" one of a group.
std::vector<Ingredient> Stack(const std::string& text) {
    const std::map<char, IngredientType> marks{
        {'+', IngredientType::Extra}, {'~', IngredientType::Side}, {'*', IngredientType::Multi}};
    std::vector<Ingredient> stack;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const auto mark = marks.find(word.front());
        // "~egg" becomes an ingredient named egg of type Side; an unmarked word keeps the default
        // type.
        stack.push_back(mark == marks.end() ? Ingredient{.name = word}
                                            : Ingredient{.name = word.substr(1), .type = mark->second});
    }
    return stack;
}

// Extras are matched by name and number: two roe fit neither roe with wasabi nor a single roe. A
// group piece can stand for a plain base and a side for an extra, but an extra cannot stand for a
// base.
TEST(RecipeMatch, BasesGoInOrderAndExtrasInAny) {
    const struct {
        const char* stack;
        const char* recipe;
        bool matches;
    } cases[] = {
        {"nori rice salmon", "nori rice salmon", true},
        {"rice nori salmon", "nori rice salmon", false},
        {"nori rice", "nori rice salmon", false},
        {"", "salmon", false},
        {"+wasabi rice +roe tuna", "rice tuna +roe +wasabi", true},
        {"rice +roe +roe", "rice +roe +wasabi", false},
        {"rice +roe +roe", "rice +roe", false},
        {"*miso ~egg", "miso +egg", true},
        {"rice +tuna", "rice tuna", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecipeValidation::Matches(Stack(c.stack), Stack(c.recipe)), c.matches)
            << c.stack << " / " << c.recipe;
    }
}

}  // namespace
