// The featured-pickaxe offer: its window on the server clock, bought offers, the countdown that
// ends the offer without a new server time, payloads that are no offer; the popup's layouts,
// prices by segment, buying (behind another opening and across a restart too) and closing; the
// chest tab's row.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "backend/PFServerTime.h"
#include "backend/SegmentController.h"
#include "chests/ChestController.h"
#include "chests/ChestsSave.h"
#include "core/GameModule.h"
#include "core/StandInCalls.h"
#include "engine/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "mining/BiomeController.h"
#include "mining/MainSceneMiningTest.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/UIPickaxeFeatureChest.h"
#include "pickaxes/UIPickaxeFeaturePopup.h"
#include "save/EncryptPrefs.h"
#include "state/GameBalance.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataStore.h"
#include "state/GameDataTypes.h"
#include "store/IAPController.h"
#include "support/ChestOpenings.h"
#include "support/FakeReachability.h"
#include "support/PlayingSounds.h"
#include "tutorials/TutorialController.h"
#include "ui/FlybyPopup.h"
#include "ui/GUIUtil.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

using PFC = PickaxeFeatureController;
constexpr int64_t kNow = 1'800'000'000;  // the server's time when the test starts

// Offers arrive as the payload text a server would send, and time comes from a server time set by
// the test, so each test controls the window to the second. The fixture also counts the offer's
// update events.
class PickaxeFeatureTest : public tw::test::MainSceneMiningTest {
protected:
    void SetUp() override {
        MainSceneMiningTest::SetUp();
        GameData::biomesUnlocked[1] = true;  // chests are open past the first biome
        // Closed chests keep any offer inactive, so a test stops here instead of failing later for
        // a reason that has nothing to do with it.
        ASSERT_TRUE(TutorialController::ShouldOpenNormalChests());
        PFC::OnPickaxeFeatureUpdated.Add(engine::Action::Anonymous([this] { ++updates; }));
    }
    // Writes the pickaxe as its enum number and the times in whole seconds on the same scale as
    // kNow.
    static std::string Offer(int64_t start, int64_t end, Pickaxe p) {
        return "{\"startTime\":" + std::to_string(start) + ",\"endTime\":" + std::to_string(end) +
               ",\"pickaxeFeatured\":" + std::to_string(engine::EnumToInt(p)) + "}";
    }
    // A running offer of Clay (locked for a new player) that ends `left` seconds from now.
    static void Running(int64_t left = 3600, Pickaxe p = Pickaxe::Clay) {
        // The server time comes first, so the offer is judged against a known clock as soon as its
        // payload is read. The start lies 60 seconds back because an offer that starts exactly now
        // does not run yet.
        PFServerTime::SetupServerTime(kNow);
        PFC::SetupPickaxeFeatureFromPayload(Offer(kNow - 60, kNow + left, p));
    }
    // Sets the flag and level 1 together, so the pickaxe doesn't end up unlocked at level 0.
    static void Own(Pickaxe p) {
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = 1;
    }
    // Returns null when no popup stays open, so callers check the result before they use it.
    UIPickaxeFeaturePopup* OpenPopup() {
        UIPickaxeFeaturePopup::ShowOffer();
        Frames(2);
        return UIScreenManager::Instance->GetScreenComponent<UIPickaxeFeaturePopup>();
    }
    // The messages of the flybys shown or waiting.
    static std::vector<std::string> FlybyMessages() {
        std::vector<std::string> out;
        // Without a controller nothing can be shown or waiting, so the answer is an empty list.
        PopupViewController* q = PopupViewController::Find();
        if (!q) return out;
        auto add = [&out](PopupView* v) {
            // The cast gives null for other kinds of popup and also for an empty current view, so
            // neither needs a check of its own.
            if (auto* f = dynamic_cast<FlybyPopup*>(v)) out.push_back(f->message);
        };
        // The popup on screen goes first and the queue follows in its order, so the result reads
        // in the order of showing.
        add(q->currentView.get());
        for (auto& v : q->popupQueue) add(v.get());
        return out;
    }
    static std::string InfoTerm(UIPickaxeFeaturePopup* p) { return p->InfoTextLoc->Term(); }
    int updates = 0;
};

