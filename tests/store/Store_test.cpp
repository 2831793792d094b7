// The store's side of runic as the spend popups and the runic machine use it: videos by placement
// with their three events, purchases of runic packs through the purchasing module, the packs'
// runic and prices, and the offerwall.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Localization.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "progression/RecordsController.h"
#include "services/PluginController.h"
#include "state/GameBalance.h"
#include "state/GameDataSettings.h"
#include "store/AdsController.h"
#include "store/IAPController.h"
#include "store/IronSourceObjectScript.h"
#include "core/PlatformController.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "mining/BootedGame.h"
#include "support/FakeAnalytics.h"
#include "support/FakePurchasing.h"
#include "support/FakeReachability.h"
#include "support/FakeRewardedAds.h"
#include "support/PlayingSounds.h"
#include "ui/ScreenFixture.h"
#include "ui/UISimplePopup.h"

namespace {

using P = AdsController::AdPlacements;
using Outcome = tw::test::FakeRewardedAds::Outcome;

// Kept at file scope because the listeners are plain functions with no fixture to reach. They all
// append to this one list, so a comparison checks the order of the events as well as which ones
// came.
std::vector<std::string> heardAds;
void Completed(P p) { heardAds.push_back("completed " + std::string(engine::EnumName(p))); }
void ClosedStore() { heardAds.push_back("closed"); }
void FailedAd() { heardAds.push_back("failed"); }

// Fixture that puts fakes in place of the ad network, the purchasing module and the reachability
// check, and records the three ad events.
class StoreTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        // The base set-up runs first, then the fakes go in, and only then is the purchase flow
        // created. That flow starts the store, so a fake installed later would miss the start and
        // its catalogue.
        ScreenTest::SetUp();
        ads = &tw::test::FakeRewardedAds::Install();
        store = &tw::test::FakePurchasing::Install();
        network = &tw::test::FakeReachability::Install();
        // The list outlives a single test, so it is emptied before the listeners are added.
        heardAds.clear();
        AdsController::AdCompletedEvent.Add(engine::Delegate<void(P)>(&Completed));
        AdsController::AdClosedEvent.Add(engine::Action(&ClosedStore));
        AdsController::AdFailedEvent.Add(engine::Action(&FailedAd));
        IAPController::Create();  // the purchase flow, which starts the store when it starts
        // One frame lets the created purchase flow run its start.
        Frames(1);
    }
    std::string PopupTitle() const {
        auto* popup = manager->GetScreenComponent<UISimplePopup>();
        // A popup that exists but is hidden counts as none, so an empty result means that the
        // player sees no message.
        return popup && popup->gameObject()->activeInHierarchy() ? popup->titleLoc->Term() : "";
    }

    tw::test::FakeRewardedAds* ads = nullptr;
    tw::test::FakePurchasing* store = nullptr;
    tw::test::FakeReachability* network = nullptr;
};

// Each case sets the network's state, asks for one video and compares the events in order with the
// popup shown. In "paid after the close" the reward arrives second, so "closed" comes before
// "completed". A video closed early raises "closed" alone and shows no popup, since the player
// chose to leave.
TEST_F(StoreTest, VideosRaiseTheirEventsAndFailuresTellThePlayerWhy) {
    struct Case {
        const char* name;
        bool ready, reachable;
        Outcome outcome;
        P placement;
        std::vector<std::string> events;
        const char* popup;
    } cases[] = {
        {"watched", true, true, Outcome::Rewarded, P::RunicMachine, {"completed RunicMachine", "closed"}, ""},
        {"paid after the close", true, true, Outcome::ClosedThenRewarded, P::PPSBoost, {"closed", "completed PPSBoost"}, ""},
        {"closed early", true, true, Outcome::Closed, P::RunicMachine, {"closed"}, ""},
        {"network failed", true, true, Outcome::Failed, P::FurnaceBoost, {"failed"}, "UI_POPUP/AD_ERROR_TITLE"},
        {"no video", false, true, Outcome::Rewarded, P::RunicMachine, {"failed"}, "UI_POPUP/AD_ERROR_TITLE"},
        {"offline", false, false, Outcome::Rewarded, P::RunicMachine, {"failed"}, "UI_POPUP/ERROR_NET_TITLE"},
        {"no placement", true, true, Outcome::Rewarded, P::None, {"failed"}, "UI_POPUP/AD_ERROR_TITLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup of the case before is dismissed and given frames to leave. Otherwise
        // PopupTitle could still report it for a case that expects none.
        manager->ClearModals();
        manager->BackToRoot();
        Frames(30);
        heardAds.clear();
        ads->videoReady = c.ready;
        ads->outcome = c.outcome;
        network->reachable = c.reachable;
        // Readiness needs both a loaded video and a real placement: the None case has a video
        // waiting and is still not ready.
        EXPECT_EQ(AdsController::IsAdReady(c.placement), c.ready && c.placement != P::None);
        // The fake answers within this call, so the events and the popup are checked without
        // running a frame.
        AdsController::ShowAdForPlacement(c.placement);
        EXPECT_EQ(heardAds, c.events);
        EXPECT_EQ(PopupTitle(), c.popup);
    }
    // Only four of the seven requests reach the network. Those with no video, no connection or no
    // placement fail before a show is tried.
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"RunicMachine", "PPSBoost", "RunicMachine", "FurnaceBoost"}));
    // The two are "watched" and "paid after the close". Early closes and failures do not count as
    // views.
    EXPECT_EQ(RecordsController::GetIntRecord(Record::AdViews), 2) << "one view per paid video";
}

