// The built-in tuning values, the written document with its digest, and which cached or server
// copies are applied.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "backend/PFAuthController.h"
#include "core/PlatformController.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "mining/BiomeController.h"
#include "platform/Service.h"
#include "platform/ServiceBackend.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataSession.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeBackend.h"

namespace {

using Json = nlohmann::ordered_json;

// Shared fixture for tests that follow one pattern: put a document in the cache file or behind the
// fake server, start a check, call Settle(), then look at the static GameBalance::gameBalance, the
// captured log and the cache file. Balance checks finish on worker threads and later frames, so
// results read before Settle() may still be the old ones.
class GameBalanceTest : public tw::test::EngineTest {
protected:
    // The base set-up has to come first: dataDir is inherited from it and is used two lines
    // further down.
    void SetUp() override {
        EngineTest::SetUp();
        BiomeController::Init();
        // Points the game's storage at the directory CachePath() uses, so the gb.json written by a
        // test is the one CheckLocalBalance reads, and the one an accepted server copy lands in.
        GameData::StoragePath = dataDir;
        backend = &tw::test::FakeBackend::Install();
        analytics = &tw::test::FakeAnalytics::Install();
        // A fixed id keeps the logins in these tests independent of the machine they run on.
        PlatformController::secureDeviceId = [] { return std::string("device-1"); };
    }
    void TearDown() override {
        EngineTest::TearDown();
    }