TEST_F(PickaxeFeatureTest, TheOfferRunsStrictlyInsideItsWindowByTheServerClock) {
    // Without a server time the offer waits for one and runs as soon as it comes.
    PFC::SetupPickaxeFeatureFromPayload(Offer(kNow - 10, kNow + 10, Pickaxe::Clay));
    EXPECT_FALSE(PFC::FeatureActive());
    // The payload is announced even though the offer can't run yet; the arrival of the server time
    // makes the second update.
    EXPECT_EQ(updates, 1);
    PFServerTime::SetupServerTime(kNow);
    EXPECT_TRUE(PFC::FeatureActive());
    EXPECT_EQ(PFC::FeaturedPickaxe, Pickaxe::Clay);
    EXPECT_EQ(PFC::FeatureSecondsRemaining, 10);
    EXPECT_EQ(updates, 2);

    struct Case {
        int64_t start, end;
        // Both ends are exclusive. A start at kNow is too early and an end at kNow is too late,
        // while the window from one second before to one second after runs.
        bool active;
    } cases[] = {{kNow + 1, kNow + 100, false}, {kNow, kNow + 100, false}, {kNow - 1, kNow + 1, true},
                 {kNow - 100, kNow, false},     {kNow - 100, kNow - 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start - kNow) + ".." + std::to_string(c.end - kNow));
        PFC::SetupPickaxeFeatureFromPayload(Offer(c.start, c.end, Pickaxe::Stone));
        EXPECT_EQ(PFC::FeatureActive(), c.active);
    }

    // Closed chests close the offer; so does owning it and everything else a chest can drop.
    PFC::SetupPickaxeFeatureFromPayload(Offer(kNow - 10, kNow + 100, Pickaxe::Clay));
    GameData::biomesUnlocked[1] = false;
    // No new payload or update comes in between: the answer follows the unlocked biomes at the
    // moment of the call.
    EXPECT_FALSE(PFC::FeatureActive());
    GameData::biomesUnlocked[1] = true;
    for (Pickaxe p : engine::EnumValues<Pickaxe>())
        if (PickaxeController::GetBlueprint(p).dropable) Own(p);
    // Covers Clay by itself, so the test doesn't depend on whether the loop counted it among the
    // droppable ones.
    Own(Pickaxe::Clay);
    EXPECT_FALSE(PFC::FeatureActive());
}

TEST_F(PickaxeFeatureTest, ABoughtEndTimeStaysInactiveWhenSentAgainAndANewOneRuns) {
    Running(600);
    ASSERT_TRUE(PFC::FeatureActive());
    PFC::FeaturePurchased();
    // A bought offer is remembered by its end time as text, here "1800000600". Start and pickaxe
    // stay the same in every payload of this test, so only the end time can tell the offers apart.
    EXPECT_EQ(GameData::pickaxeFeaturesPurchased, GameData::StringList{std::to_string(kNow + 600)});
    EXPECT_FALSE(PFC::FeatureActive());
    PFC::SetupPickaxeFeatureFromPayload(Offer(kNow - 60, kNow + 600, Pickaxe::Clay));
    EXPECT_FALSE(PFC::FeatureActive()) << "the same offer again";
    PFC::SetupPickaxeFeatureFromPayload(Offer(kNow - 60, kNow + 601, Pickaxe::Clay));
    EXPECT_TRUE(PFC::FeatureActive()) << "a new end time is a new offer";
}

