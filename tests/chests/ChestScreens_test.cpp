// The chest screen and the chest info popup in the booted game: what a tap on a slot does, the
// free chest's doubling by subscription or video, the artifact warning, and what the popup shows
// and charges for a chest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chests/ChestController.h"
#include "chests/ui/UIChestDropInfoLine.h"
#include "chests/ui/UIChestInfoPopup.h"
#include "chests/ui/UIChestStoreTab.h"
#include "chests/ui/UIChestWidget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/ArtifactController.h"
#include "items/EnderPearls.h"
#include "items/UIEnderStore.h"
#include "mining/BootedGame.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "support/ChestOpenings.h"
#include "store/EliteSubController.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeRewardedAds.h"
#include "support/Tutorials.h"
#include "tutorials/TutorialController.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;
using State = ChestData::ChestState;

namespace {

// Plays the chest screen, its slot widgets and the info popup inside a booted game, calling the
// button handlers directly instead of sending touches. A test seeds GameData and the controllers,
// shows a screen, calls a handler, steps some frames and then reads the active screen, the texts
// and the counts of opened chests. Going back to the main screen ends the life of the chest
// screen's widgets, so pointers to them have to be fetched again.
class ChestScreensTest : public tw::test::EngineTest {
protected:
    // Fetches the two instances only after the boot. If an ASSERT fails here the framework skips
    // the test body, so no test has to check them for null.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        screens = UIScreenManager::Instance.get();
        chests = ChestController::instance();
    }
    // Steps three frames after Show before it looks the component up. The pointer belongs to the
    // screen that is open now and is good only until the next BackToRoot.
    UIChestStoreTab* OpenChestScreen() {
        screens->Show(ScreenNames::ChestScreen);
        Frames(3);
        return screens->GetActiveScreenComponent<UIChestStoreTab>();
    }
    // Uses the chest size as an index into the counts. A list too short for that index reads as 0,
    // so a test may clear the whole list to start counting afresh.
    static int32_t Opened(ChestSize s) {
        const auto i = static_cast<size_t>(s);
        return i < GameData::chestsOpened.size() ? GameData::chestsOpened[i] : 0;
    }
    static void NormalChestsOpen() { GameData::biomesUnlocked[1] = true; }
    static void HoldArtifacts(int count) {
        for (int i = 0; i < count; ++i) ArtifactController::AddNewArtifact(ArtifactController::GenerateNewArtifact(1));
    }
    // Fills the popup after Show, because the component is looked up through the screen manager.
    // The popup gets the chest's address, so pass a chest held by the controller and not a
    // temporary copy. A missing popup comes back as null for the caller's ASSERT.
    UIChestInfoPopup* InfoFor(ChestData& chest) {
        screens->Show(ScreenNames::ChestOpenPopup);
        auto* info = screens->GetScreenComponent<UIChestInfoPopup>();
        if (info) info->SetChestData(&chest);
        Frames(3);
        return info;
    }
    // Gives a marker for an unset handle, so a missing label fails as a readable mismatch instead
    // of a null dereference.
    static std::string TextOf(const Handle<Text>& t) { return t ? t->text : "<none>"; }
    static std::string UnlockText(UIChestInfoPopup* info) {
        return info->unlockTimeLoc ? info->unlockTimeLoc->gameObject()->GetComponent<Text>()->text : "<none>";
    }

    UIScreenManager* screens = nullptr;
    ChestController* chests = nullptr;
};

