// The festive egg bundle (a picked egg, golden eggs, the rare ears, all three after a video, one
// bundle at a time, the pending ones after it) and the hidden eggs of the Easter event.
#include <gtest/gtest.h>

#include <functional>

#include "core/ResourceManager.h"

#include "EventSchedule.h"
#include "engine/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/EventArt.h"
#include "events/UIEventInfoPopup.h"
#include "events/UIFestiveEggPopup.h"
#include "events/UIHiddenEggBundle.h"
#include "progression/RecordsController.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "store/IAPController.h"
#include "support/FakeRewardedAds.h"
#include "ui/ScreenFixture.h"
#include "ui/UITextInfoModal.h"

namespace {

using namespace engine;
using Loc = Struts::EasterEggUILocations;

class FestiveEggsTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        EventArt::Register();
        UIFestiveEggPopup::RegisterTemplate();
    }
    UIFestiveEggPopup* Popup() const {
        UIScreenManager::UIScreen* s = manager->LoadedScreen(UIFestiveEggPopup::kName);
        return s ? s->GetComponent<UIFestiveEggPopup>() : nullptr;
    }
    // A bundle of a player past their first two eggs: golden eggs and the video may come.
    UIFestiveEggPopup* OpenVeteransBundle() {
        RecordsController::SetRecord(Record::FestiveEggs, 5);
        UIFestiveEggPopup::CreateFestiveEgg();
        Frames(2);
        return Popup();
    }
    // A picked egg's crack and payout until the bundle closes, at its longest: a golden egg of 24
    // carrots flies them out 0.1 s apart (0.9 s of crack, then 1.5 + 2.3 + 1 + 0.5 s).
    static constexpr double kPickedEggCloses = 8.0;
    static int32_t Carrots() { return GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Carrot)]; }
    static int32_t Eggs() { return RecordsController::GetIntRecord(Record::FestiveEggs); }
    static bool Ears() { return GameData::seasonalTreasures[static_cast<size_t>(SeasonalTreasure::BunnyEars)]; }
};

TEST_F(FestiveEggsTest, AFirstBundlePaysThePickedEggAndCloses) {
    UIFestiveEggPopup::CreateFestiveEgg();
    Frames(2);
    UIFestiveEggPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(UIFestiveEggPopup::EggsShown);
    EXPECT_TRUE(popup->goldPositions.empty()) << "a player's first eggs are plain";
    EXPECT_FALSE(popup->AdEnabled);
    EXPECT_FLOAT_EQ(popup->AdAreaInteractable->alpha, 0.0f);

    popup->EggTapped(1);
    popup->EggTapped(2);  // one egg per bundle
    RunFor(1.5);
    EXPECT_EQ(UIFestiveEggPopup::ChosenEggIndex, 1);
    EXPECT_EQ(popup->EggImages[0]->sprite, popup->EggImages[1]->sprite) << "the pick cracks on the first egg's place";
    EXPECT_EQ(Eggs(), 1);
    EXPECT_GE(Carrots(), 4);
    EXPECT_LE(Carrots(), 8);
    EXPECT_TRUE(popup->LastEggBroken);
    RunFor(5);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(UIFestiveEggPopup::EggsShown);
}

TEST_F(FestiveEggsTest, GoldenEggsPayMoreAndTheEarsComeForSureFromThe201stEgg) {
    // The ears may also come by their small chance: a fixed draw keeps them away from eggs 0 and 1.
    ResourceManager::rand.Seed(7);
    UIFestiveEggPopup::CreateFestiveEgg();
    Frames(2);
    UIFestiveEggPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->goldPositions = {0};
    struct Case {
        int32_t egg;
        int32_t low, high, gold;
    };
    const Case cases[] = {{0, 15, 24, 1}, {1, 4, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.egg);
        const int32_t before = Carrots();
        const int32_t goldBefore = RecordsController::GetIntRecord(Record::GoldFestiveEggs);
        popup->CarrotBurst(c.egg);
        EXPECT_GE(Carrots() - before, c.low);
        EXPECT_LE(Carrots() - before, c.high);
        EXPECT_EQ(RecordsController::GetIntRecord(Record::GoldFestiveEggs) - goldBefore, c.gold);
    }
    EXPECT_FALSE(popup->LastEggBroken) << "eggs 0 and 1 of the open-all run do not end the bundle";
    EXPECT_FALSE(Ears());
    RecordsController::SetRecord(Record::FestiveEggs, 200);
    popup->CarrotBurst(2);
    EXPECT_TRUE(Ears());
    EXPECT_TRUE(popup->LastEggBroken);
}

