// The three special currency counters: awards with their records, analytics and saves, spends
// that refuse what cannot be paid, the runic pickaxe's charge, prices paid through them, and the
// amounts in the save record and a new game.
#include <gtest/gtest.h>

#include <limits>

#include "backend/BackendTest.h"
#include "backend/PFCloudSave.h"
#include "chests/ItemCost.h"
#include "engine/Log.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "powers/PickaxePowerScripts.h"
#include "save/EncryptPrefs.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/GameDataReset.h"
#include "state/GameDataSession.h"
#include "state/GameDataStore.h"
#include "support/PlayingSounds.h"

namespace {

using Origin = RunicDust::RunicRewardOrigins;

// Exercises the static runic, ender pearl and artifact dust counters against a fake backend and
// fake analytics, looking at the balance, update events, records, reported events and cloud saves
// after an operation. SetUp hooks CountUpdate to all three update events, so this one tally covers
// every counter and has to be zeroed just before the operation whose events matter. Balances,
// records and GameData fields are static and outlive a case, which is why the tests begin with
// Setup or a reset. Prices and the save record then reach the same counters through ItemCost and
// GameData::LoadData.
int updates = 0;
void CountUpdate() { ++updates; }

class SpecialCurrencyTest : public tw::test::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        updates = 0;
        for (engine::Event<>* e : {&RunicDust::CurrencyUpdated, &EnderPearls::CurrencyUpdated, &ArtifactDust::CurrencyUpdated})
            e->Add(engine::Action(&CountUpdate));
        LogIn();
        Answer("CheckAndSave", Json{{"resultMessage", "saved"}});
    }
    // Counts the calls since backend->calls was last cleared, so a test clears that list first to
    // see only its own saves.
    int CloudSaves() const { return backend->Calls("CheckAndSave"); }
    // The underscore matters: a member called Record would hide the Record type inside this class.
    static int32_t Record_(Record r) { return RecordsController::GetIntRecord(r); }
    // Searches from the newest event backwards and gives null when none has the name. The pointer
    // leads into the events list, so use it before that list is cleared or grows.
    const tw::test::FakeAnalytics::Event* Last(const std::string& name) const {
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
};

