// The offerwall: who may open it, and its credits: each running total the network reports is paid
// once, as runic, whatever the network repeats; the first report after loading a new player's save
// is ignored; the credit check runs every five minutes from the first "available" on.
#include <gtest/gtest.h>

#include "core/TimerController.h"
#include "items/RunicDust.h"
#include "progression/RecordsController.h"
#include "services/PluginController.h"
#include "state/GameBalance.h"
#include "store/IronSourceObjectScript.h"
#include "support/FakeAnalytics.h"
#include "support/FakeReachability.h"
#include "support/FakeRewardedAds.h"
#include "ui/ScreenFixture.h"
#include "ui/UISimplePopup.h"

namespace {

using Info = platform::RewardedAds::CreditInfo;

// The fixture wires the bridge between the fake ad network and the game. Credits go in through
// ads, and the results are read from the runic count and the records.
class OfferwallTest : public tw::test::ScreenTest {
protected:
    // The order matters: the fakes and the timer controller are in place before the bridge is
    // created, and a frame then lets the new objects start.
    void SetUp() override {
        ScreenTest::SetUp();
        ads = &tw::test::FakeRewardedAds::Install();
        network = &tw::test::FakeReachability::Install();
        engine::GameObject::Create("Timers")->AddComponent<TimerController>();
        bridge = IronSourceObjectScript::CreateInScene();
        Frames(1);
        IronSourceObjectScript::isFreshLaunchOfferwall = false;  // the tests' players start past it
        // 100 blocks is the lowest count at which the offerwall is open; the tests use 99 for a
        // new player.
        RecordsController::SetRecord(Record::LifetimeBlocks, 100.0);
    }
    // Gives an empty string when the popup is missing or hidden, so a test can compare the title
    // without checking for null.
    std::string PopupTitle() const {
        auto* popup = manager->GetScreenComponent<UISimplePopup>();
        return popup && popup->gameObject()->activeInHierarchy() ? popup->titleLoc->Term() : "";
    }

    tw::test::FakeRewardedAds* ads = nullptr;
    tw::test::FakeReachability* network = nullptr;
    IronSourceObjectScript* bridge = nullptr;
};

// After the first row, each row breaks exactly one condition, so a failing row names the check
// that is missing.
TEST_F(OfferwallTest, ItIsEnabledOnlyWhenAllFiveHold) {
    struct Case {
        const char* name;
        bool bridge;
        double blocks;
        bool eligible, balanceSwitch, available, enabled;
    } cases[] = {
        {"all hold", true, 100, true, true, true, true},
        {"no bridge", false, 100, true, true, true, false},
        {"99 blocks", true, 99, true, true, true, false},
        {"not eligible", true, 100, false, true, true, false},
        {"switched off", true, 100, true, false, true, false},
        {"not offered", true, 100, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bridge) {
            engine::Object::DestroyImmediate(bridge->gameObject());
            bridge = nullptr;
        }
        RecordsController::SetRecord(Record::LifetimeBlocks, c.blocks);
        PluginController::SetOfferwallEligibility(c.eligible);
        GameBalance::gameBalance->offerwallOverride = c.balanceSwitch;
        ads->SetOfferwallReady(c.available);
        EXPECT_EQ(PluginController::IsOfferwallEnabled(), c.enabled);
        // The count runs on across the rows, so the difference is compared. ShowOfferwall is
        // called even when disabled, because it has to refuse by itself.
        const int shown = ads->offerwallsShown;
        PluginController::ShowOfferwall();
        EXPECT_EQ(ads->offerwallsShown, shown + (c.enabled ? 1 : 0));
        // The bridge is put back, or the rows after "no bridge" would fail for the wrong reason.
        if (!bridge) bridge = IronSourceObjectScript::CreateInScene();
    }
    // The last row left the offerwall unavailable. Making it available again leaves the lost
    // connection as the only obstacle, and the count of 1 is still that of the first row.
    ads->SetOfferwallReady(true);
    network->reachable = false;
    PluginController::ShowOfferwall();
    EXPECT_EQ(PopupTitle(), "UI_POPUP/ERROR_NET_TITLE") << "offline, the player hears why";
    EXPECT_EQ(ads->offerwallsShown, 1);
}

// The rows build on each other, as the records carry over. A credit is paid when it is positive
// and its total differs from the last one stored.
TEST_F(OfferwallTest, EachRunningTotalIsPaidOnce) {
    auto& analytics = tw::test::FakeAnalytics::Install();
    struct Case {
        const char* name;
        Info report;
        // Worked through: 5 is paid, its repeat is not, and 10 more make 15. A credit of 0 pays
        // nothing but still stores the total 40. Values that do not parse change nothing. A credit
        // without a total is paid, 15 + 25 = 40, and leaves the stored total alone. A negative
        // credit only moves the total to 41.
        int32_t runic, lastTotal, completions;
    } cases[] = {
        {"a first credit", {{"credits", "5"}, {"totalCredits", "5"}}, 5, 5, 1},
        {"the same total again", {{"credits", "5"}, {"totalCredits", "5"}}, 5, 5, 1},
        {"a new total", {{"credits", "10"}, {"totalCredits", "15"}}, 15, 15, 2},
        {"nothing new, a new total", {{"credits", "0"}, {"totalCredits", "40"}}, 15, 40, 2},
        {"not whole numbers", {{"credits", "12.5"}, {"totalCredits", "x"}}, 15, 40, 2},
        {"no total", {{"credits", "25"}}, 40, 40, 3},
        {"a negative credit", {{"credits", "-3"}, {"totalCredits", "41"}}, 40, 41, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->Credit(c.report);
        EXPECT_EQ(RunicDust::GetCount(), c.runic);
        EXPECT_EQ(RecordsController::GetIntRecord(Record::RunicFromOfferwall), c.runic);
        EXPECT_EQ(RecordsController::GetIntRecord(Record::RunicOfferwallLastTotal), c.lastTotal);
        EXPECT_EQ(RecordsController::GetIntRecord(Record::OfferwallCompletions), c.completions);
    }
    int successes = 0;
    for (const auto& e : analytics.events)
        if (e.name == "OfferwallEvent" && std::get<std::string>(e.parameters.at("content")) == "Success") ++successes;
    // The analytics must agree with the completions: one success for each of the three paid
    // credits, none for repeats or empty reports.
    EXPECT_EQ(successes, 3);
}

TEST_F(OfferwallTest, ANewPlayersFirstReportAfterLoadingIsIgnoredOnce) {
    RecordsController::SetRecord(Record::LifetimeBlocks, 99.0);
    // With fewer than 100 blocks this makes the next report be skipped. Its total is not stored
    // either, so the last total stays 0.
    bridge->CheckOnLoadedData();
    ads->Credit({{"credits", "5"}, {"totalCredits", "5"}});
    EXPECT_EQ(RunicDust::GetCount(), 0);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::RunicOfferwallLastTotal), 0) << "ignored whole";
    ads->Credit({{"credits", "10"}, {"totalCredits", "15"}});
    // The second report pays its own 10 credits, not the total of 15.
    EXPECT_EQ(RunicDust::GetCount(), 10) << "only once";