// Takes slot 0 through its states in order, each part starting from what the last one left: the
// third part empties the slot and sets the count to 1 for the fourth.
TEST_F(ChestScreensTest, ATapOnASlotDoesWhatItsStateAsks) {
    NormalChestsOpen();
    UIChestStoreTab* tab = OpenChestScreen();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->chestWidgets.size(), 4u);
    UIChestWidget* first = tab->chestWidgets[0].get();

    // Empty: the note about empty slots.
    first->OnChestTap();
    Frames(2);
    EXPECT_EQ(screens->GetActiveScreenName(), ScreenNames::SimplePopup);
    // Back at the main screen the chest screen goes, and is made again when it opens.
    screens->BackToRoot();
    first = OpenChestScreen()->chestWidgets[0].get();

    // Waiting: its info popup, bound to the slot.
    ASSERT_TRUE(chests->TryAddChest(ChestSize::iron));
    Frames(1);
    EXPECT_TRUE(first->readyRoot->activeSelf()) << "the widget heard the chest arrive";
    first->OnChestTap();
    Frames(2);
    auto* info = screens->GetScreenComponent<UIChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    // Compares addresses: the popup has to work on the slot's own chest, since starting or opening
    // a copy would not change the slot.
    EXPECT_EQ(info->m_targetChest, &chests->chests[0]);
    screens->BackToRoot();
    first = OpenChestScreen()->chestWidgets[0].get();

    // Opened while shown: the slot shows its empty art at once and its chest art one second more.
    chests->chests[0].ForceToOpen();
    // Opens the chest through its data and not by a tap, since a tap would leave for the main
    // screen and the slot's art could not be watched.
    chests->chests[0].OpenChest();
    Frames(2);
    EXPECT_EQ(Opened(ChestSize::iron), 1);
    tw::test::CloseChestOpenings();
    EXPECT_TRUE(first->emptyRoot->activeSelf());
    EXPECT_TRUE(first->readyRoot->activeSelf());
    Frames(60);
    EXPECT_FALSE(first->readyRoot->activeSelf());

    // Ready: a tap opens it and goes back to the main screen.
    ASSERT_TRUE(chests->TryAddChest(ChestSize::iron));
    chests->chests[0].ForceToOpen();
    first->OnChestTap();
    Frames(2);
    EXPECT_EQ(Opened(ChestSize::iron), 2);
    EXPECT_EQ(chests->chests[0].chestState, State::Empty);
    EXPECT_EQ(screens->GetActiveScreenName(), ScreenNames::Main);
}

// Runs one free chest through five kinds of player. The question about the video comes up only
// with normal chests and no subscription. Accepting stakes the single chest on the video: when it
// fails, nothing opens and the chest can be tapped again.
TEST_F(ChestScreensTest, TheFreeChestIsDoubledBySubscriptionOrVideoAndNeverForANewPlayer) {
    auto& analytics = tw::test::FakeAnalytics::Install();
    auto& ads = tw::test::FakeRewardedAds::Install();
    // The video outcome matters only in cases that accept it, and a null expectEvent means the
    // recorded events are not looked at.
    struct Case {
        const char* name;
        bool normalChests, subscriber;
        tw::test::FakeRewardedAds::Outcome video;
        bool acceptVideo;
        bool expectDoublePopup;
        int expectOpened;
        const char* expectEvent;
    };
    using O = tw::test::FakeRewardedAds::Outcome;
    const Case cases[] = {
        {"subscriber", true, true, O::Rewarded, false, false, 2, nullptr},
        {"new player", false, false, O::Rewarded, false, false, 1, nullptr},
        {"declines the video", true, false, O::Rewarded, false, true, 1, "ChestDoubleRejected"},
        {"watches the video", true, false, O::Rewarded, true, true, 2, "ChestDoubleAccepted"},
        {"the video fails", true, false, O::Failed, true, true, 0, "ChestDoubleAccepted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::biomesUnlocked[1] = c.normalChests;
        EliteSubController::isSubscriber = c.subscriber;
        ads.outcome = c.video;
        // Events and counts pile up over the loop, so both are emptied to make each case's numbers
        // its own.
        analytics.events.clear();
        GameData::chestsOpened.clear();
        UIChestStoreTab* tab = OpenChestScreen();
        ASSERT_NE(tab, nullptr);
        UIChestWidget* free = tab->freeChestWidget.get();
        ChestData& chest = chests->freeChests[0];
        chest.ForceToOpen();
        const ChestSize kind = chest.GetChestSize();

        free->OnChestTap();
        Frames(2);
        EXPECT_EQ(screens->GetActiveScreenName() == ScreenNames::ChestDoublePopup, c.expectDoublePopup);
        if (c.expectDoublePopup) {
            auto* popup = screens->GetScreenComponent<UISimplePopup>();
            ASSERT_NE(popup, nullptr);
            if (c.acceptVideo) popup->OnOkayButton();
            else popup->OnCancelButton();
        }
        Frames(4);
        tw::test::CloseChestOpenings();  // the second chest waits for the first one's scene
        EXPECT_EQ(Opened(kind), c.expectOpened);
        EXPECT_EQ(screens->ClickBlockSourceCount(), 0) << "no click block is left behind";
        if (c.expectOpened == 0) {
            EXPECT_EQ(chest.chestState, State::Ready) << "a failed video leaves it ready";
        }
        if (c.expectEvent) {
            // The video's own request and completion are "AdEvent"s too.
            std::vector<std::string> answers;
            // An AdEvent has to carry a string "content", or this lookup throws. In the watched
            // video case the prefix test drops the video's own entries and leaves one answer.
            for (const auto& e : analytics.events) {
                if (e.name != "AdEvent") continue;
                const auto content = std::get<std::string>(e.parameters.at("content"));
                if (content.starts_with("ChestDouble")) answers.push_back(content);
            }
            EXPECT_EQ(answers, std::vector<std::string>{c.expectEvent});
        }
        // A chest still waiting here could open during the next case and add to its count.
        GameData::chestPendingOpenQueue.clear();
        screens->BackToRoot();
        Frames(2);
    }
}

// Stocks the artifacts before the tap, which then has to stop at a popup with the count still 0;
// only the okay button carries the opening through.
TEST_F(ChestScreensTest, WithAHundredArtifactsAChestOpensOnlyAfterTheWarning) {
    NormalChestsOpen();
    HoldArtifacts(100);
    UIChestStoreTab* tab = OpenChestScreen();
    ASSERT_TRUE(chests->TryAddChest(ChestSize::silver));
    chests->chests[0].ForceToOpen();
    tab->chestWidgets[0]->OnChestTap();
    Frames(2);
    EXPECT_EQ(Opened(ChestSize::silver), 0);
    auto* warning = screens->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->titleText->text, LocalizationManager::GetTranslation("UI_POPUP/ARTIFACT_MAX_TITLE"));
    warning->OnOkayButton();
    Frames(3);
    EXPECT_EQ(Opened(ChestSize::silver), 1);
}

