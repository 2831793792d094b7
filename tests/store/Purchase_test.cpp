// The purchase flow from the button to the grant: the progress popup and its results, the retry
// screen, what a paid purchase pays (exactly once, also when the store offers it again after a
// restart), what a failed one does not, the store's own prices and the purchase analytics.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/RunicDust.h"
#include "pickaxes/PickaxeController.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "save/SaveSystem.h"
#include "state/GameDataStore.h"
#include "store/IAPController.h"
#include "store/PurchasePopup.h"
#include "store/SpecialOfferController.h"
#include "store/StoreIAPs.h"
#include "store/UIPurchaseRetryPopup.h"
#include "support/FakeAnalytics.h"
#include "support/FakePurchasing.h"
#include "support/FakeReachability.h"
#include "ui/GUIextensions.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenFixture.h"
#include "ui/UISimplePopup.h"
#include "ui/mainGUI.h"

namespace {

using State = PurchasePopup::PurchasePopupStates;
using Reason = platform::Purchasing::FailureReason;
using tw::test::FakeAnalytics;
using tw::test::FakePurchasing;

std::string ParamText(const platform::AnalyticsParams& p, const std::string& key) {
    auto it = p.find(key);
    return it != p.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second) : "<none>";
}

// Runs the real purchase flow against fakes for the store, the analytics and the network. Tests
// call IAPController, let game time pass with Frames or RunFor, and then read what the fakes
// recorded, the popup queue and the screens.
class PurchaseTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIPurchaseRetryPopup::RegisterTemplate();
        queue = PopupViewController::Create();
        store = &FakePurchasing::Install();
        analytics = &FakeAnalytics::Install();
        network = &tw::test::FakeReachability::Install();
        // Starting the store comes last, so that it meets the fakes, the popup queue and the retry
        // screen's template already in place.
        StartStore();
    }
    // The main scene's purchase flow: it starts the store when it starts.
    void StartStore() {
        IAPController::Create();
        // Create only makes the object; the frame lets it start, and with it the store.
        Frames(1);
    }
    // A new run of the game: the flow's object goes, and a new store starts holding what the old
    // one held (with `fresh`, nothing).
    FakePurchasing& Restart(bool fresh = false) {
        // Nothing is started here. The caller sets up the returned store first (a failing start,
        // another currency) and then calls StartStore. Runic, records and GameData keep their
        // values, so a test that wants them as read from disk sets them itself.
        if (IAPController* flow = IAPController::IAPInstance.get()) engine::Object::DestroyImmediate(flow->gameObject());
        // Copied by value before Install, so the two lists carried over do not depend on the old
        // fake still being there.
        const FakePurchasing carried = *store;
        store = &FakePurchasing::Install();
        // Only the transactions cross over. The list of purchases, failWith, answerLater and the
        // prices are those of a newly installed fake.
        if (!fresh) {
            store->pending = carried.pending;
            store->confirmed = carried.confirmed;
        }
        // This flag is static and outlives the destroyed object; left set, it would make the new
        // run look as if a purchase were still under way.
        IAPController::inPurchaseFlow = false;
        return *store;
    }
    // Null when the queue is empty or another kind of view is in front, so a null result means
    // "not showing", not "not queued". The type must match exactly. The queue owns the view, so
    // fetch it again once time has passed.
    PurchasePopup* Popup() const {
        return queue->currentView && typeid(*queue->currentView) == typeid(PurchasePopup)
                   ? static_cast<PurchasePopup*>(queue->currentView.get())
                   : nullptr;
    }
    // The progress popup lives in the queue while the retry is a screen of the manager, which lets
    // a test check that one has gone and the other has come.
    bool RetryShown() const { return manager->GetActiveScreen(ScreenNames::RetryPurchasePopup) != nullptr; }
    UIPurchaseRetryPopup* Retry() const {
        auto* s = manager->GetActiveScreen(ScreenNames::RetryPurchasePopup);
        return s ? s->GetComponent<UIPurchaseRetryPopup>() : nullptr;
    }
    // Gives "content: error" for each error in the order logged, since the tests compare whole
    // lists. Clearing analytics->events starts the list anew.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        // The cloud copy's own failures offline are its business.
        for (const auto& e : analytics->events)
            if (e.name == "Error" && ParamText(e.parameters, "content") != "PlayFabError") out.push_back(ParamText(e.parameters, "content") + ": " + ParamText(e.parameters, "error"));
        return out;
    }
    // Searches from the newest event back. The pointer leads into the fake's own list, so read it
    // before anything more is logged or the list is cleared.
    const FakeAnalytics::Event* Last(const std::string& name) const {
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    // None of these is owned here. Restart points store at the new fake, so a reference to the old
    // one must not be kept across it.
    PopupViewController* queue = nullptr;
    FakePurchasing* store = nullptr;
    FakeAnalytics* analytics = nullptr;
    tw::test::FakeReachability* network = nullptr;
};

