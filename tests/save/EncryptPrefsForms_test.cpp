// The save record's XML, JSON and byte forms: the format's details, round trips, and what damaged
// or foreign texts do to the reader (a clear error and no crash, never a half-read record).
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <random>

#include "powers/SonoPickaxeScript.h"
#include "save/SaveTestRecords.h"
#include "services/Analytics.h"
#include "state/GameDataPicks.h"
#include "support/FakeAnalytics.h"

namespace {

using tw::test::FilledRecord;
using tw::test::Same;

class EncryptPrefsFormsTest : public tw::test::EngineTest {
protected:
    // The returned node points into `doc`, so the caller owns the document and must keep it alive
    // as long as it uses the node.
    static pugi::xml_node Root(pugi::xml_document& doc, const std::string& xml) {
        EXPECT_TRUE(doc.load_string(xml.c_str()));
        return doc.document_element();
    }
    // A minimal document around the given elements.
    static std::string Document(const std::string& inner) {
        // The xsi namespace is declared here so that the inner elements can carry xsi:nil. Members
        // not named in `inner` are simply missing from the document, which is what the tests on
        // defaults rely on.
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Prefs xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" +
               inner + "</Prefs>";
    }
};

TEST_F(EncryptPrefsFormsTest, XmlElementsFollowTheFormat) {
    // Starts from a filled record and then sets the members whose written form is checked, so the
    // expected texts do not depend on the filler values.
    EncryptPrefs r = FilledRecord();
    r.activePickaxe = Pickaxe::Diamond;
    r.isBetaSave = true;
    r.IsChestPending = false;
    r.newsMessagesPopupsSeen = std::vector<std::string>{"first", ""};
    r.user_guid.reset();
    r.pickaxeLevels = std::vector<int32_t>{1, 2, 3};
    r.currentPicks = 0.1;
    r.totalPicks = 1e20;
    // The UTC kind is what puts the Z at the end of the written date.
    r.subStartDate = engine::DateTime(2019, 5, 5, 10, 0, 0, 0, engine::DateTimeKind::Utc);
    r.SonosTracksListenedTo = std::vector{SonoPickaxeScript::SonoAudioTracks::SoundtrackTwo};
    const std::string xml = r.ToXml().value();
    pugi::xml_document doc;
    const pugi::xml_node root = Root(doc, xml);

    EXPECT_STREQ(root.name(), "Prefs");
    EXPECT_STREQ(root.attribute("xmlns:xsi").value(), "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_STREQ(root.attribute("xmlns:xsd").value(), "http://www.w3.org/2001/XMLSchema");
    // One element per member, in member order, under its element name.
    std::vector<std::string> names;
    for (pugi::xml_node child : root.children()) names.push_back(child.name());
    // The first and last names stand for the member order. A member added before the first or
    // after the last one changes these expectations.
    EXPECT_EQ(names.front(), "isBetaSave");
    EXPECT_EQ(names.back(), "eggBundlesPending");
    for (const char* renamed : {"TotalPicks", "TotalBlocks", "CurrentPicks", "TruePicks", "Oick", "Tick", "Gick",
                                "Blick", "Plick", "Mick", "Kick", "Eick", "Iick", "Uick", "Vick", "NotAHash", "Yick",
                                "Wick", "rnt", "rntf", "Nick"}) {
        SCOPED_TRACE(renamed);
        EXPECT_TRUE(root.child(renamed));
    }
    for (const char* fieldName : {"totalPicks", "finalHash", "offerWallEligible", "user_guid"}) {
        SCOPED_TRACE(fieldName);
        EXPECT_FALSE(root.child(fieldName));  // renamed, or (user_guid) absent
    }
    EXPECT_FALSE(root.child("Slick"));  // an absent text has no element at all
    struct Case {
        const char* element;
        const char* text;
    };
    // Enum values are written by name, booleans in small letters, and a large double with a
    // capital E and a signed exponent: 1e20 becomes "1E+20".
    const Case cases[] = {{"isBetaSave", "true"},
                          {"IsChestPending", "false"},
                          {"activePickaxe", "Diamond"},
                          {"CurrentPicks", "0.1"},
                          {"TotalPicks", "1E+20"},
                          {"subStartDate", "2019-05-05T10:00:00Z"},
                          {"lastSaveTime", r.lastSaveTime->c_str()},
                          {"customID", r.customID->c_str()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_STREQ(root.child(c.element).child_value(), c.text);
    }
    // Lists: one item element per item, named after the item type.
    std::vector<std::string> levels;
    // Joins the name and value of each item, so one comparison covers the item name, the values,
    // their order and their number.
    for (pugi::xml_node item : root.child("pickaxeLevels").children()) levels.push_back(item.name() + std::string("=") + item.child_value());
    EXPECT_EQ(levels, (std::vector<std::string>{"int=1", "int=2", "int=3"}));
    // An enum nested in a class gives its bare name to the item element, without the name of the
    // class around it.
    EXPECT_STREQ(root.child("SonosTracksListenedTo").first_child().name(), "SonoAudioTracks");
    EXPECT_STREQ(root.child("SonosTracksListenedTo").first_child().child_value(), "SoundtrackTwo");
    EXPECT_STREQ(root.child("achievementsEarned").first_child().name(), "boolean");
    EXPECT_STREQ(root.child("missionGoals").first_child().name(), "MissionGoalSaveData");
    EXPECT_STREQ(root.child("missionGoals").first_child().first_child().name(), "enumID");
    // A single object has its members directly below its element, while a list has one item
    // element per entry in between.
    EXPECT_STREQ(root.child("teamSaveData").first_child().name(), "lastTeamSelected");
    EXPECT_STREQ(root.child("FavoritePickaxes").first_child().name(), "Pickaxe");
    // An empty text inside a list is an empty item, never a nil one.
    const pugi::xml_node second = root.child("newsMessagesPopupsSeen").first_child().next_sibling();
    EXPECT_STREQ(second.name(), "string");
    EXPECT_STREQ(second.child_value(), "");
    EXPECT_FALSE(second.attribute("xsi:nil"));
    // An empty list is an empty element.
    r.segments = std::vector<std::string>{};
    pugi::xml_document doc2;
    const pugi::xml_node root2 = Root(doc2, r.ToXml().value());
    EXPECT_TRUE(root2.child("segments"));
    // The element has to be there even when the list is empty. Reading takes a missing list as
    // "keep the default", which for pickaxeLevels is 112 zeros, and an empty element as a list
    // with no items.
    EXPECT_FALSE(root2.child("segments").first_child());
}

TEST_F(EncryptPrefsFormsTest, FormsReadBackTheSameRecord) {
    const EncryptPrefs r = FilledRecord();
    auto fromXml = EncryptPrefs::FromXml(r.ToXml().value());
    ASSERT_TRUE(fromXml.has_value());
    EXPECT_TRUE(Same(*fromXml, r));
    // The digest is built from the text of the values, so a number that lost a digit on the way
    // through XML or JSON would fail here.
    EXPECT_TRUE(EncryptPrefs::checkHash(*fromXml));
    auto fromJson = EncryptPrefs::FromJson(r.ToJson().value());
    ASSERT_TRUE(fromJson.has_value());
    EXPECT_TRUE(Same(*fromJson, r));
    EXPECT_TRUE(EncryptPrefs::checkHash(*fromJson));
    // The byte form read here is the XML text itself, so it must give the same record as FromXml.
    auto fromBytes = EncryptPrefs::CreateFromBytes(r.ToXml().value());
    ASSERT_TRUE(fromBytes.has_value());
    EXPECT_TRUE(Same(*fromBytes, r));
    // Writing what was read gives the same text.
    EXPECT_EQ(fromXml->ToXml(), r.ToXml());
    // Comparing the written texts also catches a change in member order or number format, which
    // comparing two records would not show.
    EXPECT_EQ(fromJson->ToJson(), r.ToJson());
}

TEST_F(EncryptPrefsFormsTest, JsonUsesFieldNamesNumbersForMembersAndNullForAbsent) {
    EncryptPrefs r = FilledRecord();
    r.activePickaxe = Pickaxe::Diamond;
    // Both members are made absent so that their null can be seen. In JSON an absent member keeps
    // its key, while in XML an absent text has no element.
    r.finalHash.reset();
    r.lastGemRewardArray.reset();
    const codec::Json json = codec::Json::parse(r.ToJson().value());
    // Keys keep the order of the members. A JSON type that sorts its keys would put a name with a
    // capital, such as FavoritePickaxes, before isBetaSave.
    EXPECT_EQ(json.begin().key(), "isBetaSave");
    EXPECT_TRUE(json.contains("totalPicks"));
    EXPECT_FALSE(json.contains("TotalPicks"));
    EXPECT_TRUE(json.at("finalHash").is_null());
    EXPECT_FALSE(json.contains("NotAHash"));
    EXPECT_TRUE(json.at("lastGemRewardArray").is_null());
    // JSON stores the number of an enum value and XML its name, so renumbering Pickaxe would
    // change what saved JSON records mean, and renaming a value would do the same to XML ones.
    EXPECT_EQ(json.at("activePickaxe"), engine::EnumToInt(Pickaxe::Diamond));
    EXPECT_TRUE(json.at("teamSaveData").is_object());
    EXPECT_TRUE(json.at("subStartDate").is_string());
    // Both forms read the member back to the same value.
    EXPECT_EQ(EncryptPrefs::FromJson(json.dump())->activePickaxe, Pickaxe::Diamond);
    EXPECT_EQ(EncryptPrefs::FromXml(r.ToXml().value())->activePickaxe, Pickaxe::Diamond);
}

TEST_F(EncryptPrefsFormsTest, MissingElementsKeepDefaultsAndListsReadExactly) {
    struct Case {
        const char* name;
        std::string inner;
        // A plain function pointer, so the checks must be lambdas that capture nothing.
        void (*check)(const EncryptPrefs&);
    };
    const Case cases[] = {
        {"no pickaxe levels: the empty record's 112 zeros", "",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.pickaxeLevels, std::vector<int32_t>(112, 0)); }},
        {"three levels read as three", "<pickaxeLevels><int>4</int><int>5</int><int>6</int></pickaxeLevels>",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.pickaxeLevels, (std::vector<int32_t>{4, 5, 6})); }},
        {"an empty list element is an empty list", "<pickaxeLevels />",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.pickaxeLevels, std::vector<int32_t>{}); }},
        {"a nil text item reads as an empty text",
         "<offersPurchased><string>a</string><string xsi:nil=\"true\" /><string>b</string></offersPurchased>",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.offersPurchased, (std::vector<std::string>{"a", "", "b"})); }},
        {"a nil text is absent", "<customID xsi:nil=\"true\" />", [](const EncryptPrefs& r) { EXPECT_FALSE(r.customID); }},
        {"an empty text element is an empty text", "<customID />",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.customID, std::string()); }},
        {"no text element keeps the default", "",
         [](const EncryptPrefs& r) {
             // The two texts start out differently: SaveVersion is absent in an empty record and
             // customID is an empty text. A missing element leaves each at its own start value,
             // whereas xsi:nil makes customID absent.
             EXPECT_FALSE(r.SaveVersion);
             EXPECT_EQ(r.customID, std::string());
         }},
        {"unknown elements are skipped", "<somethingNew>1</somethingNew><CurrentPicks>12.5</CurrentPicks>",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.currentPicks, 12.5); }},
        {"a repeated element: the last counts", "<prestigeLevel>1</prestigeLevel><prestigeLevel>2</prestigeLevel>",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.prestigeLevel, 2); }},
        {"defaults of the empty record", "",
         [](const EncryptPrefs& r) {
             // Many defaults are not zero, such as -1, -2 and 2, so the reader has to start from a
             // default-built record and overwrite what the document holds. Zeroed members would
             // fail here.
             EXPECT_EQ(r.lastPurchaseDateUnix, -1);
             EXPECT_EQ(r.lastBossSeasonEndTime, -1);
             EXPECT_EQ(r.chestTimers, std::vector<int32_t>(4, -2));
             EXPECT_EQ(r.gfxQualitySetting, 2);
             EXPECT_EQ(r.AbilitiesEquipped, std::vector<AbilityType>(5, AbilityType::Drill));
             EXPECT_EQ(r.tempQuestTrackingList, (std::vector<bool>{true, true, false}));
             EXPECT_EQ(r.snomonUnlocked, std::vector<bool>(13, false));
             // A list can be absent, empty or filled, and the three are kept apart: this one
             // starts absent and the next one empty.
             EXPECT_FALSE(r.activeBlockInventory);
             EXPECT_EQ(r.totalBlocksBrokenArray, std::vector<int32_t>{});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = EncryptPrefs::FromXml(Document(c.inner));
        ASSERT_TRUE(r.has_value());
        c.check(*r);
    }
}