// The network's answers as the bridge pairs them: a reward is paid once both it and the close have
// come, whichever came first, and by the name the network gave, else the placement asked for.
TEST_F(StoreTest, TheBridgePaysAVideoOnceBothItsRewardAndItsCloseHaveCome) {
    // The bridge's callbacks are called by hand from here on, so the test decides in which order
    // the reward and the close arrive.
    auto& analytics = tw::test::FakeAnalytics::Install();
    auto* bridge = IronSourceObjectScript::CreateInScene();
    // These two fields are what a show in progress leaves for the bridge: that a video is running
    // and what it was asked for.
    AdsController::PendingAdShowing = true;
    AdsController::PendingAdPlacement = P::FurnaceBoost;

    bridge->RewardedVideoOnAdClosedEvent();  // closed without its reward
    EXPECT_EQ(heardAds, std::vector<std::string>{"closed"});
    // The network's name maps to ExtraDiscoverySpin, which is paid although FurnaceBoost was
    // pending.
    bridge->RewardedVideoOnAdRewardedEvent("DiscoverySpin");  // the reward comes late
    EXPECT_EQ(heardAds, (std::vector<std::string>{"closed", "completed ExtraDiscoverySpin"})) << "the network's name wins";
    // Payment clears the pending flag, so the same video cannot be paid again.
    EXPECT_FALSE(AdsController::PendingAdShowing);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters.at("content")), "AdComplete");
    EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters.at("type")), "ExtraDiscoverySpin");

    heardAds.clear();
    AdsController::PendingAdShowing = true;
    AdsController::PendingAdPlacement = P::FurnaceBoost;
    // The name matches no placement, so the bridge has to fall back to the pending FurnaceBoost
    // once the close arrives.
    bridge->RewardedVideoOnAdRewardedEvent("someone else's name");
    EXPECT_TRUE(heardAds.empty()) << "a reward waits for its close";
    bridge->RewardedVideoOnAdClosedEvent();
    // When the reward came first, the payment is raised before the close. In the late case above
    // it was the other way round.
    EXPECT_EQ(heardAds, (std::vector<std::string>{"completed FurnaceBoost", "closed"})) << "an unknown name pays the pending one";

    heardAds.clear();
    bridge->RewardedVideoOnAdRewardedEvent("none");
    bridge->RewardedVideoOnAdClosedEvent();
    EXPECT_EQ(heardAds, std::vector<std::string>{"closed"}) << "nothing pending: the reward is dropped";
    // One view for each of the two paid videos. The dropped reward added none.
    EXPECT_EQ(RecordsController::GetIntRecord(Record::AdViews), 2);

    // A failed show tells the player and the analytics, and leaves the pending placement.
    AdsController::PendingAdShowing = true;
    AdsController::PendingAdPlacement = P::BossRushTimer;
    // The code and the message go into the analytics text as "RV-Fail: 508 : no fill", so both
    // parts are checked through one string.
    bridge->RewardedVideoOnAdShowFailedEvent(508, "no fill");
    EXPECT_EQ(PopupTitle(), "UI_POPUP/AD_ERROR_TITLE");
    EXPECT_EQ(std::get<std::string>(analytics.events.back().parameters.at("error")), "RV-Fail: 508 : no fill");
    EXPECT_EQ(AdsController::PendingAdPlacement, P::BossRushTimer);
}

TEST_F(StoreTest, ABoughtRunicPackIsGrantedWithItsFeedbackAndConfirmed) {
    // The sound and the particle shower need their loader, template and manager in place before
    // the purchase, because the feedback is raised while the purchase is handled.
    engine::AudioClip::RegisterPlaceholderLoader();
    RunicPurchasedParticleSystem::RegisterTemplate();
    tw::test::StartSoundManager();
    GameData::gfxQualitySetting = 2;
    Frames(1);

    // The fake store completes the purchase inside this call, so the grant, the records, the sound
    // and the confirmation can be read right after it.
    IAPController::Purchase(IAP::RunicMed);
    EXPECT_EQ(store->purchases, std::vector<std::string>{"com.tunnelwight.game.runic_med"});
    EXPECT_FALSE(store->catalogue.empty()) << "the store was started with the catalogue";
    EXPECT_EQ(RunicDust::GetCount(), 330);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::RunicFromIAP), 330);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::IAPsPurchasedValid), 1);
    EXPECT_EQ(tw::test::PlayingSoundLabels(), std::vector<std::string>{"IAPBuy"});
    auto* shower = engine::Object::FindObjectOfType<RunicPurchasedParticleSystem>();
    ASSERT_NE(shower, nullptr);
    // The shower bursts one particle for each runic granted, 330 here.
    EXPECT_EQ(shower->runicParticleSystem->BurstCount(), 330);
    // The transaction is confirmed to the store once, under the id the fake gave it.
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"t1"});

    // A failed purchase grants nothing.
    store->purchasesFail = true;
    // A failure must leave the runic, the valid-purchase record and the confirmations as they
    // were, so all three are compared with their earlier values.
    IAPController::Purchase(IAP::RunicSmall);
    EXPECT_EQ(RunicDust::GetCount(), 330);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::IAPsPurchasedValid), 1);
    EXPECT_EQ(store->confirmed.size(), 1u);

    // A subscription makes a subscriber, whose packs grant a fifth more.
    store->purchasesFail = false;
    IAPController::Purchase(IAP::RunicSubscription);
    EXPECT_TRUE(IAPController::IsSubscribed());
    // The subscription itself grants no runic at purchase, so the count is still the 330 of the
    // first pack.
    EXPECT_EQ(RunicDust::GetCount(), 330);
}

