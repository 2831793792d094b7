// The shared record codec: one member list drives writing and reading, the instant text form, and
// the strict and lenient reading of bad values.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/RecordCodec.h"
#include "engine/Clock.h"
#include "mining/Biomes.h"

namespace {

struct Inner {
    int32_t count = 0;
    std::optional<std::string> label;
};

// Covers the kinds of value the codec handles, including a list that may be absent (levels) beside
// one that can only be empty (visited). The initial values matter: a member the document leaves
// out, or a bad value that is tolerated, keeps them.
struct Outer {
    bool flag = false;
    int64_t big = -1;
    float ratio = 0.5f;
    double amount = 0.0;
    Biomes biome = Biomes::Plain;
    engine::DateTime when{};
    std::optional<std::vector<int32_t>> levels;
    std::vector<Biomes> visited;
    Inner inner;
    std::vector<Inner> items;
};

// The order of these calls is the order of the written text, and a member not listed here would be
// neither written nor read.
template <class Fn>
void VisitMembers(Inner& r, Fn&& f) {
    f("count", r.count);
    f("label", r.label);
}

template <class Fn>
void VisitMembers(Outer& r, Fn&& f) {
    f("flag", r.flag);
    // The written document uses the first of these names, "big".
    f({"big", "Big", 3}, r.big);
    f("ratio", r.ratio);
    f("amount", r.amount);
    f("biome", r.biome);
    f("when", r.when);
    f("levels", r.levels);
    f("visited", r.visited);
    f("inner", r.inner);
    f("items", r.items);
}

using codec::Json;

TEST(RecordCodec, WritesInMemberOrderAndReadsBackUnchanged) {
    Outer o;
    o.flag = true;
    // Needs more than 32 bits, so it shows that the value is not narrowed on the way out or back.
    o.big = 1LL << 40;
    // Must be written as 0.1. Widened to double first, it would come out as 0.10000000149011612.
    o.ratio = 0.1f;
    o.amount = 12.5;
    o.biome = Biomes::Mars;
    o.when = engine::DateTime(2021, 3, 4, 5, 6, 7, 0, engine::DateTimeKind::Utc);
    o.visited = {Biomes::Desert, Biomes::TheEnd};
    o.inner = {7, "seven"};
    o.items = {{1, std::nullopt}, {2, "two"}};
    const std::string text = codec::Encode(o).dump();
    // Enumerations are written as their numbers, so Desert and TheEnd become 1 and 12, and an
    // absent optional is written as null, not left out.
    EXPECT_EQ(text,
              "{\"flag\":true,\"big\":1099511627776,\"ratio\":0.1,\"amount\":12.5,\"biome\":" +
                  std::to_string(engine::EnumToInt(Biomes::Mars)) +
                  ",\"when\":\"2021-03-04T05:06:07Z\",\"levels\":null,\"visited\":[1,12],"
                  "\"inner\":{\"count\":7,\"label\":\"seven\"},"
                  "\"items\":[{\"count\":1,\"label\":null},{\"count\":2,\"label\":\"two\"}]}");
    Outer back;
    // Filled beforehand, so that the null in the text has something to clear.
    back.levels = std::vector<int32_t>{9};
    codec::Decode(Json::parse(text), back, "Outer", {});
    // Encoding again compares all members at once, without the records needing an equality
    // operator.
    EXPECT_EQ(codec::Encode(back).dump(), text);
    EXPECT_FALSE(back.levels.has_value());  // null is absent, not the default
}

TEST(RecordCodec, InstantsTakeTheirKindAndFractionInTheText) {
    struct Case {
        engine::DateTime value;
        std::string text;
    };
    // The kind decides the ending: none for the default instant, Z for UTC. The fraction loses its
    // trailing zeros, so 250 milliseconds become .25, and it is left out when zero. One tick is
    // the seventh decimal place, the finest the format holds.
    const Case cases[] = {
        {engine::DateTime(), "0001-01-01T00:00:00"},
        {engine::DateTime(2019, 5, 5, 10, 0, 0, 0, engine::DateTimeKind::Utc), "2019-05-05T10:00:00Z"},
        {engine::DateTime(2019, 5, 5, 10, 0, 0, 250, engine::DateTimeKind::Utc), "2019-05-05T10:00:00.25Z"},
        {engine::DateTime(2019, 5, 5, 10, 0, 0, 0, engine::DateTimeKind::Utc).AddTicks(1), "2019-05-05T10:00:00.0000001Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(codec::FormatIsoDateTime(c.value), c.text);
        auto back = codec::ParseIsoDateTime(c.text);
        ASSERT_TRUE(back.has_value());
        // Ticks and kind are checked apart, because equal ticks alone would not show that the Z
        // was understood.
        EXPECT_EQ(back->Ticks(), c.value.Ticks());
        EXPECT_EQ(back->Kind(), c.value.Kind());
    }
    // A local instant carries the zone offset and reads back as the same instant.
    const engine::DateTime local = engine::DateTime(2020, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc).ToLocalTime();
    // The offset depends on the machine's time zone, so the text itself is not compared, only the
    // kind and the instant in universal time.
    auto back = codec::ParseIsoDateTime(codec::FormatIsoDateTime(local));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(back->ToUniversalTime().Ticks(), local.ToUniversalTime().Ticks());

    // In order: nothing, no time, no seconds, month 13, a point without digits, eight decimals
    // where seven are the limit, an offset hour of one digit, and text after the end.
    for (const char* bad : {"", "2019-05-05", "2019-05-05T10:00", "2019-13-05T10:00:00", "2019-05-05T10:00:00.Z",
                            "2019-05-05T10:00:00.12345678Z", "2019-05-05T10:00:00+1:00", "2019-05-05T10:00:00Zx"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(codec::ParseIsoDateTime(bad).has_value());
    }
}

TEST(RecordCodec, BadValuesFailStrictlyOrKeepTheDefaultWithANote) {
    struct Case {
        const char* name;
        const char* document;
        bool lenientReads;  // false: fails under both policies
    };
    // Only a number that names no enumeration member is forgiven under the lenient policy. A wrong
    // type, a value out of range or an unreadable instant fails either way; 3000000000, for one,
    // exceeds the 32-bit maximum of 2147483647.
    const Case cases[] = {
        {"unknown enumeration number", R"({"biome": 999})", true},
        {"unknown enumeration number in a list", R"({"visited": [1, 999, 2]})", true},
        {"text for a number", R"({"amount": "many"})", false},
        {"fraction for a whole number", R"({"big": 1.5})", false},
        {"list for a record", R"({"inner": []})", false},
        {"out of range", R"({"items": [{"count": 3000000000}]})", false},
        {"bad instant", R"({"when": "yesterday"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outer strict;
        // An empty policy is the strict one, so even an unknown enumeration number throws.
        EXPECT_THROW(codec::Decode(Json::parse(c.document), strict, "Outer", {}), codec::Error);
        Outer lenient;
        std::vector<std::string> notes;
        // The policy only points at the list, so notes has to outlive the decoding.
        const codec::ReadPolicy policy{.keepDefaultOnBadValue = true, .notes = &notes};
        if (c.lenientReads) {
            EXPECT_NO_THROW(codec::Decode(Json::parse(c.document), lenient, "Outer", policy));
            // Each tolerated document holds one bad value and gives one note; the members it
            // leaves out give none.
            EXPECT_EQ(notes.size(), 1u);
            // Holds for both tolerated cases: in one the bad biome is ignored, in the other biome
            // is not mentioned.
            EXPECT_EQ(lenient.biome, Biomes::Plain);
        } else {
            EXPECT_THROW(codec::Decode(Json::parse(c.document), lenient, "Outer", policy), codec::Error);
        }
    }
    // The item naming no member is left out; the others keep their places.
    Outer lenient;
    // No note list is given here, and the lenient reading works without it.
    codec::Decode(Json::parse(R"({"visited": [1, 999, 2]})"), lenient, "Outer", {.keepDefaultOnBadValue = true});
    EXPECT_EQ(lenient.visited, (std::vector<Biomes>{Biomes::Desert, Biomes::Snow}));
}

TEST(RecordCodec, ErrorsNameThePathOfTheBadValue) {
    Outer o;
    try {
        // The first item is good and the second is not, so the path must carry the zero-based
        // index 1 along with the member names.
        codec::Decode(Json::parse(R"({"items": [{"count": 1}, {"count": "x"}]})"), o, "Outer", {});
        FAIL() << "no error";
    } catch (const codec::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Outer.items[1].count: expected a whole number");
    }
}

} // namespace