TEST_F(PurchaseTest, APaidPurchaseShowsSuccessPaysOnceAndIsConfirmed) {
    EXPECT_EQ(store->catalogue.size(), 26u) << "every product but the single month";
    // With neither failWith nor answerLater set, the fake answers within this call, which is why
    // the grant can be checked without letting a frame pass.
    IAPController::Purchase(IAP::RunicMed);
    EXPECT_EQ(store->purchases, std::vector<std::string>{"com.tunnelwight.game.runic_med"});
    EXPECT_EQ(RunicDust::GetCount(), 330);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::IAPsAwarded), 1);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::IAPsPurchasedValid), 1);
    // The date is -1 as long as nothing has been bought, as the test of failed purchases checks.
    EXPECT_GT(GameData::lastPurchaseDateUnix, 0);
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"t1"}) << "no saver bound: confirmed at once";
    EXPECT_FALSE(IAPController::inPurchaseFlow);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->currentWindowState, State::Success);
    EXPECT_EQ(Popup()->statusText, engine::LocalizationManager::GetTranslation("UI_POPUP/NET_STATUS_SUCCESS"));
    // The two waits bracket the limit: at 1.4 s the popup is still up, at 1.6 s it has gone.
    RunFor(1.4);
    EXPECT_NE(Popup(), nullptr);
    RunFor(0.2);
    EXPECT_EQ(Popup(), nullptr) << "the result stays 1.5 s";

    const auto* first = Last("PurchaseSuccess");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ParamText(first->parameters, "type"), "RunicMed");
    EXPECT_EQ(ParamText(first->parameters, "currency"), "USD");
    // std::get throws if the parameter holds another type, so these lines also pin the types: a
    // double for the value, a bool and an int32_t for the next two.
    EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(first->parameters.at("value"))), 8.99f);
    EXPECT_EQ(std::get<bool>(first->parameters.at("first_purchase")), true);
    EXPECT_EQ(std::get<int32_t>(first->parameters.at("purchase_count")), 1);
    EXPECT_EQ(analytics->Count("PurchaseConversion"), 1);
    ASSERT_NE(Last("PurchaseEvent"), nullptr);
    EXPECT_EQ(ParamText(Last("PurchaseEvent")->parameters, "content"), "Init");

    // The second purchase is no conversion.
    IAPController::Purchase(IAP::RunicSmall);
    // The runic adds to the 330 already paid; the reward is asked of the controller, so a change
    // of that amount does not break this test.
    EXPECT_EQ(RunicDust::GetCount(), 330 + IAPController::RunicRewardForIAP(IAP::RunicSmall, false));
    EXPECT_EQ(std::get<int32_t>(Last("PurchaseSuccess")->parameters.at("purchase_count")), 2);
    EXPECT_EQ(std::get<bool>(Last("PurchaseSuccess")->parameters.at("first_purchase")), false);
    EXPECT_EQ(analytics->Count("PurchaseConversion"), 1);
    EXPECT_TRUE(Errors().empty());

    // A subscription makes an annual subscriber with the runic pickaxe.
    IAPController::Purchase(IAP::RunicSubscriptionAnnual);
    // Bought last, because the subscriber state is static and would still hold for any purchase
    // made after it.
    EXPECT_TRUE(IAPController::IsSubscribed());
    EXPECT_TRUE(IAPController::subscribedAnnual);
    EXPECT_FALSE(IAPController::subscribedSingleMonth);
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Runic));
}