TEST_F(ChestScreensTest, TheEarlyOpenPriceIsOneRunicPerTwelveMinutesRoundedHalvesToEven) {
    // One runic covers 720 seconds, and the result is raised to at least 1. 1800 / 720 = 2.5 goes
    // to the even 2, while 2520 / 720 = 3.5 goes to 4. 360 / 720 = 0.5 goes to 0 and is raised to
    // 1, as are 300 and 0 seconds.
    const std::pair<int32_t, int32_t> cases[] = {{7200, 10}, {300, 1}, {1800, 2}, {2520, 4}, {360, 1}, {1080, 2},
                                                 {0, 1},     {86400, 120}};
    for (const auto& [seconds, runic] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(UIChestInfoPopup::RunicCostForSeconds(seconds), runic);
    }
}

TEST_F(ChestScreensTest, TheInfoPopupShowsTheUnlockTimeAndThePriceOfTheChestItShows) {
    NormalChestsOpen();
    ASSERT_TRUE(chests->TryAddChest(ChestSize::iron));
    ASSERT_TRUE(chests->TryAddChest(ChestSize::supermagical));
    UIChestInfoPopup* info = InfoFor(chests->chests[0]);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(UnlockText(info), "Unlock time: 02:00:00");
    EXPECT_EQ(TextOf(info->runicCostText), "10");
    EXPECT_TRUE(info->startCountdownButton->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(info->startUnlockText), LocalizationManager::GetTranslation("CHEST_OPEN/START_UNLOCK"));

    // Started: it counts down in the popup, and the price follows the time left.
    info->OnStartUnlockButton();
    ASSERT_EQ(chests->chests[0].chestState, State::Timer);
    // One second above 42 minutes: the 3 frames in InfoFor and the 70 after it let one whole
    // second pass, not two, which leaves 2520 and the text 00:42:00. The price is then 2520 / 720
    // = 3.5, rounded to 4.
    chests->chests[0].remainDurationSeconds = 2521;
    info = InfoFor(chests->chests[0]);
    Frames(70);
    EXPECT_EQ(UnlockText(info), "Unlock time: 00:42:00");
    EXPECT_EQ(info->GetRunicCostForTimeRemaining(), 4);
    EXPECT_FALSE(info->startCountdownButton->gameObject()->activeSelf());

    // A day-long unlock shows no days; another chest counting down makes the start wait.
    info = InfoFor(chests->chests[1]);
    EXPECT_EQ(UnlockText(info), "Unlock time: 00:00:00");
    // The button is greyed out, yet its handler is called further down all the same: it has to
    // refuse by itself and leave the second chest Active.
    EXPECT_FALSE(info->startCountdownButton->interactable);
    EXPECT_EQ(TextOf(info->startUnlockText), LocalizationManager::GetTranslation("CHEST_OPEN/UNLOCK_MAX"));
    info->OnStartUnlockButton();
    Frames(2);
    EXPECT_EQ(chests->chests[1].chestState, State::Active);
    EXPECT_EQ(screens->GetActiveScreenName(), ScreenNames::SimplePopup) << "only one chest unlocks at a time";
}