    RecordsController::SetRecord(Record::LifetimeBlocks, 100.0);
    bridge->CheckOnLoadedData();
    ads->Credit({{"credits", "25"}, {"totalCredits", "40"}});
    EXPECT_EQ(RunicDust::GetCount(), 35) << "past 100 blocks nothing is ignored";

    // Loaded new, then mined past 100 blocks and opened the offerwall: its tasks are paid.
    RecordsController::SetRecord(Record::LifetimeBlocks, 99.0);
    bridge->CheckOnLoadedData();
    RecordsController::SetRecord(Record::LifetimeBlocks, 100.0);
    ads->SetOfferwallReady(true);
    // The fake reports this credit when the offerwall closes. It is the first report since
    // loading, yet it must be paid: 35 + 5 = 40.
    ads->creditsAtClose = Info{{"credits", "5"}, {"totalCredits", "45"}};
    PluginController::ShowOfferwall();
    EXPECT_EQ(RunicDust::GetCount(), 40);
}

TEST_F(OfferwallTest, TheCreditCheckStartsOnceAndRunsEveryFiveMinutesWhileOnline) {
    // Becoming available a second time must not add a second action to the timer, or each interval
    // would ask the network twice.
    ads->SetOfferwallReady(true);
    ads->SetOfferwallReady(false);
    ads->SetOfferwallReady(true);
    ASSERT_EQ(TimerController::timers.count(IronSourceObjectScript::kCreditCheckTimer), 1u);
    EXPECT_EQ(TimerController::timers[IronSourceObjectScript::kCreditCheckTimer].ListOfActions.size(), 1u);
    // The interval is 300 seconds. Nothing is asked after 299; the check comes by 301 and the next
    // one by 601.
    RunFor(299, 0.5);
    EXPECT_EQ(ads->creditChecks, 0);
    RunFor(2, 0.5);
    EXPECT_EQ(ads->creditChecks, 1);
    RunFor(300, 0.5);
    EXPECT_EQ(ads->creditChecks, 2);
    network->reachable = false;
    // The third interval passes while offline, and the count stays at 2.
    RunFor(300, 0.5);
    EXPECT_EQ(ads->creditChecks, 2) << "offline the check asks nothing";
}

} // namespace