TEST_F(PurchaseTest, AnOfferBoughtWithoutItsDataIsKeptForALaterStartThatHasIt) {
    // With an empty table the product can still be bought, but there is no content to hand over.
    SpecialOfferController::UseOffers({});
    IAPController::Purchase(IAP::WinterOfferSm);
    EXPECT_TRUE(store->confirmed.empty()) << "nothing was handed over";
    // A transaction left unconfirmed stays pending, and that is what makes the store offer it
    // again at the next start.
    EXPECT_EQ(store->pending.size(), 1u);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::IAPsPurchasedValid), 0);
    EXPECT_EQ(analytics->Count("PurchaseSuccess"), 0);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->currentWindowState, State::Failed);
    // The message is a screen of its own beside the failed popup and needs a frame to come up.
    Frames(1);
    auto* told = manager->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(told, nullptr) << "the player is told the purchase is kept";
    EXPECT_EQ(told->messageLoc->Term(), "UI_POPUP/IAPSTATUS_HELD");

    // A later start that has the offer grants it, once.
    SpecialOfferData winter;
    winter.iap_id = IAP::WinterOfferSm;
    winter.hasItem1 = true;
    // The item's type is left at its default, which pays runic: the count of 100 is the balance
    // expected below.
    winter.item1.count = 100;
    OrderedMap<IAP, SpecialOfferData> offers;
    offers[IAP::WinterOfferSm] = winter;
    // The offers must be in place before StartStore, because the pending purchase is delivered and
    // granted during that start.
    SpecialOfferController::UseOffers(offers);
    Restart();
    StartStore();
    EXPECT_EQ(store->confirmed.size(), 1u);
    EXPECT_EQ(RunicDust::GetCount(), 100);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::IAPsPurchasedValid), 1);
}

TEST_F(PurchaseTest, AFailedPurchasePaysNothingAndTellsThePlayerWhy) {
    // Only a cancel leads to the retry screen. Declined, unavailable and pending have their own
    // text and stay 4 s; the remaining two share the general text, stay 1.5 s and are also logged
    // by the popup. A null popupError means the popup logs nothing.
    struct Case {
        Reason reason;
        const char* term;
        State state;
        double seconds;
        bool retry;
        const char* popupError;
    } cases[] = {
        {Reason::UserCancelled, "UI_POPUP/IAPSTATUS_CANCEL", State::ShowRetry, 1.5, true, nullptr},
        {Reason::PaymentDeclined, "UI_POPUP/IAPSTATUS_DECLINED", State::Failed, 4.0, false, nullptr},
        {Reason::PurchasingUnavailable, "UI_POPUP/IAPSTATUS_UNAVILABLE", State::Failed, 4.0, false, nullptr},
        {Reason::ExistingPurchasePending, "UI_POPUP/IAPSTATUS_PENDING", State::Failed, 4.0, false, nullptr},
        {Reason::DuplicateTransaction, "UI_POPUP/IAPSTATUS_FAILED", State::Failed, 1.5, false,
         "PurchasePopup: IAP Failure:DuplicateTransaction"},
        {Reason::SignatureInvalid, "UI_POPUP/IAPSTATUS_FAILED", State::Failed, 1.5, false,
         "PurchasePopup: IAP Failure:SignatureInvalid"},
    };
    for (const Case& c : cases) {
        const std::string name(engine::EnumName(c.reason));
        SCOPED_TRACE(name);
        // The cancelled case leaves the retry screen open. Without this clearing, RetryShown would
        // still be true in the declined case after it.
        manager->ClearModals();
        manager->BackToRoot();
        Frames(2);
        // Errors() then holds the lines of this case alone.
        analytics->events.clear();
        store->failWith = c.reason;
        IAPController::Purchase(IAP::RunicLarge);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Popup()->currentWindowState, c.state);
        EXPECT_EQ(Popup()->statusText, engine::LocalizationManager::GetTranslation(c.term));
        EXPECT_FALSE(IAPController::inPurchaseFlow);
        // The lists are compared in order, the popup's line before the store's.
        // DuplicateTransaction gives two lines, PaymentDeclined only the store's.
        std::vector<std::string> errors;
        if (c.popupError) errors.push_back(c.popupError);
        errors.push_back("StoreIAPs: IAP Fail: " + name);
        EXPECT_EQ(Errors(), errors);
        // Checks 0.1 s either side of the limit: a declined purchase is still up at 3.9 s and gone
        // at 4.1 s.
        RunFor(c.seconds - 0.1);
        EXPECT_NE(Popup(), nullptr);
        EXPECT_FALSE(RetryShown());
        RunFor(0.2);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(RetryShown(), c.retry);
    }
    // Balance, records, confirmations and date are never reset in the loop, so these checks cover
    // all the cases together.
    EXPECT_EQ(RunicDust::GetCount(), 0);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::IAPsPurchasedValid), 0);
    EXPECT_EQ(analytics->Count("PurchaseSuccess"), 0);
    EXPECT_TRUE(store->confirmed.empty());
    EXPECT_EQ(GameData::lastPurchaseDateUnix, -1);
}