TEST_F(PickaxeFeatureTest, TheCountdownEndsTheOfferPastItsEndWithoutANewServerTime) {
    Running(5);
    EXPECT_EQ(PFC::FeatureSecondsRemaining, 5);
    // Three frames of one second each take the countdown from 5 to 2.
    Frames(3, 1.0);
    EXPECT_EQ(PFC::FeatureSecondsRemaining, 2);
    // Taken before the offer runs out, so only updates sent from here on can satisfy the check
    // below.
    const int before = updates;
    // Five seconds in quarter steps go well past the two that are left, with no call that sets the
    // server time.
    RunFor(5, 0.25);
    EXPECT_FALSE(PFC::FeatureActive()) << "the server's time moved on without a new answer";
    EXPECT_GT(updates, before) << "listeners heard the end";

    // An offer with under two seconds left still counts down from 2.
    PFServerTime::SetupServerTime(kNow + 100);
    PFC::SetupPickaxeFeatureFromPayload(Offer(kNow, kNow + 101, Pickaxe::Clay));
    EXPECT_TRUE(PFC::FeatureActive());
    EXPECT_EQ(PFC::FeatureSecondsRemaining, 2);
}

TEST_F(PickaxeFeatureTest, PayloadsThatAreNoOfferKeepTheOfferInForce) {
    Running(600);
    // One text for each way to fail: nothing at all, no JSON, JSON that is not an object, a number
    // that names no pickaxe, and a time given as a word.
    const std::string cases[] = {"", "not json", "[1,2]", R"({"pickaxeFeatured":9999})",
                                 R"({"startTime":"soon","endTime":1,"pickaxeFeatured":1})"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        PFC::SetupPickaxeFeatureFromPayload(text);
        // Fatal, because the next line reads the payload and an empty optional has no end time to
        // read.
        ASSERT_TRUE(PFC::currentPayload.has_value());
        // The old end time shows that the bad text was dropped as a whole and left no half-filled
        // payload behind.
        EXPECT_EQ(PFC::currentPayload->endTime, kNow + 600);
        EXPECT_TRUE(PFC::FeatureActive());
    }
    // Members left out are 0: an offer without an end never runs.
    PFC::SetupPickaxeFeatureFromPayload(R"({"pickaxeFeatured":12})");
    // This text, unlike those above, is accepted and replaces the running offer, with both times
    // at 0 and so an end long past.
    EXPECT_EQ(PFC::currentPayload->pickaxeFeatured, static_cast<Pickaxe>(12));
    EXPECT_EQ(PFC::currentPayload->endTime, 0);
    EXPECT_FALSE(PFC::FeatureActive());
}

TEST_F(PickaxeFeatureTest, ThePopupShowsThePickaxeWhileItIsLockedAndTheChestAloneOnceOwned) {
    Running();
    UIPickaxeFeaturePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ChestWithPickRoot->activeSelf());
    EXPECT_FALSE(popup->ChestOnlyRoot->activeSelf());
    EXPECT_EQ(InfoTerm(popup), UIPickaxeFeaturePopup::LOC_PICK);
    // Looks for the translated name inside the finished sentence, so the check doesn't depend on
    // the wording around it.
    EXPECT_NE(popup->InfoTextLoc->gameObject()->GetComponent<engine::Text>()->text.find(PickaxeController::GetName(Pickaxe::Clay)),
              std::string::npos);
    EXPECT_EQ(popup->ExpireTimer->text, GUIUtil::SecondsToMinutesPrettyString(3600));
    EXPECT_FALSE(popup->RootCG->interactable) << "not before its fade-in";
    // The popup takes no input until the fade is done; 1.1 seconds are enough to see it at full
    // alpha.
    RunFor(1.1);
    EXPECT_FLOAT_EQ(popup->RootCG->alpha, 1.0f);
    EXPECT_TRUE(popup->RootCG->interactable);
    popup->DismissClick();
    Frames(1);
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UIPickaxeFeaturePopup>(), nullptr);

    // Clay owned, other pickaxes still to drop: the offer runs with the chest alone.
    Own(Pickaxe::Clay);
    // Owning the featured pickaxe doesn't end the offer by itself. That takes every droppable
    // pickaxe as well, as the window test shows.
    ASSERT_TRUE(PFC::FeatureActive());
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ChestOnlyRoot->activeSelf());
    EXPECT_FALSE(popup->ChestWithPickRoot->activeSelf());
    EXPECT_EQ(InfoTerm(popup), UIPickaxeFeaturePopup::LOC_ANY);
}