TEST_F(StoreTest, PacksNameTheirRunicPricesAndIds) {
    struct Case {
        IAP product;
        int32_t runic, subscriberRunic;
        const char* price;
        bool listed;
    } cases[] = {{IAP::RunicSmall, 100, 120, "$ 2.99", true},     {IAP::RunicMed, 330, 396, "$ 8.99", true},
                 {IAP::RunicXXLarge, 4800, 5760, "$ 99.99", true}, {IAP::RunicSubscription, 0, 0, "$ 9.99", false},
                 {IAP::PickFeatureSmall, 0, 0, "$ 0.99", false}};
    // The subscriber's amount is the base plus a fifth: 100 becomes 120, 330 becomes 396 and 4800
    // becomes 5760. Products that carry no runic stay at 0 for both kinds of player.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.product)));
        // The flag is set before each query because the reward is worked out from it on the spot.
        // The second argument, when true, ignores it and returns the base amount.
        IAPController::subscribedNow = false;
        EXPECT_EQ(IAPController::RunicRewardForIAP(c.product, false), c.runic);
        IAPController::subscribedNow = true;
        EXPECT_EQ(IAPController::RunicRewardForIAP(c.product, false), c.subscriberRunic);
        EXPECT_EQ(IAPController::RunicRewardForIAP(c.product, true), c.runic) << "the base amount for the buttons";
        EXPECT_EQ(IAPController::IAPcostStrings().at(c.product), c.price);
        EXPECT_EQ(IAPController::IsWhiteListed(c.product), c.listed);
    }
    EXPECT_EQ(IAPController::ProductId(IAP::SpecialOffer), "com.tunnelwight.game.offers.special_offer1");
    EXPECT_TRUE(IAPController::IsSubscriptonIAP(IAP::RunicSubscriptionSingle));
}

} // namespace

namespace {

// The bridge the main scene makes starts the network five seconds in, as the device's user, and
// passes the app's pauses on from then.
class AdNetworkStartTest : public tw::test::EngineTest {};

TEST_F(AdNetworkStartTest, TheSceneStartsTheNetworkFiveSecondsInAndPassesPausesOnFromThen) {
    auto& ads = tw::test::FakeRewardedAds::Install();
    // Replaced before the scene boots, so the bridge finds this id when it starts the network.
    PlatformController::secureDeviceId = [] { return std::string("device-7"); };
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    ASSERT_TRUE(IronSourceObjectScript::ironSourceInstance);
    // A pause and a resume before the start are not passed on, nor kept for later: the list
    // checked at the end holds only the later pair.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(ads.pauses.empty()) << "not started yet";
    // 4.5 seconds stays short of the five-second delay and the next second crosses it, so the
    // start must fall between the two checks.
    RunFor(4.5);
    EXPECT_TRUE(ads.inits.empty());
    RunFor(1.0);
    // The fake joins the app key, the user id and the ad units into one string, so a single
    // comparison covers all the arguments.
    EXPECT_EQ(ads.inits, std::vector<std::string>{"c7a1f60b device-7 rewardedvideo,offerwall"});
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(ads.pauses, (std::vector<bool>{true, false}));

    // An emptied key leaves the network off.
    engine::PlayerPrefs::SetString(IronSourceObjectScript::kAppKeySetting, "");
    // A handle is used because the component destroys itself. It turns null when the object is
    // gone, where a raw pointer would dangle.
    engine::Handle<IronSourceObjectScript> second(engine::GameObject::Create("Bridge")->AddComponent<IronSourceObjectScript>());
    Frames(1);
    EXPECT_FALSE(second.get()) << "one bridge lives; a later copy removes itself";
    // The surviving bridge is initialised again by hand with its flag cleared. The count of starts
    // stays at 1, and the pause below adds nothing to the two already recorded.
    IronSourceObjectScript::ironSourceInstance->enableAds = false;
    IronSourceObjectScript::ironSourceInstance->InitIronSource("device-7");
    EXPECT_EQ(ads.inits.size(), 1u);
    engine::Application::NotifyPause(true);
    EXPECT_EQ(ads.pauses.size(), 2u);
}

} // namespace