// A purchase whose popup waits behind another popup still up is answered at once: the popup keeps
// the answer and shows it, once, when it comes up, where it used to show dots and then go without
// a word at the time-out. A paid or failed purchase is not offered again (a second purchase could
// charge twice); a cancelled one is, as after any cancel.
TEST_F(PurchaseTest, AnAnswerThatCameWhileThePopupWaitedBehindAnotherShowsWhenItComesUp) {
    // A view that stays in front until the test sets popUpComplete. Being another type than
    // PurchasePopup, it makes Popup() return null meanwhile.
    struct StaysUp : PopupView {};
    struct Case {
        const char* name;
        // Empty means the store accepts the purchase.
        std::optional<Reason> failure;
        State state;
        const char* term;
        double seconds;
        bool retry;
        int32_t runic;
    } cases[] = {
        {"paid", std::nullopt, State::Success, "UI_POPUP/NET_STATUS_SUCCESS", 1.5, false,
         IAPController::RunicRewardForIAP(IAP::RunicSmall, false)},
        {"declined", Reason::PaymentDeclined, State::Failed, "UI_POPUP/IAPSTATUS_DECLINED", 4.0, false, 0},
        {"cancelled", Reason::UserCancelled, State::ShowRetry, "UI_POPUP/IAPSTATUS_CANCEL", 1.5, true, 0},
    };
    // The fake's list of purchases grows through all the cases, so the expected size is counted
    // along with it.
    size_t bought = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->ClearModals();
        manager->BackToRoot();
        Frames(2);
        store->failWith = c.failure;
        const auto ahead = std::make_shared<StaysUp>();
        queue->ShowPopup(ahead, false);
        // The paid case leaves its runic behind, so each case compares the change and not the
        // balance.
        const int32_t runic = RunicDust::GetCount();
        IAPController::Purchase(IAP::RunicSmall);
        EXPECT_EQ(store->purchases.size(), ++bought);
        EXPECT_FALSE(IAPController::inPurchaseFlow) << "the store has answered";
        EXPECT_EQ(queue->currentView, ahead);
        // Waits longer than the time-out while the purchase's popup is still queued. If that time
        // counted against an answered popup, the retry would open here.
        RunFor(PurchasePopup::kTimeOutSeconds + 1);
        EXPECT_FALSE(RetryShown());
        EXPECT_EQ(RunicDust::GetCount() - runic, c.runic);

        // Releases the view in front; the frames let the queue drop it and bring up the next one.
        ahead->popUpComplete = true;
        Frames(3);
        ASSERT_NE(Popup(), nullptr) << "the purchase's popup comes up with its answer";
        EXPECT_EQ(Popup()->currentWindowState, c.state);
        EXPECT_EQ(Popup()->statusText, engine::LocalizationManager::GetTranslation(c.term));
        // The display time counts from when the popup comes up, not from the answer, which by now
        // is older than the whole time-out.
        RunFor(c.seconds - 0.1);
        EXPECT_NE(Popup(), nullptr);
        RunFor(0.2);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(RetryShown(), c.retry);
        EXPECT_EQ(store->purchases.size(), bought) << "nothing bought again";
    }
}