TEST_F(PickaxeFeatureTest, ThePriceFollowsTheSegmentsAndIsRunicBeforeTheyAreKnown) {
    Running();
    // Takes the first id listed for a segment. A segment missing from the table makes at() throw,
    // so a bad case can't pass unnoticed.
    auto id = [](SegmentEnum s) { return SegmentController::SegmentIDs.at(s).front(); };
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        // Here known = false means that InitSegments is never called, which is not the same as a
        // player known to be in no segment.
        bool known, runic, medium;
    } cases[] = {
        {"not known", {}, false, true, false},
        {"non-spender", {id(SegmentEnum::NonSpender)}, true, false, false},
        {"lapsed spender", {id(SegmentEnum::SpenderWithNoRecentSpend)}, true, false, true},
        {"both", {id(SegmentEnum::SpenderWithNoRecentSpend), id(SegmentEnum::NonSpender)}, true, false, false},
        {"high spender", {id(SegmentEnum::HighSpender)}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Segments outlast the popup, so without the reset a case would still see those of the one
        // before.
        SegmentController::ResetForTests();
        if (c.known) SegmentController::InitSegments(c.ids);
        UIPickaxeFeaturePopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->isRunicCost, c.runic);
        // The size chooses between the two money prices. A player in both spender segments gets
        // the small one, so NonSpender wins over the lapsed segment.
        EXPECT_EQ(popup->isMediumSize, c.medium);
        EXPECT_EQ(popup->RunicCostRoot->activeSelf(), c.runic);
        EXPECT_EQ(popup->PurchaseCostRoot->activeSelf(), !c.runic);
        if (c.runic) EXPECT_EQ(popup->RunicCostText->text, "500");
        else
            EXPECT_EQ(popup->PurchaseCostText->text,
                      IAPController::IAPcostStrings().at(c.medium ? IAP::PickFeatureMedium : IAP::PickFeatureSmall));
        popup->DismissClick();
        Frames(1);
    }
}

TEST_F(PickaxeFeatureTest, BuyingWithRunicOpensThePickaxeChestAndEndsTheOffer) {
    Running();
    // Short of runic: the flyby and the runic store, nothing paid, the offer still runs.
    RunicDust::Setup(499);
    // The player holds 499 against a price of 500, one short, which tests the edge of the price
    // check.
    UIPickaxeFeaturePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->PurchaseClick();
    EXPECT_EQ(FlybyMessages(), std::vector<std::string>{"Need more Runic!"});
    Frames(2);
    EXPECT_EQ(RunicDust::GetCount(), 499);
    EXPECT_TRUE(PFC::FeatureActive());
    EXPECT_TRUE(UIScreenManager::Instance->ScreenExistsInStack(ScreenNames::StoreScreen));
    // The popup needs time to close after the click, so it is looked for again only after a
    // second.
    RunFor(1.0);
    EXPECT_FALSE(UIScreenManager::Instance->ScreenExistsInStack(UIPickaxeFeaturePopup::PrefabScreenName));
    // Clears away the store screen and gives the flyby time to pass, so the second purchase starts
    // from a quiet screen.
    UIScreenManager::Instance->BackToRoot();
    RunFor(5.0);

    RunicDust::Setup(800);
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->PurchaseClick();
    Frames(3);
    // 800 less the price of 500 leaves 300, so the price was taken once.
    EXPECT_EQ(RunicDust::GetCount(), 300);
    EXPECT_FALSE(PFC::FeatureActive()) << "bought";
    // Running ends its offer 3600 seconds after kNow, and that end time is what the purchase
    // records.
    EXPECT_EQ(GameData::pickaxeFeaturesPurchased, GameData::StringList{std::to_string(kNow + 3600)});
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Clay)) << "the pickaxe chest gave the featured pickaxe";
    EXPECT_GE(GameData::chestsOpened[static_cast<size_t>(ChestSize::pickaxechest)], 1);
}