TEST_F(FestiveEggsTest, TheVideoOpensAllThreeAndASpentBundleMakesWayForTheNext) {
    auto& ads = tw::test::FakeRewardedAds::Install();
    UIFestiveEggPopup* popup = OpenVeteransBundle();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->AdEnabled);
    EXPECT_TRUE(popup->AdAreaInteractable->interactable);
    UIFestiveEggPopup::CreateFestiveEgg();  // an unspent bundle stays the only one
    Frames(2);
    EXPECT_EQ(Popup(), popup);

    popup->AdOptionClicked();
    EXPECT_EQ(ads.shown.size(), 1u);
    RunFor(2.5);
    EXPECT_EQ(Eggs(), 8) << "three eggs cracked";
    EXPECT_TRUE(popup->LastEggBroken);

    // A spent bundle is replaced at once; a pending bundle follows the last one cracked.
    GameData::eggBundlesPending = 1;
    UIFestiveEggPopup::CreateFestiveEgg();
    EXPECT_EQ(GameData::eggBundlesPending, 2) << "the new bundle waits until the spent one has gone";
    Frames(3);
    UIFestiveEggPopup* next = Popup();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, popup);
    EXPECT_FALSE(next->LastEggBroken);
    EXPECT_EQ(GameData::eggBundlesPending, 1);
    const Handle<UIFestiveEggPopup> spent(next);
    next->EggTapped(0);
    RunFor(kPickedEggCloses);
    EXPECT_FALSE(spent);
    EXPECT_EQ(GameData::eggBundlesPending, 0);
    EXPECT_NE(Popup(), nullptr) << "the pending bundle follows";
}

TEST_F(FestiveEggsTest, ABundleThatComesWhileOneIsStillToCrackWaitsAndOpensAfterIt) {
    tw::test::Process({{"easter", -10, 86400, 3}});
    UIFestiveEggPopup* popup = OpenVeteransBundle();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->LastEggBroken);
    // A hidden egg found meanwhile, and a pending bundle taken meanwhile: neither is dropped.
    UIFestiveEggPopup::CreateFestiveEggFromUI(Loc::About);
    EXPECT_EQ(GameData::eggBundlesPending, 1);
    EXPECT_TRUE(GameData::CheckForPendingEggBundlesToShow());
    EXPECT_EQ(GameData::eggBundlesPending, 1) << "taken, and put back while the popup is up";
    Frames(2);
    EXPECT_EQ(Popup(), popup);

    const Handle<UIFestiveEggPopup> first(popup);
    popup->EggTapped(2);
    RunFor(kPickedEggCloses);
    EXPECT_FALSE(first);
    EXPECT_NE(Popup(), nullptr) << "the waiting bundle opens after it";
    EXPECT_EQ(GameData::eggBundlesPending, 0);
}

// A bundle is the player's until an egg of it is taken: closed before (the back key, a return to
// the main screen), it waits with the pending ones for the next to open, and is not pushed back
// over the screen the player went to; a new game lets it go.
TEST_F(FestiveEggsTest, ABundleClosedBeforeAnEggIsTakenWaitsForItsNextTurn) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"the back key", [this] { manager->Back(); }},
        {"a return to the main screen", [this] { manager->BackToRoot(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::eggBundlesPending = 0;
        UIFestiveEggPopup::CreateFestiveEgg();
        Frames(2);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(UIFestiveEggPopup::BundlesOnScreen(), 1) << "a save keeps it";
        c.close();
        Frames(2);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(GameData::eggBundlesPending, 1);
        RunFor(1);
        EXPECT_EQ(Popup(), nullptr) << "not back at once";
        EXPECT_TRUE(GameData::CheckForPendingEggBundlesToShow());
        Frames(2);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(GameData::eggBundlesPending, 0);
        Popup()->EggTapped(0);
        EXPECT_EQ(UIFestiveEggPopup::BundlesOnScreen(), 0) << "taken: paid now, kept no more";
        RunFor(kPickedEggCloses);
        ASSERT_EQ(Popup(), nullptr);
    }
    UIFestiveEggPopup::CreateFestiveEgg();
    Frames(2);
    ASSERT_NE(Popup(), nullptr);
    UIFestiveEggPopup::ForgetBundleOnScreen();
    EXPECT_EQ(UIFestiveEggPopup::BundlesOnScreen(), 0);
    manager->Back();
    RunFor(1);
    EXPECT_EQ(GameData::eggBundlesPending, 0) << "a new game's";
}

TEST_F(FestiveEggsTest, ASubscriberOpensAllThreeWithoutAVideo) {
    auto& ads = tw::test::FakeRewardedAds::Install();
    ads.videoReady = false;
    IAPController::subscribedNow = true;
    UIFestiveEggPopup* popup = OpenVeteransBundle();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->AdEnabled);
    EXPECT_TRUE(popup->EliteAdImage->activeSelf());
    popup->AdOptionClicked();
    RunFor(2.5);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(Eggs(), 8);
}