// Upright the progress spans the screen; in a landscape window it stands in the legacy area, the
// menus' column where the store is, instead of stretching across the whole window.
TEST_F(PurchaseTest, TheProgressStandsInTheMenusColumnOfALandscapeWindow) {
    // The popup is a temporary, so its rect is copied out before it goes. The layout follows the
    // screen as it stands when the popup is built.
    const engine::Rect upright = PurchasePopup().backgroundRect->rect;
    EXPECT_FLOAT_EQ(upright.x, 54);
    EXPECT_FLOAT_EQ(upright.width, 432);
    EXPECT_FLOAT_EQ(upright.y, 0.24f * 960);
    // Flag, window size and menu area must all be set before the next popup is built, as its
    // layout is read straight after construction.
    GUIextensions::IsLandscape = true;
    engine::Screen::SetSize(960, 600);
    mainGUI::MainGUIArea = {0, 0, 384, 600};
    const PurchasePopup popup;
    for (const engine::Rect& r : {popup.backgroundRect->rect, popup.titleRect->rect, popup.statusRect->rect}) {
        EXPECT_GE(r.x, 0);
        // The extra 0.01 leaves room for float rounding at the column's right edge.
        EXPECT_LE(r.xMax(), 384.01f);
    }
    // The middle of the column is 384 / 2 = 192; centred on the 960 wide window it would be 480.
    EXPECT_FLOAT_EQ(popup.backgroundRect->rect.center().x, 192);
    EXPECT_FLOAT_EQ(popup.backgroundRect->rect.y, 0.24f * 600);
}

TEST_F(PurchaseTest, AStoreThatNeverAnswersOffersTheRetryAfter30SecondsAndRetryBuysAgain) {
    // Holds every request unanswered until Answer() is called.
    store->answerLater = true;
    IAPController::Purchase(IAP::RunicSmall);
    ASSERT_NE(Popup(), nullptr);
    // The dots grow one step every 26 passes of the GUI, from one to four and back to one.
    PurchasePopup& popup = *Popup();
    // Frames already drawn may have advanced the counter; from 0 each group of 26 passes ends
    // exactly on a step.
    popup.dot_counter = 0;
    std::vector<std::string> seen;
    for (int step = 0; step < 5; ++step) {
        // Drawing directly lets no game time pass, so the 130 passes take nothing off the 30 s
        // measured below. After 26 passes the text is "..", after 78 "....", and after 104 it is
        // back to ".".
        for (int pass = 0; pass < PurchasePopup::kDotPasses; ++pass) popup.DrawView();
        seen.push_back(popup.dots);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"..", "...", "....", ".", ".."}));

    RunFor(29.9);
    EXPECT_NE(Popup(), nullptr);
    EXPECT_FALSE(RetryShown());
    RunFor(0.2);
    EXPECT_EQ(Popup(), nullptr) << "the time-out hands over at once";
    ASSERT_NE(Retry(), nullptr);

    // Online, retry starts the same purchase again; the late answers pay each paid one once.
    Retry()->OnRetry();
    // The first request and the retried one are both still waiting for an answer.
    EXPECT_EQ(store->purchases, (std::vector<std::string>(2, "com.tunnelwight.game.runic_small")));
    Frames(30);
    EXPECT_FALSE(RetryShown()) << "either button closes it";
    store->Answer();
    // Both requests are answered and are separate transactions, so each pays its 100 runic: 2 x
    // 100 = 200.
    EXPECT_EQ(RunicDust::GetCount(), 200);
    EXPECT_EQ(store->confirmed, (std::vector<std::string>{"t1", "t2"}));
    // Outlasts the 1.5 s success popup, so the next purchase's popup does not queue behind it.
    RunFor(2);

    // Offline, retry tells the player instead of buying.
    IAPController::Purchase(IAP::RunicSmall);
    RunFor(30.1);
    ASSERT_NE(Retry(), nullptr);
    // The network goes only after the third request was made, so a size of 3 below means the retry
    // added none.
    network->reachable = false;
    Retry()->OnRetry();
    Frames(30);
    EXPECT_EQ(store->purchases.size(), 3u);
    auto* simple = manager->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->titleLoc->Term(), "UI_POPUP/ERROR_GENERIC_TITLE");
    EXPECT_EQ(simple->messageLoc->Term(), "UI_POPUP/ERROR_NET_BODY");
}