TEST_F(PickaxeFeatureTest, AChestBoughtBehindAnotherOpeningGivesThePickaxeBoughtAndSpinsItIn) {
    Running();
    // The iron chest takes the screen first, which forces the chest bought next into the queue.
    ASSERT_NE(ChestController::OpenOrQueueChest(ChestSize::iron).openedNow, nullptr);
    // Redeems the purchase directly, without the popup, so the test needs no store answer.
    IAPController::RedeemIAP(IAP::PickFeatureSmall);
    Frames(2);
    ASSERT_EQ(GameData::chestPendingOpenQueue, std::deque<ChestSize>{ChestSize::pickaxechest}) << "waits behind the opening";

    // The game stops and starts again: the pickaxe it was bought for goes with the save.
    EncryptPrefs saved;
    ChestsSave::Capture(saved);
    // The save holds the pickaxe as its enum number, beside the queue of waiting chests.
    EXPECT_EQ(saved.chestPendingPaidPickaxes, std::vector<int32_t>{engine::EnumToInt(Pickaxe::Clay)});
    // Emptied as a restart would leave it, so Clay can come back only through the save.
    ChestsSave::PaidPickaxes.clear();
    ChestsSave::Restore(saved, HookPhase::After);
    // Meanwhile another offer runs.
    PFC::SetupPickaxeFeatureFromPayload(Offer(kNow - 60, kNow + 7200, Pickaxe::Stone));
    // The test has force only if the offer has really changed: a chest that asked for the current
    // offer on opening would now give Stone.
    ASSERT_EQ(PFC::FeaturedPickaxe, Pickaxe::Stone);

    // Two openings: the iron chest, then the pickaxe chest that waited behind it.
    EXPECT_EQ(tw::test::CloseChestOpenings(), 2);
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Clay)) << "the pickaxe paid for";
    EXPECT_FALSE(PickaxeController::IsUnlocked(Pickaxe::Stone));
    RunFor(3.0);
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Clay) << "spun in, as when the chest opens at once";

    // A file from before the pickaxes were saved: a waiting pickaxe chest gives the offer's of its turn.
    saved.chestPendingPaidPickaxes.reset();
    // The save was captured while the chest waited, so restoring it queues a pickaxe chest once
    // more, this time with no pickaxe on record.
    ChestsSave::Restore(saved, HookPhase::After);
    EXPECT_TRUE(ChestsSave::PaidPickaxes.empty());
    // Restoring fills the queue but opens nothing; the chest opens only after ResumeTimers below.
    EXPECT_EQ(tw::test::CloseChestOpenings(), 0);
    ChestsSave::ResumeTimers(engine::Clock::UtcNow());
    Frames(2);
    EXPECT_EQ(tw::test::CloseChestOpenings(), 1);
    // With no pickaxe on record the chest falls back on the offer running when it opens, which is
    // now Stone.
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Stone));
}

TEST_F(PickaxeFeatureTest, AMoneyPriceNeedsTheNetworkAndThePopupClosesEitherWay) {
    tw::test::FakeReachability& net = tw::test::FakeReachability::Install();
    Running();
    // A non-spender pays with money, so the click goes to the store and needs the network.
    SegmentController::InitSegments({SegmentController::SegmentIDs.at(SegmentEnum::NonSpender).front()});
    // Counts only requests for the small offer, so a request for another product doesn't pass as
    // this one.
    int asked = 0;
    IAPController::PurchaseEvent.Add(engine::Delegate<void(IAP, const std::string&)>::Anonymous(
        [&asked](IAP p, const std::string&) { asked += p == IAP::PickFeatureSmall; }));
    for (bool reachable : {false, true}) {
        SCOPED_TRACE(reachable);
        net.reachable = reachable;
        // The count runs on through both rounds, so each round compares with its own starting
        // value.
        const int purchases = asked;
        UIPickaxeFeaturePopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        popup->PurchaseClick();
        Frames(2);
        EXPECT_EQ(asked, purchases + (reachable ? 1 : 0));
        auto* error = UIScreenManager::Instance->GetScreenComponent<UISimplePopup>();
        // The null test comes first, so a round without an error popup reads as false instead of
        // reading through a null pointer.
        EXPECT_EQ(error != nullptr && error->titleLoc->Term() == "UI_POPUP/ERROR_NET_TITLE", !reachable);
        RunFor(1.0);
        EXPECT_FALSE(UIScreenManager::Instance->ScreenExistsInStack(UIPickaxeFeaturePopup::PrefabScreenName));
        // Removes the error popup of the first round, which would otherwise still be there when
        // the second looks for one.
        UIScreenManager::Instance->BackToRoot();
        RunFor(1.0);
    }
}