// Each bundle pays once: the egg picked, or all three by the video (a subscriber's without one),
// never both, and a second tap or a second word from the video network pays nothing more.
TEST_F(FestiveEggsTest, ABundlePaysOnceWhateverIsTappedAfter) {
    struct Case {
        const char* name;
        bool subscriber;
        std::function<void(UIFestiveEggPopup*)> taps;
        int32_t eggs;
        size_t videos = 0;
    };
    const Case cases[] = {
        {"a subscriber taps the video twice", true, [](UIFestiveEggPopup* p) { p->AdOptionClicked(); p->AdOptionClicked(); }, 3},
        {"a subscriber taps the video again as the eggs open", true,
         [this](UIFestiveEggPopup* p) { p->AdOptionClicked(); RunFor(1); p->AdOptionClicked(); }, 3},
        {"a subscriber picks an egg, then taps the video", true,
         [this](UIFestiveEggPopup* p) { p->EggTapped(1); Frames(2); p->AdOptionClicked(); }, 1},
        {"a player picks an egg, then taps the video", false,
         [this](UIFestiveEggPopup* p) { p->EggTapped(2); Frames(2); p->AdOptionClicked(); }, 1},
        {"the video is paid twice", false,
         [](UIFestiveEggPopup* p) {
             p->AdOptionClicked();
             p->OnAdSuccess(AdsController::AdPlacements::EggPlacement);
             p->OnAdSuccess(AdsController::AdPlacements::EggPlacement);
         }, 3, 1},
        {"the video is paid after an egg was picked", false,
         [this](UIFestiveEggPopup* p) { p->EggTapped(0); Frames(2); p->OnAdSuccess(AdsController::AdPlacements::EggPlacement); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ads = tw::test::FakeRewardedAds::Install();
        ads.outcome = tw::test::FakeRewardedAds::Outcome::Held;
        IAPController::subscribedNow = c.subscriber;
        UIFestiveEggPopup* popup = OpenVeteransBundle();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->AdEnabled);
        c.taps(popup);
        RunFor(3);
        EXPECT_EQ(Eggs() - 5, c.eggs);
        EXPECT_EQ(ads.shown.size(), c.videos);
        EXPECT_TRUE(popup->LastEggBroken);
        EXPECT_FALSE(popup->AdAreaInteractable->interactable) << "the video's offer is gone";
        RunFor(5);
        EXPECT_EQ(Popup(), nullptr);
        RunFor(1);
    }
}

TEST_F(FestiveEggsTest, AHiddenEggIsFoundOncePerRun) {
    tw::test::Process({{"easter", -10, 86400, 3}});
    UIScreenManager::UIScreen* host = manager->LoadedScreen(manager->GetActiveScreenName());
    ASSERT_NE(host, nullptr);
    UIHiddenEggBundle* egg = UIHiddenEggBundle::Create(host->transform(), "HiddenEgg", Loc::About, {0.5f, 0.5f}, {0, 0}, {30, 40});
    Frames(2);
    EXPECT_TRUE(egg->EggRoot->activeSelf());
    EXPECT_EQ(UIFestiveEggPopup::HiddenEggsCollectedProgress(), "0/20");

    egg->EggClicked();
    Frames(2);
    EXPECT_FALSE(egg->EggRoot->activeSelf());
    EXPECT_FALSE(GameData::IsEasterEggLocationEnabled(Loc::About));
    EXPECT_EQ(UIFestiveEggPopup::HiddenEggsCollectedProgress(), "1/20");
    EXPECT_NE(Popup(), nullptr);
    EventController::OnSpecialEventUpdate.Invoke();
    EXPECT_FALSE(egg->EggRoot->activeSelf()) << "found for this run";

    // The status widget of a run whose info was not seen starts the hunt afresh.
    GameObject* go = CreateUIObject("Status", host->transform());
    go->AddComponent<UIEggEventStatus>();
    Frames(1);
    EXPECT_EQ(UIFestiveEggPopup::HiddenEggsCollectedProgress(), "0/20");
    GameData::eventPopupsSeen.push_back(EventController::ActiveSeasonPayload->GetUniqueID());
    GameData::easterUIEggsCollected[0] = true;
    CreateUIObject("Status2", host->transform())->AddComponent<UIEggEventStatus>();
    Frames(1);
    EXPECT_EQ(UIFestiveEggPopup::HiddenEggsCollectedProgress(), "1/20") << "a seen run keeps its finds";
}

TEST_F(FestiveEggsTest, AnEggShownStaysAfterTheEventEndsAndNoneShowsOutsideEaster) {
    tw::test::Process({{"easter", -10, 86400, 3}});
    UIScreenManager::UIScreen* host = manager->LoadedScreen(manager->GetActiveScreenName());
    UIHiddenEggBundle* egg = UIHiddenEggBundle::Create(host->transform(), "HiddenEgg", Loc::Prestige, {0.5f, 0.5f}, {0, 0}, {30, 40});
    Frames(2);
    EventController::ResetEventData();
    EXPECT_TRUE(egg->EggRoot->activeSelf());
    UIHiddenEggBundle* other = UIHiddenEggBundle::Create(host->transform(), "Other", Loc::SkillTree, {0.5f, 0.5f}, {0, 0}, {30, 40});
    Frames(2);
    EXPECT_FALSE(other->EggRoot->activeSelf());
}

} // namespace