TEST_F(PurchaseTest, APurchaseTheStoreOffersAgainAfterARestartPaysExactlyOnce) {
    // The saver writes (or fails to write) what the file would hold: the runic and the digests.
    struct Saved {
        // Stands in for the save file. It keeps zero runic and no digests when the write fails,
        // which is what the next start then reads.
        int32_t runic = 0;
        std::vector<std::string> granted;
    };
    struct Case {
        const char* name;
        bool written;        // the save after the grant reached the disk, and the game stopped then
        int32_t runicAfter;  // after the restart
    } cases[] = {
        {"the grant never reached the disk: paid again, once", false, 330},
        {"the grant was saved but the store never heard: not paid again", true, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases begin with no runic, no digests and a new store, so that the transaction is
        // "t1" each time.
        RunicDust::Setup(0);
        GameData::iapTransactionsGranted.clear();
        Restart(true);
        StartStore();
        Saved saved;
        // The handler captures both flags by reference, so changing them later alters what the
        // same handler does in the second run.
        bool write = c.written;
        bool crashAfterWrite = c.written;
        // With a saver bound, the purchase is confirmed only when done reports success. The failed
        // write reports false; the crash writes and never calls done. Neither confirms, so t1
        // stays pending.
        SaveSystem::SaveEvent.Add(engine::Delegate<void(const std::string&, bool, const SaveSystem::SaveDone&)>::Anonymous(
            [&](const std::string&, bool, const SaveSystem::SaveDone& done) {
                if (!write) {
                    if (done) done({false, "disk full"});
                    return;
                }
                saved = {RunicDust::GetCount(), GameData::iapTransactionsGranted};
                // The first run stops right after writing; later runs hear of it.
                if (done && !crashAfterWrite) done({true, ""});
            }));
        IAPController::Purchase(IAP::RunicMed);
        EXPECT_EQ(RunicDust::GetCount(), 330);
        // Confirmed only once written; a crash now loses the confirmation in either case.
        EXPECT_TRUE(store->confirmed.empty());
        ASSERT_EQ(store->pending.size(), 1u);
        // The digest is recorded in memory together with the runic, before the outcome of the save
        // is known.
        EXPECT_EQ(GameData::iapTransactionsGranted.size(), 1u);
        EXPECT_EQ(GameData::iapTransactionsGranted[0].find("t1"), std::string::npos) << "the receipt is kept as a digest only";

        // The next start reads the file as it was written.
        RunicDust::Setup(saved.runic);
        GameData::iapTransactionsGranted = saved.granted;
        // From here the saves succeed and report back, so the second run can confirm t1.
        write = true;
        crashAfterWrite = false;
        analytics->events.clear();
        Restart();
        StartStore();
        EXPECT_EQ(RunicDust::GetCount(), c.runicAfter);
        EXPECT_EQ(store->confirmed, std::vector<std::string>{"t1"});
        EXPECT_TRUE(store->pending.empty());
        // The purchase is logged as out of flow in both cases, also when the digest keeps it from
        // being paid.
        EXPECT_EQ(Errors(), std::vector<std::string>{"StoreIAPs: IAP out of flow : com.tunnelwight.game.runic_med"});

        // And a third start finds nothing left to pay.
        Restart();
        StartStore();
        EXPECT_EQ(RunicDust::GetCount(), c.runicAfter);
        // The handler refers to locals of this pass of the loop, so it must go before they do.
        SaveSystem::SaveEvent.Clear();
    }
}

TEST_F(PurchaseTest, AStoreThatCannotStartBuysNothingAndTriesToStartAgain) {
    // SetUp has already started a working store; this replaces it, and initFails has to be set
    // before StartStore.
    Restart(true).initFails = true;
    analytics->events.clear();
    StartStore();
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(ParamText(analytics->events.back().parameters, "type"), "InitError");
    const int starts = store->initializations;

    IAPController::Purchase(IAP::RunicSmall);
    EXPECT_TRUE(store->purchases.empty()) << "the request is not kept";
    // A purchase on a store that is not running asks it to start once more, and the request itself
    // is dropped.
    EXPECT_EQ(store->initializations, starts + 1);
    // No answer will come, so the popup runs into its 30 s time-out and hands over to the retry.
    RunFor(30.1);
    EXPECT_TRUE(RetryShown());
    EXPECT_EQ(RunicDust::GetCount(), 0);
}

TEST_F(PurchaseTest, AStoreInAnotherCurrencyNamesItsOwnPrices) {
    int updates = 0;
    // Added before either start, so the updates of both are counted.
    IAPController::OnCurrencyDataUpdate.Add(engine::Action::Anonymous([&] { ++updates; }));
    Restart();
    StartStore();
    EXPECT_EQ(IAPController::IAPcostStrings().at(IAP::RunicSmall), "$ 2.99") << "dollars keep the game's own texts";
    EXPECT_EQ(updates, 0);

    // Currency and price text are set between Restart and StartStore because the prices are taken
    // over during the start.
    Restart(true).currency = "EUR";
    store->priceText = "2,99 €";
    StartStore();
    EXPECT_EQ(IAPController::IAPcostStrings().at(IAP::RunicSmall), "2,99 €");
    EXPECT_EQ(IAPController::IAPcostStrings().at(IAP::PickFeatureMedium), "2,99 €");
    // The single month is missing from the store's catalogue, so it keeps the game's own text.
    EXPECT_EQ(IAPController::IAPcostStrings().at(IAP::RunicSubscriptionSingle), "$ 9.99") << "not registered";
    // One update for each of the 26 products in the catalogue.
    EXPECT_EQ(updates, 26);
}

TEST_F(PurchaseTest, ProductIdsMatchExactlyAndCentsBecomeDollars) {
    EXPECT_EQ(IAPController::IAPforProductID("com.tunnelwight.game.runic_med"), IAP::RunicMed);
    EXPECT_EQ(IAPController::IAPforProductID("com.tunnelwight.game.offers.pick_feat_sm"), IAP::PickFeatureSmall);
    // A different case or a trailing space finds no product, and the result is empty rather than a
    // near match.
    EXPECT_EQ(IAPController::IAPforProductID("COM.tunnelwight.game.runic_med"), std::nullopt);
    EXPECT_EQ(IAPController::IAPforProductID("com.tunnelwight.game.runic_med "), std::nullopt);
    struct Case {
        int32_t cents;
        // Negative amounts become 0 rather than a negative price: -5 gives 0.0, while 899 gives
        // 8.99.
        float dollars;
    } cases[] = {{0, 0.0f}, {-5, 0.0f}, {1, 0.01f}, {99, 0.99f}, {899, 8.99f}, {9999, 99.99f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(IAPController::PurchaseIntToFloat(c.cents), c.dollars) << c.cents;
}

} // namespace