TEST_F(SpecialCurrencyTest, RunicSpendsPayChargeThePickaxeAndSaveLargeOnesAtOnce) {
    // All start from 80. 51 and 50 stand on either side of the immediate-save limit, 0 is a valid
    // payment that leaves the balance alone, and -1 and 81 (one more than held) are refused.
    struct Case {
        int32_t cost;
        bool paid;
        int32_t left;
        int immediateSaves;  // a cost above 50 goes to the cloud before anything else
    } cases[] = {{51, true, 29, 1}, {50, true, 30, 0}, {0, true, 80, 0}, {-1, false, 80, 0}, {81, false, 80, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cost " + std::to_string(c.cost));
        RunicDust::Setup(80);
        // Starting at 7 instead of 0 shows that a spend adds to the charge: a cost of 51 must give
        // 58, and a refused one must leave 7.
        RunicPickaxeScript::RunicBuildUpForPickaxeExplosion = 7;
        updates = 0;
        analytics->events.clear();
        backend->calls.clear();
        // Clears the flag the case before may have left, so that a save still owed by it does not
        // count in this one.
        PFCloudSave::state().scheduledSave = false;

        EXPECT_EQ(RunicDust::Spend(c.cost, "BossRushTimerReset"), c.paid);
        EXPECT_EQ(RunicDust::GetCount(), c.left);
        EXPECT_EQ(CloudSaves(), c.immediateSaves);
        // A refusal has to leave no trace: no event, no charge and no analytics, besides the
        // unchanged balance.
        if (!c.paid) {
            EXPECT_EQ(updates, 0);
            EXPECT_EQ(RunicPickaxeScript::RunicBuildUpForPickaxeExplosion, 7);
            EXPECT_TRUE(analytics->events.empty());
            continue;
        }
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(RunicPickaxeScript::RunicBuildUpForPickaxeExplosion, 7 + c.cost);
        const auto* spent = Last("SpendCurrencyEvent");
        ASSERT_NE(spent, nullptr);
        EXPECT_EQ(std::get<std::string>(spent->parameters.at("content")), "Runic");
        EXPECT_EQ(std::get<std::string>(spent->parameters.at("origin")), "BossRushTimerReset");
        EXPECT_EQ(std::get<int32_t>(spent->parameters.at("value")), c.cost);
    }
    EXPECT_EQ(RunicDust::UIstring(), "80");

    // The smaller ones go through the throttle: one save per window of 180 s.
    Settle();  // the save in flight has its answer
    // 200 covers all three spends below (51 + 50 + 1 = 102), so none is refused for lack of runic.
    RunicDust::Setup(200);
    backend->calls.clear();
    ASSERT_TRUE(RunicDust::Spend(51, "itemcost"));  // at once, and a new window starts
    ASSERT_TRUE(RunicDust::Spend(50, "itemcost"));
    // The 50 falls into the window that the 51 has just opened, so it adds no call yet.
    EXPECT_EQ(CloudSaves(), 1);
    // One second more than the window, in steps of 1 s. The 50 and the 1 together bring the total
    // to 2, not 3.
    RunFor(181.0, 1.0);
    ASSERT_TRUE(RunicDust::Spend(1, "itemcost"));
    EXPECT_EQ(CloudSaves(), 2) << "the window had passed";
}

TEST_F(SpecialCurrencyTest, AwardsCountInTheirRecordsAndNeverWrap) {
    // Each origin has a record of its own except SnoMon here, which falls into RunicFromOther. The
    // -3 checks that a negative award is counted as 0.
    struct Case {
        int32_t amount;
        Origin origin;
        Record own;
    } cases[] = {{-3, Origin::IAP, Record::RunicFromIAP},
                 {10, Origin::RunicMachine, Record::RunicFromRunicMachine},
                 {10, Origin::SnoMon, Record::RunicFromOther},
                 {4, Origin::FreeChest, Record::RunicFromChests},
                 {6, Origin::Offerwall, Record::RunicFromOfferwall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.origin)) + " " + std::to_string(c.amount));
        // Without this the records would add up over the cases and no longer equal this award
        // alone.
        RecordsController::ResetFreshData();
        RunicDust::Setup(5);
        updates = 0;
        RunicDust::Award(c.amount, c.origin);
        // For -3 this is 0: the balance stays 5 and the records and the reported value are 0, yet
        // the update event and the analytics event still go out.
        const int32_t n = std::max(0, c.amount);
        EXPECT_EQ(RunicDust::GetCount(), 5 + n);
        EXPECT_EQ(updates, 1) << "raised for a negative award too";
        // Awarded runic also counts as blocks in the lifetime total, which is kept as a double and
        // so is read through DoubleRecord.
        EXPECT_EQ(DoubleRecord(Record::LifetimeBlocks), static_cast<double>(n));
        EXPECT_EQ(Record_(Record::LifetimeRunic), n);
        EXPECT_EQ(Record_(c.own), n);
        // Picks a record the award must not touch. When the award's own record is RunicFromOther,
        // RunicFromIAP is checked instead.
        const Record other = c.own == Record::RunicFromOther ? Record::RunicFromIAP : Record::RunicFromOther;
        EXPECT_EQ(Record_(other), 0);
        // The events are not cleared between cases; the search from the newest end finds the one
        // this award reported.
        const auto* earned = Last("EarnedCurrencyEvent");
        ASSERT_NE(earned, nullptr);
        EXPECT_EQ(std::get<std::string>(earned->parameters.at("content")), "Runic");
        EXPECT_EQ(std::get<std::string>(earned->parameters.at("origin")), engine::EnumName(c.origin));
        EXPECT_EQ(std::get<int32_t>(earned->parameters.at("value")), n);
    }

    // Ender pearls and artifact dust count in their own records, and report nothing.
    analytics->events.clear();
    EnderPearls::Award(7);
    // A negative award must take nothing away: -2 and then 9 leave 9 in both the balance and the
    // record, not 7.
    ArtifactDust::Award(-2);
    ArtifactDust::Award(9);
    EXPECT_EQ(EnderPearls::GetCount(), 7);
    EXPECT_EQ(ArtifactDust::GetCount(), 9);
    EXPECT_EQ(Record_(Record::EnderPearlsEarned), 7);
    EXPECT_EQ(Record_(Record::ArtifactDustEarned), 9);
    EXPECT_TRUE(analytics->events.empty());

    // At the 32-bit limit an award stops there: a wrap would turn the player's riches into a debt.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Room for 2 and an award of 10: the plain sum would pass the limit by 8, so the balance must
    // stop at the limit.
    RunicDust::Setup(kMax - 2);
    RunicDust::Award(10, Origin::Playfab);
    EnderPearls::Setup(kMax);
    // The largest possible sum, the limit added to itself.
    EnderPearls::Award(kMax);
    ArtifactDust::Setup(kMax - 1);
    // Lands exactly on the limit, so nothing has to be cut off.
    ArtifactDust::Award(1);
    EXPECT_EQ(RunicDust::GetCount(), kMax);
    EXPECT_EQ(EnderPearls::GetCount(), kMax);
    EXPECT_EQ(ArtifactDust::GetCount(), kMax);
    // The lifetime record is capped separately from the balance. Runic is already full here, yet
    // the award still moves the record from one below the limit up to it.
    RecordsController::SetRecord(Record::LifetimeRunic, kMax - 1);
    RunicDust::Award(5, Origin::Tutorial);
    EXPECT_EQ(Record_(Record::LifetimeRunic), kMax);
}