    std::string CachePath() const { return (std::filesystem::path(dataDir) / "gb.json").string(); }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a check can open it. Binary mode matters because tests compare the cache byte
    // for byte with the text written.
    void WriteCache(const std::string& text) const { std::ofstream(CachePath(), std::ios::binary) << text; }
    // A missing file gives an empty string rather than a failure, so tests that care about the
    // file's existence ask the filesystem instead.
    std::string ReadCache() const {
        std::ifstream in(CachePath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Lets the worker finish and its result reach the main thread.
    void Settle() {
        for (int i = 0; i < 3; ++i) {  // a server answer, then its parsing worker, then applying
            // Joining comes before the frame so that whatever a worker has queued is there when
            // the frame runs. A worker started during that frame is joined in the next round,
            // which is why one round is not enough for the server path.
            engine::WorkerThreads::JoinAll();
            Frames(1);
        }
    }
    // The server answers "RetrieveGameBalance" with the answer given; counts the calls.
    void ServeBalance(platform::Backend::FunctionResult answer) {
        // The answer is captured by value because the handler runs long after ServeBalance has
        // returned. In the answer the first member is the script's error and the second its
        // result. Serving again replaces the handler but leaves the earlier entries in requests,
        // so counts run over the whole test.
        backend->functions["RetrieveGameBalance"] = [this, answer](const std::string& args) {
            requests.push_back(Json::parse(args));
            return answer;
        };
    }
    std::vector<Json> requests;
    // Not owned here: both point at the instances that Install() returns in SetUp.
    tw::test::FakeBackend* backend = nullptr;
    tw::test::FakeAnalytics* analytics = nullptr;

    // A signed default record, optionally edited as JSON first.
    static std::string SignedDocument(int32_t chestCounter = 777) {
        // The order is fixed: edit, then sign, then write. The digest covers the counter, so
        // changing it after SetHashAndVersion would give a copy that IsValid refuses.
        GameBalance record;
        record.chestDiscoveryBlockCounter = chestCounter;
        record.SetHashAndVersion();
        return GameBalance::SerializeGameBalanceToString(record);
    }
};

// Reads the record in force before any document has been applied, so these are the values a player
// gets with no cache and no server.
TEST_F(GameBalanceTest, DefaultsMatchTheBuiltInTables) {
    const GameBalance& g = *GameBalance::gameBalance;
    EXPECT_EQ(g.GameBalanceVersionString, "37");
    EXPECT_EQ(g.GameBalanceMinorVersionNumber, 0);
    EXPECT_EQ(g.gameBalanceHash, "");

    // An ASSERT, unlike an EXPECT, ends the test here, so a table of the wrong size is caught
    // before the find() results below are dereferenced without a check for end().
    ASSERT_EQ(g.PickaxeDef.size(), 112u);
    const auto& wood = g.PickaxeDef.find(Pickaxe::Wood)->second;
    EXPECT_EQ(wood.baseDamage, 10.0);
    // The f suffix is needed for an exact comparison: 0.01 rounded to float and 0.01 as a double
    // are different numbers.
    EXPECT_EQ(wood.critChance, 0.01f);
    EXPECT_EQ(wood.blockCost, 25);
    const auto& molten = g.PickaxeDef.find(Pickaxe::Molten)->second;
    EXPECT_EQ(molten.blockCost, 1000);
    EXPECT_EQ(molten.baseDamage, 0.0);
    EXPECT_EQ(g.PickaxeDef.find(Pickaxe::Enderium)->second.critChance, 0.15f);
    const auto& yogg = g.PickaxeDef.find(Pickaxe::Yogg)->second;
    EXPECT_EQ(yogg.blockCost, 20);
    EXPECT_EQ(yogg.dropTier, 2);
    EXPECT_EQ(yogg.baseDamage, 0.0);
    EXPECT_EQ(g.PickaxeDef.find(Pickaxe::Scarecrow)->second.dropTier, 1);
    // Insertion order: the damage group first, the price-only group after Enderium.
    EXPECT_EQ(g.PickaxeDef.begin()->first, Pickaxe::Wood);
    // Offset 37 means that 37 rows stand before Pumpkin. That leaves 112 - 37 = 75 rows from
    // Pumpkin to Meatloaf, so a row added to the first group shifts this check as well as the
    // size.
    EXPECT_EQ(std::next(g.PickaxeDef.begin(), 37)->first, Pickaxe::Pumpkin);
    EXPECT_EQ(std::prev(g.PickaxeDef.end())->first, Pickaxe::Meatloaf);

    ASSERT_EQ(g.BiomeDef.size(), 17u);
    std::size_t blocks = 0;
    // Adds up the rows of the 17 biome tables. The total notices an added or lost block, but not
    // one moved from one biome to another.
    for (const auto& [biome, table] : g.BiomeDef) blocks += table.size();
    EXPECT_EQ(blocks, 98u);
    const auto& plain = g.BiomeDef.find(Biomes::Plain)->second;
    // Copying the rows into a vector makes the comparison cover their order as well as their
    // weights; looking up each key would miss a reordering.
    std::vector<std::pair<BlockIndex, int32_t>> plainRows;
    for (const auto& [index, block] : plain) plainRows.emplace_back(index, block.BlockBaseWeight);
    // The four weights add up to 100000, so Dirt's 44000 is 44 per cent of the biome's total base
    // weight.
    EXPECT_EQ(plainRows, (std::vector<std::pair<BlockIndex, int32_t>>{
                             {BlockIndex::Dirt, 44000}, {BlockIndex::Wood, 30000},
                             {BlockIndex::Pumpkin, 3000}, {BlockIndex::Clay, 23000}}));
    EXPECT_EQ(plain.find(BlockIndex::Pumpkin)->second.BlockBaseLuckWeight, 100.0f);
    const auto& cheese = g.BiomeDef.find(Biomes::Moon)->second.find(BlockIndex::Cheese)->second;
    EXPECT_EQ(cheese.BlockBaseHealth, 12597.0);
    EXPECT_EQ(cheese.BlockBaseWeight, 1);
    // A single block may have weight 0. What the reader refuses is a biome whose weights add up to
    // 0, as the rejected Wasteland document further down shows.
    EXPECT_EQ(g.BiomeDef.find(Biomes::Wasteland)->second.find(BlockIndex::NuclearWaste)->second.BlockBaseWeight, 0);
    EXPECT_EQ(g.BiomeDef.find(Biomes::Lucky)->second.find(BlockIndex::YellowStone)->second.BlockBaseHealth, 80.0);

    ASSERT_EQ(g.BiomeCost.size(), 12u);
    // Having blocks does not imply having a price: 17 biomes have a block table and 12 have a
    // cost. Code that looks up a cost must expect no entry for biomes such as Plain and Lucky.
    EXPECT_FALSE(g.BiomeCost.contains(Biomes::Plain));
    EXPECT_FALSE(g.BiomeCost.contains(Biomes::Lucky));
    const ItemCost& theEnd = g.BiomeCost.find(Biomes::TheEnd)->second;
    EXPECT_EQ(theEnd.currencyBlock, BlockIndex::Amber);
    EXPECT_EQ(theEnd.baseCost, 800);
    EXPECT_EQ(theEnd.cost, 800);

    ASSERT_EQ(g.BossItemPPSPerLevel.size(), 11u);
    EXPECT_EQ(g.BossItemPPSPerLevel.find(Struts::BossPPSItem::PaperItem)->second, 900.0);
    EXPECT_EQ(g.BossRotationDefault.front(), BossType::Sono);
    EXPECT_EQ(g.BossRotationDefault.size(), 6u);
    EXPECT_EQ(g.mythicItemBalance.begin()->first, MythicalPPSItemType::LegendaryContraptionOfTheEnd);
    EXPECT_EQ(g.mythicItemBalance.find(MythicalPPSItemType::DaringDoodadOfDiscovery)->second.PPSPercentPrestige, 0.075);
    EXPECT_EQ(g.CTARunicRewards.find(ConditionalCTA::InviteFriend)->second, 75);
    // A reward of 0 is kept as an entry of its own, so this lookup finds a row instead of end().
    EXPECT_EQ(g.CTARunicRewards.find(ConditionalCTA::InviteFriendsPickaxe)->second, 0);
    EXPECT_EQ(g.teamItemCostToContribute.find(SpecialEvent::Heart)->second,
              (ItemCostGameBalance{BlockIndex::EnchantArrow, 25}));
    EXPECT_EQ(g.ArtifactSkillWeight.find(SkillType::BlockAdder)->second, 30);
    EXPECT_EQ(g.FriendInvitePickaxe, Pickaxe::Heart);
    EXPECT_EQ(g.FurnaceAdBoostWeights, (std::vector<int32_t>{5, 5, 2, 1}));
    EXPECT_EQ(g.FreeRunicCycle, (std::vector<int32_t>{1, 0, 0, 2, 0, 0, 0, 3, 0, 0}));
    EXPECT_EQ(g.BiomeCostCurveExponent, -0.12f);
    EXPECT_EQ(g.MaxBackgroundProductionSeconds, 604800);
    EXPECT_EQ(g.LateOffset, 220);
    EXPECT_TRUE(g.AnalyticsPlatforms.amplitudeEnabled);
    EXPECT_FALSE(g.AnalyticsPlatforms.kochavaEnabled);
}

TEST_F(GameBalanceTest, DocumentIsCompactOrderedAndReadsBackUnchanged) {
    const std::string text = GameBalance::SerializeGameBalanceToString(*GameBalance::gameBalance);
    // rfind with a start position of 0 can match only at the very beginning, so this is a "starts
    // with" test and also pins the order of the first keys.
    EXPECT_EQ(text.rfind(R"({"GameBalanceVersionString":"37","GameBalanceMinorVersionNumber":0,"seed":"",)", 0), 0u);
    // The text of each number matters because the digest is taken over written text. Whole
    // floating-point values keep their ".0", and the float -0.12f appears as -0.12; widened to
    // double before printing it would come out as -0.11999999731779099.
    EXPECT_NE(text.find(R"("pPcS":86400.0,"pPcP":0.1,"bcNum":18.0,"bcSca":715.0,"bcExp":-0.12,)"), std::string::npos);
    EXPECT_NE(text.find(R"("Plain":{"Dirt":{"btype":0,"bhealth":40.0,"bweight":44000,"bluck":10.0})"), std::string::npos);
    EXPECT_NE(text.find(R"("Wood":{"paxe":0,"bcost":25,"droptier":0,"bdmg":10.0,"cchance":0.01})"), std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos);

    std::string error;
    auto back = GameBalance::DeserializeGameBalance(text, error);
    ASSERT_TRUE(back) << error;
    // Comparing the two texts checks every written member at once, with no need to compare records
    // field by field.
    EXPECT_EQ(GameBalance::SerializeGameBalanceToString(*back), text);
}

TEST_F(GameBalanceTest, PartialDocumentKeepsDefaultsAndTablesReplaceWhole) {
    Json doc = Json::parse(GameBalance::SerializeGameBalanceToString(GameBalance()));
    Json partial = Json::object();
    partial["chDisCt"] = 500;
    // One entry stands against the 11 built in. The size of 1 expected below shows that a table in
    // the document replaces the default table and is not merged into it.
    partial["bossItemPPS"] = {{"BunnyItem", 10.0}};
    partial["noSuchMember"] = 1;  // ignored
    // A table that is present must be complete where completeness is required, so all pickaxes are
    // handed over here. Leaving one out is refused, as the next test shows.
    partial["PickaxeDef"] = doc["PickaxeDef"];
    std::string error;
    auto record = GameBalance::DeserializeGameBalance(partial.dump(), error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->chestDiscoveryBlockCounter, 500);
    EXPECT_EQ(record->BossItemPPSPerLevel.size(), 1u);
    // The partial document has no chest weight and no BiomeDef, so this value and the 17 biomes
    // below come from the defaults of a newly built record.
    EXPECT_EQ(record->ironChestWeight, 120);
    EXPECT_EQ(record->BiomeDef.size(), 17u);
}

TEST_F(GameBalanceTest, BadDocumentsAreRejectedWithTheReason) {
    const Json good = Json::parse(GameBalance::SerializeGameBalanceToString(GameBalance()));
    // Each case makes one edit to a good document and names a piece of the expected error. The
    // match is on a substring, so the path in front of the reason may be left out.
    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        const char* reason;
    };
    // The numeric cases sit just past what the types hold: 3000000000 is above the int32 maximum
    // of 2147483647, and 1e300 is a finite double but far above the largest float, about 3.4e38.
    // The Wasteland case replaces the whole biome with one block of weight 0, so its total is 0
    // and nothing could be drawn.
    const Case cases[] = {
        {"biome missing", [](Json& d) { d["BiomeDef"].erase("Lucky"); }, "BiomeDef.Lucky: biome missing"},
        {"biome cannot draw", [](Json& d) { d["BiomeDef"]["Wasteland"] = {{"NuclearWaste", {{"btype", 91}, {"bweight", 0}}}}; },
         "total weight must be positive"},
        {"pickaxe missing", [](Json& d) { d["PickaxeDef"].erase("Clover"); }, "PickaxeDef.Clover: pickaxe missing"},
        {"unknown table key", [](Json& d) { d["bossItemPPS"]["NoSuchItem"] = 5.0; }, "unknown key \"NoSuchItem\""},
        {"unknown enumeration number", [](Json& d) { d["fPip"] = 999; }, "unknown Pickaxe 999"},
        {"int out of range", [](Json& d) { d["chDisCt"] = 3000000000LL; }, "number out of range"},
        {"float overflow", [](Json& d) { d["fTiSc"] = 1e300; }, "not finite"},
        {"wrong type", [](Json& d) { d["owoverride"] = "yes"; }, "expected true or false"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so an edit cannot carry over and cause the next rejection.
        Json doc = good;
        c.edit(doc);
        std::string error;
        EXPECT_FALSE(GameBalance::DeserializeGameBalance(doc.dump(), error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // The text null is well-formed JSON that holds no record, so it has a message of its own. The
    // cut-off text after it fails in parsing, where the wording is left open and only a non-empty
    // reason is required.
    EXPECT_FALSE(GameBalance::DeserializeGameBalance("null", error));
    EXPECT_EQ(error, "GB was null");
    EXPECT_FALSE(GameBalance::DeserializeGameBalance("{\"chDisCt\":", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(GameBalanceTest, DigestCoversEveryWrittenValue) {
    GameBalance record;
    EXPECT_FALSE(record.IsValid());  // no digest at all
    record.SetHashAndVersion();
    // 64 lower-case hexadecimal digits stand for 256 bits.
    EXPECT_EQ(record.gameBalanceHash.size(), 64u);
    EXPECT_EQ(record.gameBalanceHash.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(record.IsValid());
    // The record already carries its digest at this point, so the equal result also shows that the
    // stored digest does not feed into the calculation.
    EXPECT_EQ(record.gameBalanceHash, record.ComputeHash());  // a check leaves the digest in place

    // The copy keeps the digest of the original. Moving one weight from 44000 to 44001 is then
    // enough to make the two disagree.
    GameBalance edited = record;
    edited.BiomeDef[Biomes::Plain][BlockIndex::Dirt].BlockBaseWeight = 44001;
    EXPECT_FALSE(edited.IsValid());

    // An unknown key in the received text does not change the re-written form.
    Json doc = Json::parse(GameBalance::SerializeGameBalanceToString(record));
    doc["extra"] = 1;
    std::string error;
    auto read = GameBalance::DeserializeGameBalance(doc.dump(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->IsValid());

    // The salt is a setting; another salt gives another digest.
    engine::PlayerPrefs::SetString(GameBalance::kDigestSaltSetting, "OtherSalt11");
    EXPECT_FALSE(record.IsValid());
    engine::PlayerPrefs::DeleteKey(GameBalance::kDigestSaltSetting);
    EXPECT_TRUE(record.IsValid());
}

// The digest of the built-in balance, computed once. The server's copies pass only when its
// writer and salt agree with this build's, so any change of the written form (a member, a key, a
// number's text) shows here first; change the value only together with the server's documents.
TEST_F(GameBalanceTest, DigestOfTheBuiltInBalanceStaysFixed) {
    EXPECT_EQ(GameBalance().ComputeHash(), "3b57079ddd982c2347cb67ccfbc971611d67d232009c39aa6af3bfacb91c9aa9");
    // Copies signed over the written order (caches and server copies of earlier builds) still pass.
    GameBalance earlier;
    earlier.gameBalanceHash = "5cf8988fc4051cd6b6e45dc846b2b887d97488fbf7eb17a1aa115b6a16eaab70";
    // Apart from its digest field this record equals the one above, yet its digest is not the one
    // ComputeHash returns. IsValid therefore accepts two digests for the same values, and dropping
    // the second would turn away copies signed over the written order.
    EXPECT_TRUE(earlier.IsValid());
}

// A server that re-writes the document with its keys sorted (as the backend's JSON does) changes
// the order of every table: the digest is taken over that sorted form, so the copy still passes.
TEST_F(GameBalanceTest, ACopyWhoseTablesComeInAnotherOrderKeepsItsDigest) {
    const std::string signedText = SignedDocument(4242);
    // Plain nlohmann::json keeps object keys in a sorted map, unlike the ordered_json used
    // elsewhere here, so parsing and dumping is enough to sort every object.
    const std::string sorted = nlohmann::json::parse(signedText).dump();
    // Guards the test itself: if the written order were already sorted, the checks below would
    // prove nothing.
    ASSERT_NE(sorted, signedText);
    std::string error;
    auto read = GameBalance::DeserializeGameBalance(sorted, error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->IsValid());
    // InitGameBalance applies the record before it returns, so no Settle() is needed before the
    // next line.
    EXPECT_TRUE(GameBalance::InitGameBalance(read));
    EXPECT_EQ(GameBalance::gameBalance->chestDiscoveryBlockCounter, 4242);
}

TEST_F(GameBalanceTest, CacheWithWrongSeedOrVersionIsNeitherAppliedNorDeleted) {
    GameBalance wrongVersion;
    wrongVersion.GameBalanceVersionString = "36";
    wrongVersion.chestDiscoveryBlockCounter = 5;
    // Signing leaves the version string at "36", as the expected message shows. This copy
    // therefore has a matching digest and is refused for its version alone.
    wrongVersion.SetHashAndVersion();
    Json badSeed = Json::parse(SignedDocument());
    // The right length with the wrong content, so the refusal comes from comparing digests and not
    // from a missing one.
    badSeed["seed"] = std::string(64, 'a');
    Json noSeed = Json::parse(SignedDocument());
    noSeed["seed"] = "";
    const std::pair<std::string, const char*> cases[] = {
        {GameBalance::SerializeGameBalanceToString(wrongVersion), "InitGameBalance:balance version 36, this build plays version 37"},
        {badSeed.dump(), "InitGameBalance:its digest does not match its contents"},
        {noSeed.dump(), "InitGameBalance:the document carries no digest"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        // Without clearing, a message from an earlier case could satisfy the Contains check of
        // this one.
        engine::Debug::ClearCaptured();
        WriteCache(text);
        auto before = GameBalance::gameBalance;
        GameBalance::CheckLocalBalance();
        Settle();
        // Compares the pointers, not the values: the very same record must still be in force, so
        // even replacing it with an equal one would fail.
        EXPECT_EQ(GameBalance::gameBalance, before);
        EXPECT_EQ(ReadCache(), text);
        EXPECT_TRUE(engine::Debug::Contains(reason));  // a dropped document says why
    }
}

TEST_F(GameBalanceTest, GoodCacheIsAppliedAndRaisesTheRefresh) {
    int refreshed = 0;
    auto count = [&] { ++refreshed; };
    // The count has to end at exactly 1: applying the cache must tell listeners, but not twice.
    GameBalance::OnGameBalanceRefreshed.Add(engine::Action::Keyed(this, 1, count));
    const std::string text = SignedDocument(777);
    WriteCache(text);
    GameBalance::CheckLocalBalance();
    Settle();
    EXPECT_EQ(GameBalance::gameBalance->chestDiscoveryBlockCounter, 777);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(ReadCache(), text);  // an accepted cache copy is not written again
    // Four matches the number of Plain rows in the built-in table, so the biome controller still
    // has its blocks after the tables were exchanged.
    EXPECT_EQ(BiomeController::CurrentBiome().currentBlocks.size(), 4u);
}

// Having no cache file is an ordinary state, not an error, so the log must not mention GameBalance
// at all.
TEST_F(GameBalanceTest, NoCacheChangesNothingAndReportsNothing) {
    auto before = GameBalance::gameBalance;
    GameBalance::CheckLocalBalance();
    Settle();
    EXPECT_EQ(GameBalance::gameBalance, before);
    EXPECT_FALSE(engine::Debug::Contains("GameBalance"));
}

TEST_F(GameBalanceTest, BrokenCacheIsReportedAndKeepsTheTablesInForce) {
    Json doc = Json::parse(SignedDocument());
    // The biome is removed after signing, so the digest no longer fits either. The expected report
    // names the missing biome and carries the worker's prefix, because reading fails before the
    // digest is looked at.
    doc["BiomeDef"].erase("Mars");
    const std::pair<std::string, std::string> cases[] = {
        {"null", "GameBalance Exception: CheckLocalBalanceThread:GB was null"},
        {doc.dump(), "GameBalance Exception: CheckLocalBalanceThread:BiomeDef.Mars: biome missing"},
    };
    for (const auto& [text, report] : cases) {
        engine::Debug::ClearCaptured();
        WriteCache(text);
        auto before = GameBalance::gameBalance;
        GameBalance::CheckLocalBalance();
        Settle();
        EXPECT_EQ(GameBalance::gameBalance, before);
        EXPECT_TRUE(engine::Debug::Contains(report)) << report;
        EXPECT_EQ(ReadCache(), text);
    }
    // One event per case. ClearCaptured empties the log but not the analytics list, so both are
    // still here and back() belongs to the Mars case.
    ASSERT_EQ(analytics->events.size(), 2u);
    const auto& event = analytics->events.back();
    EXPECT_EQ(event.name, "Error");
    EXPECT_EQ(std::get<std::string>(event.parameters.at("content")), "GameBalance");
    EXPECT_EQ(std::get<std::string>(event.parameters.at("type")), "Exception");
    // The log line is split over three parameters: "GameBalance" is the content, "Exception" the
    // type, and the rest, with the name of the reporting step, the error.
    EXPECT_EQ(std::get<std::string>(event.parameters.at("error")),
              "CheckLocalBalanceThread:BiomeDef.Mars: biome missing");
}

// Signed copies whose values play cannot stand are refused whole, with the value's path, and the
// tables in force stay: from the cache, and as records handed over in code.
TEST_F(GameBalanceTest, SignedCopiesWithValuesOutOfRangeAreRefusedWithTheirPath) {
    struct Case {
        const char* name;
        // Edits the record rather than its JSON, so that the result can be signed afterwards.
        std::function<void(GameBalance&)> edit;
        const char* reason;
    };
    // Some limits depend on the entry or on precision. Base damage 0 is normal for Molten but
    // refused for Amethyst, whose value serves as the reference of the damage curve. Health stops
    // at 1e15, where neighbouring doubles are 0.125 apart and a hit of 1 still counts; at 1e308
    // subtracting 1 changes nothing.
    const Case cases[] = {
        {"a block without health", [](GameBalance& g) { g.BiomeDef[Biomes::Plain][BlockIndex::Dirt].BlockBaseHealth = 0; },
         "BiomeDef.Plain.Dirt: block health must be above 0"},
        {"a negative health", [](GameBalance& g) { g.BiomeDef[Biomes::Snow][BlockIndex::Ice].BlockBaseHealth = -5; },
         "BiomeDef.Snow.Ice: block health must be above 0"},
        {"a health no hit can count down",
         [](GameBalance& g) { g.BiomeDef[Biomes::Plain][BlockIndex::Wood].BlockBaseHealth = 1e308; },
         "BiomeDef.Plain.Wood: block health must be above 0 and at most 1e15"},
        {"a critical chance above 100", [](GameBalance& g) { g.PickaxeDef[Pickaxe::Clay].critChance = 150.0f; },
         "PickaxeDef.Clay: critical chance outside 0 to 100"},
        {"negative damage", [](GameBalance& g) { g.PickaxeDef[Pickaxe::Wood].baseDamage = -1.0; },
         "PickaxeDef.Wood: base damage below 0"},
        {"a damage curve without its reference", [](GameBalance& g) { g.PickaxeDef[Pickaxe::Amethyst].baseDamage = 0; },
         "PickaxeDef.Amethyst: the reference damage must be above 0"},
        {"a free biome", [](GameBalance& g) { g.BiomeCost[Biomes::Desert].cost = 0; },
         "BiomeCost.Desert: price must be above 0"},
        {"no chest can be drawn",
         [](GameBalance& g) {
             // The chained assignment sets all five weights to 0, leaving nothing to draw from. A
             // single negative weight is a separate case with its own message.
             g.ironChestWeight = g.silverChestWeight = g.goldChestWeight = g.diamondChestWeight = g.supmagChestWeight = 0;
         },
         "chest weights: all 0, so no chest can be drawn"},
        {"a negative chest weight", [](GameBalance& g) { g.goldChestWeight = -4; }, "chest weights: a weight below 0"},
        {"a price that pays the player", [](GameBalance& g) { g.enderChestCost = -3; }, "enderChestCost: cost below 0"},
        {"a reversed range in a chest's drops",
         [](GameBalance& g) {
             ChestDropData& iron = g.ChestDef.ChestDropsBySize[ChestSize::iron];
             // Takes the minimum from the current maximum, so the range is reversed by 1 whatever
             // the built-in maximum is.
             iron.BLOCK_DROP_MIN = iron.BLOCK_DROP_MAX + 1;
         },
         "ChestDef.ChestDropsBySize.iron.bdropmin: above its maximum"},
        {"a boss item that takes income away",
         [](GameBalance& g) { g.BossItemPPSPerLevel[Struts::BossPPSItem::WitchItem] = -1200; },
         "BossItemPPSPerLevel.WitchItem: rate must be a number not below 0"},
    };
    const int32_t counterInForce = GameBalance::gameBalance->chestDiscoveryBlockCounter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameBalance record;
        // A marker value: if a refused record were applied after all, the counter in force would
        // turn to 555.
        record.chestDiscoveryBlockCounter = 555;
        c.edit(record);
        // Signing after the edit gives a matching digest, so the range check is the only thing
        // left to refuse the copy.
        record.SetHashAndVersion();
        const std::string text = GameBalance::SerializeGameBalanceToString(record);

        engine::Debug::ClearCaptured();
        WriteCache(text);
        GameBalance::CheckLocalBalance();
        Settle();
        EXPECT_EQ(GameBalance::gameBalance->chestDiscoveryBlockCounter, counterInForce);
        EXPECT_TRUE(engine::Debug::Contains(std::string("CheckLocalBalanceThread:") + c.reason));
        EXPECT_EQ(ReadCache(), text);  // kept for a look, never deleted

        engine::Debug::ClearCaptured();
        // The second way in: the record is handed over directly, with no file and no JSON reading.
        // The same reason must appear under the InitGameBalance prefix, so the ranges are checked
        // on this route too.
        EXPECT_FALSE(GameBalance::InitGameBalance(std::make_shared<GameBalance>(record)));
        EXPECT_EQ(GameBalance::gameBalance->chestDiscoveryBlockCounter, counterInForce);
        EXPECT_TRUE(engine::Debug::Contains(std::string("InitGameBalance:") + c.reason));
    }
    EXPECT_EQ(GameBalance().RangeProblem(), "");  // the built-in values pass
}

TEST_F(GameBalanceTest, AcceptedServerCopyIsAppliedAndCachedWithAFreshSeed) {
    GameBalance record;
    record.GameBalanceMinorVersionNumber = 3;
    record.chestDiscoveryBlockCounter = 321;
    record.SetHashAndVersion();
    std::string error;
    // Goes through text and back, so the candidate is a record read from a document, as a server
    // copy would be.
    auto candidate = GameBalance::DeserializeGameBalance(GameBalance::SerializeGameBalanceToString(record), error);
    ASSERT_TRUE(candidate) << error;
    GameBalance::InitCloudGameBalance(candidate);
    Settle();
    EXPECT_EQ(GameBalance::gameBalance->chestDiscoveryBlockCounter, 321);
    // Reads the file back instead of comparing text: what counts is that the cached copy is valid
    // at the next start and keeps minor version 3.
    auto cached = GameBalance::DeserializeGameBalance(ReadCache(), error);
    ASSERT_TRUE(cached) << error;
    EXPECT_TRUE(cached->IsValid());
    EXPECT_EQ(cached->GameBalanceMinorVersionNumber, 3);

    // A rejected server copy writes nothing.
    std::filesystem::remove(CachePath());
    // A default record carries no digest, so it is refused, and the 321 applied earlier stays in
    // force.
    auto unsigned_ = std::make_shared<GameBalance>();
    GameBalance::InitCloudGameBalance(unsigned_);
    Settle();
    EXPECT_FALSE(std::filesystem::exists(CachePath()));
    EXPECT_EQ(GameBalance::gameBalance->chestDiscoveryBlockCounter, 321);
}

TEST_F(GameBalanceTest, ServerCopyIsAskedForWithTheVersionInForce) {
    GameBalance record;
    record.GameBalanceMinorVersionNumber = 3;
    record.SetHashAndVersion();
    ServeBalance({std::nullopt, GameBalance::SerializeGameBalanceToString(record)});
    // Must be set before the login. With a session in place, CheckCloudBalance asks the server
    // straight away instead of forcing a login first.
    backend->loginSucceeds = true;
    PFAuthController::PlayFabAuth(false, nullptr, nullptr);

    GameBalance::CheckCloudBalance(false);
    Settle();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].size(), 2u);
    EXPECT_EQ(requests[0]["gb_version_string"], "37");
    // The minor version sent is that of the record in force: 0 for the built-in one here, and 3 in
    // the second request, after the served copy has been applied.
    EXPECT_EQ(requests[0]["gb_minor_version_int"], 0);
    EXPECT_EQ(GameBalance::gameBalance->GameBalanceMinorVersionNumber, 3);
    EXPECT_TRUE(std::filesystem::exists(CachePath()));

    GameBalance::CheckCloudBalance(false);
    Settle();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]["gb_minor_version_int"], 3);
}

// The whole way: a changed balance in the backend's title data, served by the embedded backend
// (whose JSON re-writes the document with its keys sorted), read and applied by the game.
TEST_F(GameBalanceTest, AChangedBalanceServedByTheEmbeddedBackendIsApplied) {
    GameBalance changed;
    changed.GameBalanceMinorVersionNumber = 5;
    changed.chestDiscoveryBlockCounter = 1234;
    // A value deep inside a table is changed along with the counter, so the test also shows that
    // nested entries survive the trip through the backend.
    changed.BiomeDef[Biomes::Plain][BlockIndex::Dirt].BlockBaseHealth = 41;
    changed.SetHashAndVersion();
    const std::string seed = dataDir + "/seed";
    std::filesystem::create_directories(seed);
    // As a temporary, the stream is closed at the end of the statement, so the seed file is
    // complete before the backend is created from that directory.
    std::ofstream(seed + "/title-data.json")
        << Json{{"GameBalance", Json::parse(GameBalance::SerializeGameBalanceToString(changed))}}.dump();
    // Takes the place of the fake backend for the rest of this test, so the login and the balance
    // request below both go to the embedded one.
    platform::Service<platform::Backend>::Install(platform::ServiceBackend::Embedded(dataDir, seed));
    bool loggedIn = false;
    PFAuthController::PlayFabAuth(false, [&loggedIn] { loggedIn = true; }, nullptr);
    Settle();
    ASSERT_TRUE(loggedIn);

    GameBalance::CheckCloudBalance(false);
    Settle();
    EXPECT_EQ(GameBalance::gameBalance->GameBalanceMinorVersionNumber, 5);
    EXPECT_EQ(GameBalance::gameBalance->chestDiscoveryBlockCounter, 1234);
    EXPECT_EQ(GameBalance::gameBalance->BiomeDef[Biomes::Plain][BlockIndex::Dirt].BlockBaseHealth, 41);
    EXPECT_TRUE(std::filesystem::exists(CachePath()));  // kept for the next start
}

TEST_F(GameBalanceTest, WithoutASessionOneForcedLoginAndOneRetry) {
    // Neither an error nor a result: the call succeeds but brings no document.
    ServeBalance({std::nullopt, std::nullopt});
    GameBalance::CheckCloudBalance(false);  // the login fails: nothing further
    Settle();
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(PFAuthController::IsClientLoggedIn());

    backend->loginSucceeds = true;
    // A login would succeed by now, so staying logged out shows that the flag alone prevents it.
    // That stops a retry from starting another login and another retry without end.
    GameBalance::CheckCloudBalance(true);  // already a retry: no login
    Settle();
    EXPECT_FALSE(PFAuthController::IsClientLoggedIn());

    GameBalance::CheckCloudBalance(false);  // login succeeds, the retry asks the server
    Settle();
    EXPECT_TRUE(PFAuthController::IsClientLoggedIn());
    // The two earlier checks never reached the server, so this one request is the retry made after
    // the forced login.
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(engine::Debug::Contains("GameBalance"));  // no function result: ignored silently
}

TEST_F(GameBalanceTest, ServerErrorsAreReportedAndChangeNothing) {
    backend->loginSucceeds = true;
    PFAuthController::PlayFabAuth(false, nullptr, nullptr);
    auto before = GameBalance::gameBalance;

    // Covers three kinds of failure in turn: the script reports an error, the document is refused
    // while being read, and the call itself fails. Each leaves a different message, so the log
    // need not be cleared in between.
    ServeBalance({std::string("script failed"), std::nullopt});
    GameBalance::CheckCloudBalance(false);
    Settle();
    EXPECT_TRUE(engine::Debug::Contains("GameBalance Error: OnCloudBalanceCheckResult-Error:script failed"));

    Json doc = Json::parse(SignedDocument());
    doc["BiomeDef"].erase("Plain");
    ServeBalance({std::nullopt, doc.dump()});
    GameBalance::CheckCloudBalance(false);
    Settle();
    EXPECT_TRUE(engine::Debug::Contains("GameBalance Error: OnCloudBalanceCheckResult:BiomeDef.Plain: biome missing"));

    // With no handler left under that name the call cannot be answered. Only the start of the
    // message is checked; the text after the colon is left open.
    backend->functions.clear();  // the call itself fails
    GameBalance::CheckCloudBalance(false);
    Settle();
    EXPECT_TRUE(engine::Debug::Contains("RetrieveGameBalance: "));
    // One check at the end is enough for all three failures: had any of them installed a record,
    // the pointer would differ.
    EXPECT_EQ(GameBalance::gameBalance, before);
    EXPECT_FALSE(std::filesystem::exists(CachePath()));
}

TEST_F(GameBalanceTest, ContentChecks) {
    GameBalance record;
    EXPECT_TRUE(record.IsGameBalanceValidator());
    // 101 lies just above the upper limit of 100. The validators are called directly, so neither a
    // digest nor a document is involved.
    record.PickaxeDef[Pickaxe::Clay].critChance = 101.0f;
    EXPECT_FALSE(record.checkPickaxeDefValidator());
    // A new record, so that the refusal below comes from the price and not from the pickaxe
    // changed above.
    GameBalance prices;
    prices.BiomeCost[Biomes::Snow].cost = 0;
    EXPECT_FALSE(prices.IsGameBalanceValidator());
}

} // namespace