TEST_F(ChestScreensTest, APremiumChestHidesTheMaybeLinesItGuaranteesAndANewPlayerHearsNoArtifacts) {
    screens->Show(ScreenNames::ChestOpenPopup);
    auto* info = screens->GetScreenComponent<UIChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    info->SetIAPChestSize(ChestSize::gold_premium);
    Frames(2);
    EXPECT_TRUE(info->guaranteeDropsArea->activeSelf());
    const std::pair<const char*, std::pair<UIChestDropInfoLine*, UIChestDropInfoLine*>> twins[] = {
        {"blocks", {info->g_blockLine.get(), info->m_blockLine.get()}},
        {"rare blocks", {info->g_rareBlockLine.get(), info->m_rareBlockLine.get()}},
        {"abilities", {info->g_abilLine.get(), info->m_abilLine.get()}},
        {"artifacts", {info->g_artLine.get(), info->m_artLine.get()}},
        {"specific", {info->g_specificBlockLine.get(), info->m_specificBlockLine.get()}},
        {"seasonal", {info->g_seasonlLine.get(), info->m_seasonlLine.get()}},
    };
    // Counts the guaranteed lines that are shown, since a popup with none of them would pass the
    // loop without checking a single pair.
    int guaranteed = 0;
    for (const auto& [name, pair] : twins) {
        SCOPED_TRACE(name);
        if (!pair.first->gameObject()->activeSelf()) continue;
        ++guaranteed;
        EXPECT_FALSE(pair.second->gameObject()->activeSelf());
    }
    EXPECT_GT(guaranteed, 0);
    EXPECT_EQ(TextOf(info->runicCostText), std::to_string(ChestController::GetRunicCostForIAPChestSize(ChestSize::gold_premium)));

    // A mined chest: no guaranteed lines; a new player (artifact menu unseen, no prestige) sees
    // no artifact line.
    tw::test::TutorialPending(TutorialType::ArtifactMenuSeen);
    // The same popup is filled a second time, so what the premium chest switched on has to be
    // switched off again. The tutorial state is set first, in time for this filling.
    info->SetIAPChestSize(ChestSize::diamond);
    Frames(2);
    EXPECT_FALSE(info->guaranteeDropsArea->activeSelf());
    EXPECT_FALSE(info->m_artLine->gameObject()->activeSelf());
    EXPECT_FALSE(info->openNowRunic->gameObject()->activeSelf()) << "only an owned chest opens now";
}

TEST_F(ChestScreensTest, AnEnderChestCostsAtLeastOnePearlWhateverTheBalanceSays) {
    // A balance of 0 keeps the shown price at 0, but the charge is raised to one pearl: the player
    // starts with 1 and ends with 0.
    GameBalance::gameBalance->enderChestCost = 0;
    EnderPearls::Setup(1);
    // The ender store's chest button opens the popup on the ender chest.
    GameObject::Create("EnderStore")->AddComponent<UIEnderStore>()->OnEnderChestButton();
    auto* info = screens->GetScreenComponent<UIChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_targetChest, nullptr);
    EXPECT_EQ(info->m_targetSize, ChestSize::ender);
    Frames(2);
    EXPECT_EQ(TextOf(info->runicCostText), "0");
    EXPECT_EQ(info->runicIcon->sprite, info->enderSprite);
    info->OnRunicOpenNowButton();
    Frames(2);
    EXPECT_EQ(EnderPearls::GetCount(), 0);
    EXPECT_EQ(Opened(ChestSize::ender), 1);

    // With none left: told so, nothing opened.
    screens->Show(ScreenNames::ChestOpenPopup);
    info = screens->GetScreenComponent<UIChestInfoPopup>();
    info->SetIAPChestSize(ChestSize::ender);
    info->OnRunicOpenNowButton();
    Frames(2);
    EXPECT_EQ(Opened(ChestSize::ender), 1);
    EXPECT_EQ(screens->GetActiveScreenName(), ScreenNames::SimplePopup);
}

} // namespace