TEST_F(SpecialCurrencyTest, EnderPearlAndDustSpendsRefuseWhatCannotBePaid) {
    // One short is refused, the exact amount pays down to 0, a negative cost is refused although
    // it could be covered, and a cost of 0 counts as paid.
    struct Case {
        int32_t held, cost;
        bool paid;
    } cases[] = {{2, 3, false}, {3, 3, true}, {5, -1, false}, {5, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " held, cost " + std::to_string(c.cost));
        EnderPearls::Setup(c.held);
        ArtifactDust::Setup(c.held);
        analytics->events.clear();
        updates = 0;
        EXPECT_EQ(EnderPearls::Spend(c.cost, "abilitySlot"), c.paid);
        EXPECT_EQ(ArtifactDust::Spend(c.cost), c.paid);
        const int32_t left = c.paid ? c.held - c.cost : c.held;
        EXPECT_EQ(EnderPearls::GetCount(), left);
        EXPECT_EQ(ArtifactDust::GetCount(), left);
        // A paid case raises one event from each of the two counters; a refused one raises none.
        EXPECT_EQ(updates, c.paid ? 2 : 0);
        const auto* spent = Last("SpendCurrencyEvent");
        // Requires a report exactly when the spend was paid, which also covers the null that the
        // next line skips.
        ASSERT_EQ(spent != nullptr, c.paid);
        if (!spent) continue;
        EXPECT_EQ(analytics->Count("SpendCurrencyEvent"), 1) << "artifact dust reports nothing";
        EXPECT_EQ(std::get<std::string>(spent->parameters.at("content")), "EnderPearl");
        // Pearls carry the reason under "type", whereas a runic spend carries it under "origin".
        EXPECT_EQ(std::get<std::string>(spent->parameters.at("type")), "abilitySlot");
        EXPECT_EQ(std::get<int32_t>(spent->parameters.at("value")), c.cost);
    }
}

