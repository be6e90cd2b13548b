/*
 * Checks that Json keeps member order and number spelling through a round trip, and that values
 * and errors know their source line.
 */
#include "engine/base/Json.h"

#include <gmock/gmock.h>

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, CompactTextSurvivesARoundTripInOrder) {
    const std::string text = R"({"z":[1,-2.5,3.0,true,null],"a":"q\"\\\n\u0001ñ","big":638000000000000001,"e":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::Parse(Json::Parse(text).DumpPretty()), Json::Parse(text));
    // Widened to double, 0.1f would print as 0.100000001490116.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

TEST(Json, ValuesKnowTheirLine) {
    const Json json = Json::Parse("{ // a comment\n\"a\": 1\n,\n\"b\": {\n\"c\": \"x\"}}", "file.json");
    EXPECT_EQ(json["a"].place.ToString(), "file.json:2");
    EXPECT_EQ(json["b"].place.line, 4);
    EXPECT_EQ(json["b"]["c"].place.line, 5);
}

TEST(Json, BadTextNamesItsPlace) {
    // The fault lies on the second line each time: a missing colon, a closing bracket after a
    // comma, a repeated key, a second root value.
    for (const char* text : {"{\n\"a\" 1}", "[1,\n]", "{\"a\":1,\n\"a\":2}", "1\n2"}) {
        EXPECT_THAT([&] { Json::Parse(text, "bad.json"); }, ThrowsMessage<JsonError>(StartsWith("bad.json:2: ")));
    }
    EXPECT_TRUE(Json::ParseOrNull(std::string(100000, '[')).IsNull());
}