TEST_F(PickaxeFeatureTest, ThePopupClosesOnItsFirstFrameOnceTheOfferHasEnded) {
    Running();
    // Shown while the offer still runs and ended before the first frame, so it is the popup itself
    // that has to notice the end.
    UIScreenManager::Instance->Show(UIPickaxeFeaturePopup::PrefabScreenName);  // opened by name, then bought
    PFC::FeaturePurchased();
    Frames(2);
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UIPickaxeFeaturePopup>(), nullptr);
    // The stack is checked as well as the component, so no empty screen is left behind.
    EXPECT_FALSE(UIScreenManager::Instance->ScreenExistsInStack(UIPickaxeFeaturePopup::PrefabScreenName));
}

TEST_F(PickaxeFeatureTest, TheChestTabRowFollowsTheOfferAndOpensThePopup) {
    // Started up front because the last check reads which sounds are playing.
    tw::test::StartSoundManager();
    auto* canvas = engine::GameObject::Create("Tab");
    canvas->AddComponent<engine::Canvas>();
    UIPickaxeFeatureChest* row = UIPickaxeFeatureChest::CreateRow(canvas->transform());
    Frames(2);
    EXPECT_FALSE(row->root->activeSelf()) << "no offer";

    // 90061 seconds are one day, one hour, one minute and one second, so each unit of the timer
    // text has something to show.
    Running(90061);
    row->ChestMenuShow();
    row->ChestMenuShow();  // a second show subscribes nothing twice
    // Two in all: the fixture's own counter and the row. A second subscription from the repeated
    // show would make three.
    EXPECT_EQ(PFC::OnPickaxeFeatureUpdated.Count(), 2u);
    EXPECT_TRUE(row->root->activeSelf());
    EXPECT_TRUE(row->pickaxeIconRoot->activeSelf()) << "Clay is locked";
    Frames(1);
    EXPECT_EQ(row->expireText->text, GUIUtil::SecondsToTimeCharString(90061));

    // While the power runs a tap only says so.
    PickaxePowerController::IsActive = true;
    row->OnClick();
    Frames(2);
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UISimplePopup>()->titleLoc->Term(),
              "UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE");
    UIScreenManager::Instance->BackToRoot();
    RunFor(1.0);
    PickaxePowerController::IsActive = false;
    // The same tap as before, now with the power off, must reach the offer; this shows that the
    // power alone held it back.
    row->OnClick();
    Frames(2);
    EXPECT_NE(UIScreenManager::Instance->GetScreenComponent<UIPickaxeFeaturePopup>(), nullptr);
    UIScreenManager::Instance->BackToRoot();
    RunFor(1.0);

    // Bought: the row hides at the update, and a tap on a stale row only sounds the error.
    PFC::FeaturePurchased();
    // Called here by hand so that the row hears of the end at once, without waiting for the
    // countdown.
    PFC::UpdatePickaxeFeature();
    EXPECT_FALSE(row->root->activeSelf());
    // The handler is called directly, so it runs even though the row is hidden, and it must check
    // the offer again for itself.
    row->OnClick();
    Frames(1);
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UIPickaxeFeaturePopup>(), nullptr);
    const auto sounds = tw::test::PlayingSoundLabels();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "GenericError"), sounds.end());
}

} // namespace