// Covers values that can be parsed but not used. They are skipped with a note and the rest of the
// record is read, unlike the malformed values in the next test, which refuse the whole record.
TEST_F(EncryptPrefsFormsTest, BadValuesAreRefusedAndKeepTheirDefault) {
    struct Case {
        const char* name;
        std::string xml;
        std::string json;
        void (*check)(const EncryptPrefs&);
    };
    // A refused single value leaves the default, so an unknown pickaxe gives Wood. In a list the
    // bad item is dropped and its neighbours close up: Stone, Banana, Iron reads as Stone, Iron.
    // 1e300 is a valid double but lies far above the largest float, about 3.4e38.
    const Case cases[] = {
        // (JSON has no way to write an infinite number: 1e999 is no JSON text at all.)
        {"infinite picks", "<CurrentPicks>INF</CurrentPicks>", "",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.currentPicks, 0.0); }},
        {"picks that are no number", "<CurrentPicks>NaN</CurrentPicks>", "",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.currentPicks, 0.0); }},
        {"an unknown pickaxe", "<activePickaxe>Banana</activePickaxe>", R"({"activePickaxe": 500})",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.activePickaxe, Pickaxe::Wood); }},
        {"an unknown favourite is left out",
         "<FavoritePickaxes><Pickaxe>Stone</Pickaxe><Pickaxe>Banana</Pickaxe><Pickaxe>Iron</Pickaxe></FavoritePickaxes>",
         "{\"FavoritePickaxes\": [" + std::to_string(engine::EnumToInt(Pickaxe::Stone)) + ", 999, " +
             std::to_string(engine::EnumToInt(Pickaxe::Iron)) + "]}",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.FavoritePickaxes, (std::vector<Pickaxe>{Pickaxe::Stone, Pickaxe::Iron})); }},
        {"a float beyond its range", "<audioVolume>1e300</audioVolume>", R"({"audioVolume": 1e300})",
         [](const EncryptPrefs& r) { EXPECT_EQ(r.audioVolume, 1.0f); }},
        {"a number written as null (JSON's form of one that is not finite)", "<CurrentPicks>NaN</CurrentPicks>",
         R"({"currentPicks": null})", [](const EncryptPrefs& r) { EXPECT_EQ(r.currentPicks, 0.0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        auto fromXml = EncryptPrefs::FromXml(Document(c.xml), nullptr, &notes);
        ASSERT_TRUE(fromXml.has_value());
        c.check(*fromXml);
        // One refused value makes exactly one note, so nothing is dropped silently and nothing is
        // reported twice.
        EXPECT_EQ(notes.size(), 1u);
        // An empty JSON text marks a case with no JSON counterpart, which is skipped here.
        if (!c.json.empty()) {
            // Without this the note from the XML read would be counted again.
            notes.clear();
            auto fromJson = EncryptPrefs::FromJson(c.json, nullptr, &notes);
            ASSERT_TRUE(fromJson.has_value());
            c.check(*fromJson);
            EXPECT_EQ(notes.size(), 1u);
        }
    }
    // Numbers that are not finite are never written.
    EncryptPrefs r = FilledRecord();
    // The writer refuses the whole record over one such number, and the error names the member so
    // that it can be found.
    r.pickSyncPicks = std::numeric_limits<double>::infinity();
    std::string error;
    EXPECT_FALSE(r.ToXml(&error).has_value());
    EXPECT_NE(error.find("pickSyncPicks"), std::string::npos);
    EXPECT_FALSE(r.ToJson().has_value());
    // A text that is not UTF-8 has no JSON form: the writer says so instead of throwing.
    r = FilledRecord();
    // The bytes 0xFF and 0xFE never occur in UTF-8. The record was filled afresh just before,
    // because the infinite number left in it would make ToJson fail for another reason.
    r.customID = "\xff\xfe";
    // The message left by the XML attempt would otherwise satisfy the last check on its own.
    error.clear();
    EXPECT_FALSE(r.ToJson(&error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST_F(EncryptPrefsFormsTest, DamagedTextsGiveAClearErrorAndNoRecord) {
    const std::string good = FilledRecord().ToXml().value();
    struct Case {
        std::string name;
        std::string text;
        // A part of the expected message. For bad values it holds the member, and for list items
        // also the index counted from 0, so the error leads to the exact spot.
        std::string errorHas;
    };
    // 2147483648 is one above the largest 32-bit integer. It stands in the second item, so the
    // error must say chestMemory[1].
    std::vector<Case> cases = {
        {"empty", "", "not an XML document"},
        {"another root", "<Other><a>1</a></Other>", "no save record"},
        {"a number that is text", Document("<prestigeLevel>many</prestigeLevel>"), "EncryptPrefs.prestigeLevel"},
        {"a boolean that is text", Document("<isBetaSave>yes</isBetaSave>"), "EncryptPrefs.isBetaSave"},
        {"a whole number out of range", Document("<prestigeLevel>99999999999</prestigeLevel>"), "prestigeLevel"},
        {"a pity counter out of range", Document("<chestMemory><int>0</int><int>2147483648</int></chestMemory>"), "chestMemory[1]"},
        {"a bad date", Document("<newsRead>yesterday</newsRead>"), "EncryptPrefs.newsRead"},
        {"a bad item", Document("<pickaxeLevels><int>1</int><int>x</int></pickaxeLevels>"), "pickaxeLevels[1]"},
    };
    // Even the smallest cut, 20 characters from the end, takes away the closing Prefs tag, which
    // has 8. The root is then never closed and the text is refused as XML before any member is
    // read.
    for (size_t cut : {good.size() / 3, good.size() / 2, good.size() - 20})
        cases.push_back({"cut at " + std::to_string(cut), good.substr(0, cut), "not an XML document"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(EncryptPrefs::FromXml(c.text, &error).has_value());
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
    }
    // In turn: no text, a list or null where an object is needed, a text for a number, an object
    // for a list, and a brace that is never closed.
    for (const char* json : {"", "[]", "null", "{\"prestigeLevel\": \"x\"}", "{\"pickaxeLevels\": {}}", "{"}) {
        SCOPED_TRACE(json);
        std::string error;
        EXPECT_FALSE(EncryptPrefs::FromJson(json, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(EncryptPrefsFormsTest, GarbledAndOversizedTextsNeverCrashTheReader) {
    const std::string good = FilledRecord().ToXml().value();
    // A fixed seed makes the edits repeat from run to run of the same build, so a failing round
    // can be reproduced.
    std::mt19937 random(16);
    for (int round = 0; round < 300; ++round) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(random() % 20);
        for (int e = 0; e < edits; ++e) {
            // Needs a text that is not empty, since the remainder by zero is undefined. The refill
            // at the end of the loop keeps this true after an erase that took everything.
            const size_t at = random() % text.size();
            // One edit in three ways: overwrite a byte with any value from 0 to 255, erase up to
            // 40 characters (erase stops at the end of the text), or insert 1 to 8 copies of one
            // ASCII character.
            switch (random() % 3) {
            case 0: text[at] = static_cast<char>(random() % 256); break;
            case 1: text.erase(at, 1 + random() % 40); break;
            default: text.insert(at, std::string(1 + random() % 8, static_cast<char>(random() % 128))); break;
            }
            if (text.empty()) text = "x";
        }
        std::string error;
        auto r = EncryptPrefs::FromXml(text, &error);
        // Either a record (whose digest the loader then checks) or a clear reason.
        EXPECT_TRUE(r.has_value() || !error.empty());
        // The result is left unchecked on purpose: records read from garbled text can hold odd
        // values or lists, and the digest code must get through them without a crash.
        if (r) EncryptPrefs::checkHash(*r);
    }
    // An oversized file: a list of a million items reads as such, without harm.
    std::string big = "<offersPurchased>";
    for (int i = 0; i < 1000000; ++i) big += "<string>o</string>";
    big += "</offersPurchased>";
    auto r = EncryptPrefs::FromXml(Document(big));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->offersPurchased->size(), 1000000u);
    // The document names no version, so this record cannot pass however well its list was read.
    EXPECT_FALSE(EncryptPrefs::checkHash(*r));
}

TEST_F(EncryptPrefsFormsTest, TheCloudAndSavedGameFormsOfASnapshot) {
    // Put in place before the failing reads below, so that their reports land in `events`.
    auto& analytics = tw::test::FakeAnalytics::Install();
    // Set in the live game state, so finding 321 in the record read back shows that the snapshot
    // was taken from there.
    GameData::currentPicks = 321;
    auto json = EncryptPrefs::PrepareSaveDataForPF();
    ASSERT_TRUE(json.has_value());
    auto fromJson = EncryptPrefs::CreateFromJson(*json);
    ASSERT_TRUE(fromJson.has_value());
    EXPECT_EQ(fromJson->currentPicks, 321);
    // The snapshot is signed as it is made, and the digest still fits after going through JSON.
    EXPECT_TRUE(EncryptPrefs::checkHash(*fromJson));
    auto bytes = EncryptPrefs::GetSaveFileInBytes();
    ASSERT_TRUE(bytes.has_value());
    auto fromBytes = EncryptPrefs::CreateFromBytes(*bytes);
    ASSERT_TRUE(fromBytes.has_value());
    EXPECT_TRUE(EncryptPrefs::checkHash(*fromBytes));
    // A text that holds no record gives nothing and reports why.
    EXPECT_FALSE(EncryptPrefs::CreateFromJson("{").has_value());
    EXPECT_FALSE(EncryptPrefs::CreateFromBytes("<Other/>").has_value());
    Frames(1);
    // Two reads failed but one event is expected. Its content names the JSON reader, so the failed
    // byte read adds no event of its own.
    ASSERT_EQ(analytics.events.size(), 1u);
    const auto& e = analytics.events.front();
    EXPECT_EQ(e.name, "Error");
    // at() throws when the parameter is missing and std::get when it holds another type, so either
    // mistake fails the test.
    EXPECT_EQ(std::get<std::string>(e.parameters.at("content")), "Json Deserialize-EncryptPrefs");
    EXPECT_EQ(std::get<std::string>(e.parameters.at("type")), "Exception");
}

} // namespace