TEST_F(SpecialCurrencyTest, PricesArePaidThroughTheirCounterWithTheStoreDiscount) {
    tw::test::StartSoundManager();
    Frames(1);
    RunicDust::Setup(10);
    EnderPearls::Setup(10);
    ArtifactDust::Setup(10);
    GameData::AddBlockToInventory(BlockIndex::Runic, 500, false, 0);  // never paid from
    GameData::AddBlockToInventory(BlockIndex::Clay, 10, false, 0);
    // Balances are not refilled between cases, so the order counts: runic stays at 10 after the
    // refused 11, and the 4 then leaves 6. The same holds for clay.
    struct Case {
        BlockIndex block;
        int32_t price;
        bool paid;
        int32_t left;
    } cases[] = {{BlockIndex::Runic, 11, false, 10},       {BlockIndex::Runic, 4, true, 6},
                 {BlockIndex::EnderPearl, 10, true, 0},    {BlockIndex::ArtifactDust, 3, true, 7},
                 {BlockIndex::Clay, 11, false, 10},        {BlockIndex::Clay, 10, true, 0}};
    // Reads the balance a price is paid from. For runic that is the counter and not the inventory,
    // which holds 500 runic blocks at the same time.
    auto held = [](BlockIndex b) {
        switch (b) {
        case BlockIndex::Runic: return RunicDust::GetCount();
        case BlockIndex::EnderPearl: return EnderPearls::GetCount();
        case BlockIndex::ArtifactDust: return ArtifactDust::GetCount();
        default: return GameData::GetBlockCount(b);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.block)) + " " + std::to_string(c.price));
        RunFor(1.0);  // the last sound has ended
        ItemCost price(c.block, c.price);
        EXPECT_EQ(price.AttemptPurchase(), c.paid);
        EXPECT_EQ(held(c.block), c.left);
        // The special currencies' own spends refuse without a sound of the price's.
        const bool ordinary = c.block == BlockIndex::Clay;
        // One comparison covers both directions: the sound must be the only one playing when clay
        // falls short, and that must not be so in the other cases.
        EXPECT_EQ(tw::test::PlayingSoundLabels() == std::vector<std::string>{"InsufficientFunds"}, !c.paid && ordinary);
    }
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Runic), 500);

    // The discount takes floor(discount % of the price) off, and is worked out again when it changes.
    ItemCost discounted(BlockIndex::Clay, 99, true);
    EXPECT_EQ(discounted.cost, 99);
    SetStat(Stat::StoreDiscount, 10);
    // The cost does not follow the stat by itself. It is worked out from baseCost each time, so a
    // second change starts from 99 again and not from the discounted 90.
    discounted.UpdateCostWithDiscount();
    EXPECT_EQ(discounted.baseCost, 99);
    EXPECT_EQ(discounted.cost, 90);  // 9.9 off, floored
    EXPECT_EQ(ItemCost(BlockIndex::Clay, 99).cost, 99) << "a price without the discount";
    SetStat(Stat::StoreDiscount, 250);  // never below nothing: a negative price would pay out blocks
    discounted.UpdateCostWithDiscount();
    // 250 % of 99 is 247.5, floored to 247, and 99 - 247 = -148 is raised to 0.
    EXPECT_EQ(discounted.cost, 0);
    GameData::AddBlockToInventory(BlockIndex::Clay, 3, false, 0);
    // A price of 0 is paid even so, and takes none of the 3 clay.
    EXPECT_TRUE(discounted.AttemptPurchase());
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Clay), 3);
}

TEST_F(SpecialCurrencyTest, AmountsGoThroughTheSaveRecordAndANewGameEmptiesThem) {
    RunicDust::Setup(123);
    EnderPearls::Setup(45);
    ArtifactDust::Setup(6);
    GameData::runicMachineWatchCount = 12;
    GameData::runicMachineLastDay = 200;
    const auto xml = EncryptPrefs::Snapshot().ToXml();
    ASSERT_TRUE(xml.has_value());
    // Wipes the live values after the snapshot, so that whatever is found below can only have come
    // out of the record.
    RunicDust::Reset();
    EnderPearls::Reset();
    ArtifactDust::Reset();
    GameData::runicMachineWatchCount = GameData::runicMachineLastDay = 0;

    auto loaded = EncryptPrefs::FromXml(*xml);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->runicDust, 123);
    // Zeroed after the resets, so that only the events of LoadData are counted, one for each
    // counter.
    updates = 0;
    GameData::LoadData(*loaded, false);
    EXPECT_EQ(RunicDust::GetCount(), 123);
    EXPECT_EQ(EnderPearls::GetCount(), 45);
    EXPECT_EQ(ArtifactDust::GetCount(), 6);
    EXPECT_EQ(GameData::runicMachineWatchCount, 12);
    EXPECT_EQ(GameData::runicMachineLastDay, 200);
    EXPECT_EQ(updates, 3) << "labels already shown refresh";

    // A negative amount in a record is no amount: 0, a log line, and the rest of the record loads.
    loaded->enderPearls = -4;
    // A value in another field shows that loading goes on after the bad one is met.
    loaded->currentPicks = 777;
    GameData::LoadData(*loaded, false);
    EXPECT_EQ(EnderPearls::GetCount(), 0);
    EXPECT_TRUE(engine::Debug::Contains("enderPearls holds -4"));
    EXPECT_EQ(RunicDust::GetCount(), 123);
    EXPECT_EQ(GameData::currentPicks, 777);

    // A new game empties all three.
    GameData::resetData();
    EXPECT_EQ(RunicDust::GetCount() + EnderPearls::GetCount() + ArtifactDust::GetCount(), 0);
}

} // namespace
