/*
 * Checks how records become JSON text and are read back, including absent, unknown and ill-typed
 * members and maps that keep their order. A sample type names its members in a single Fields
 * template that serves both directions, so the order of the field calls is also the order in the
 * text.
 */
#include "frame/save/SaveMgr.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

// The gap before 4 lets the round trip tell the enumerator's value from its position, which would
// be 1.
enum class Mood { Calm, Cross = 4 };

struct Seat {
    int index = 7;

    void Fields(auto& field) { field("index", index); }
};

struct Crew {
    std::string name;
    Mood mood = Mood::Calm;
    float share = 0;
    std::int64_t since = 0;
    std::vector<bool> flags;
    Seat captain;
    std::vector<std::shared_ptr<Seat>> seats;

    void Fields(auto& field) {
        field("name", name)("mood", mood)("share", share)("since", since)("flags", flags);
        field("captain", captain)("seats", seats);
    }
};

TEST(Serialization, RecordsReadBackExactly) {
    // The number in "since" is 2^53 + 1, which a double cannot hold, so a detour through double
    // would change the text. The float must come back as 0.1 without extra digits, and the empty
    // seat as null.
    const std::string text = R"({"target":[{"name":"x","mood":4,"share":0.1,"since":9007199254740993,"flags":[true],)"
                             R"("captain":{"index":1},"seats":[{"index":2},null]}]})";
    EXPECT_EQ(ToJsonText(FromJsonText<Serialization<Crew>>(text)), text);
}

TEST(Serialization, MissingMembersKeepTheirDefaultsAndWrongKindsThrow) {
    // An empty captain keeps the index 7 from its initialiser, and the unknown "retired" is passed
    // over.
    EXPECT_EQ(FromJsonText<Crew>(R"({"captain":{},"retired":1})").captain.index, 7);
    EXPECT_THROW(FromJsonText<Crew>(R"({"captain":3})"), JsonError);
}

TEST(Serialization, MapsAreParallelListsInInsertionOrder) {
    using Wrapper = DictionaryToJsonTools<std::string, int>;
    const OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
    EXPECT_EQ(ToJsonText(Wrapper(map)), R"({"keys":["b","a"],"values":[1,2]})");
    // The third key has no value beside it and is dropped, leaving two entries.
    EXPECT_EQ(FromJsonText<Wrapper>(R"({"keys":["b","a","surplus"],"values":[1,2]})").ToDictionary(), map);
}

} // namespace
} // namespace kestrun
