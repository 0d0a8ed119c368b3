/*
 * Checks reading, writing and converting of JSON, including numbers and nesting that a simple
 * reader would get wrong.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(Json, WritesWhatItReadInTheSameOrder) {
    // The big number is 2^53 + 1, which a double cannot hold, so it must survive without passing
    // through one.
    const std::string text = R"({"z":[1,-2.5,true,null],"a":{"名":"\"\\\u000A"},"big":9007199254740993})";
    EXPECT_EQ(Json::Parse(text).Write(), text);
}

TEST(Json, EscapesBeyondAsciiOnRequest) {
    // The emoji lies beyond 16 bits and therefore becomes a surrogate pair of two escapes.
    EXPECT_EQ(Json("a充é😀").Write(Json::Escape::NonAscii), R"("a\u5145\u00E9\uD83D\uDE00")");
}

TEST(Json, NumbersAndTextsReadAlike) {
    // The huge number is 2^32 + 200: cut to 32 bits it would pass for 200 instead of throwing.
    const Json reply = Json::Parse(R"({"number":200,"text":"200","list":[],"huge":4294967496})");
    EXPECT_EQ(reply.At("number").Text(), "200");
    EXPECT_EQ(reply.At("text").Int(), 200);
    EXPECT_THROW(reply.At("list").Text(), JsonError);
    EXPECT_THROW(reply.At("huge").Int(), JsonError);
    EXPECT_THROW(reply.At("absent"), JsonError);
}

TEST(Json, RefusesBrokenAndBottomlessText) {
    // The brackets balance, so depth alone is the reason to refuse; unlimited recursion would
    // exhaust the stack.
    const std::string bottomless = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(), std::string(R"({"a":1)"), std::string("{} x"), bottomless})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
}

} // namespace
} // namespace kestrun
