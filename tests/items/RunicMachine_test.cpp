// The runic machine in the player equipment menu: the daily allowance counted in runic (a
// subscriber's view counts five), the day's reset when the tab refreshes, the television's
// answers (a video, no video, no network, nothing left today), what the tab shows, and the
// menu keeping the tab closed until a second biome or a prestige.
#include <gtest/gtest.h>

#include "ItemsScreenTest.h"
#include "abilities/UIPlayerEquipMenuScreen.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "items/RunicMachineAvailablePip.h"
#include "items/UIRunicMachineTab.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "services/PluginController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataStore.h"
#include "store/IronSourceObjectScript.h"
#include "state/GameBalance.h"
#include "store/IAPController.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabArrowIndicator.h"

namespace {

// 10 March 2026: day 69 of the year.
constexpr int kToday = 69;

// Opens the equipment menu on the runic machine's tab, presses the television and checks the pay,
// the day's count and what the tab shows. The clock is fixed and the videos and network are
// scripted, so a press has a known outcome once enough test time has run. Opening the tab also
// refreshes it and may clear the stored count, so the watch count and the last day are written
// before OpenTab. Tests that loop over cases go back to the root screen after each one, so that
// the next opening starts afresh.
class RunicMachineTest : public tw::test::ItemsScreenTest {
protected:
    void SetUp() override {
        ItemsScreenTest::SetUp();
        // 31 days of January, 28 of February and 10 of March make day 69, the value of kToday. The
        // time is fixed before any tab is opened, as the refresh compares this day with the stored
        // one.
        engine::Clock::SetUtcNow(engine::DateTime(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        UIPlayerEquipMenuScreen::RegisterTemplate();
        GameData::biomesUnlocked[1] = true;  // the machine is open
    }
    // The menu on the runic machine's tab.
    UIRunicMachineTab* OpenTab() {
        // The window has to be showing before a tab can be chosen, and the frame after each step
        // lets it take effect. The result is null when the menu did not come up, which callers
        // assert on.
        manager->Show(ScreenNames::PlayerEquipMenu);
        Frames(1);
        auto* window = manager->GetScreenComponent<UITabbedWindow>();
        if (!window) return nullptr;
        window->ShowTabIndex(UIRunicMachineTab::kTabIndex);
        Frames(1);
        return window->tabChildren[UIRunicMachineTab::kTabIndex]->GetComponent<UIRunicMachineTab>();
    }
    static std::string Remaining(UIRunicMachineTab* tab) { return Param(tab->RunicRemainingLocParams.get(), "NUM"); }
    // The first active face wins, in the order play, dead, network, and "none" means that all
    // three are off.
    static std::string Eyes(UIRunicMachineTab* tab) {
        if (tab->tvEyesPlay->activeSelf()) return "play";
        if (tab->tvEyesDead->activeSelf()) return "dead";
        if (tab->tvEyesNetwork->activeSelf()) return "network";
        return "none";
    }
    // A press on the television, then the time for the video and the button to come back.
    void Press(UIRunicMachineTab* tab) {
        tab->AdButtonClicked();
        // The button is disabled for one second after a press, so 1.1 seconds leaves it ready for
        // the next call.
        RunFor(1.1);
    }
};

TEST_F(RunicMachineTest, ViewsPayUntilTheDaysAllowanceOfRunicIsReached) {
    // A subscriber's view adds 5 to both the count and the runic, and a player's adds 1, so six
    // views or thirty reach the allowance of 30. In the last case 29 + 5 gives 34: the view is
    // paid in full, and the remainder shows "0", not -4.
    struct Case {
        const char* name;
        bool subscriber;
        int32_t startCount, views;
        int32_t count, runic;
        const char* remaining;
        bool available;
    } cases[] = {{"a subscriber's sixth view", true, 0, 6, 30, 30, "0", false},
                 {"a subscriber's fifth", true, 0, 5, 25, 25, "5", true},
                 {"a player needs thirty", false, 0, 30, 30, 30, "0", false},
                 {"past the allowance, never below 0", true, 29, 1, 34, 5, "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance starts from zero in every case, so the total read afterwards is just what
        // these views paid.
        RunicDust::Setup(0);
        IAPController::subscribedNow = c.subscriber;
        GameData::runicMachineWatchCount = c.startCount;
        // Marked as today's count, or opening the tab would clear the 29 of the last case.
        GameData::runicMachineLastDay = kToday;
        UIRunicMachineTab* tab = OpenTab();
        ASSERT_NE(tab, nullptr);
        for (int i = 0; i < c.views; ++i) Press(tab);
        EXPECT_EQ(GameData::runicMachineWatchCount, c.count);
        EXPECT_EQ(RunicDust::GetCount(), c.runic);
        EXPECT_EQ(Remaining(tab), c.remaining);
        EXPECT_EQ(UIRunicMachineTab::IsMachineAvailable(), c.available);
        EXPECT_EQ(tab->runicRemainingBarCG->alpha, c.available ? 1.0f : 0.0f);
        EXPECT_EQ(tab->RunicTV->color == tab->litRunicTV, c.available);
        EXPECT_EQ(ads->shown.size(), static_cast<size_t>(c.views));
        EXPECT_EQ(RecordsController::GetIntRecord(Record::RunicFromRunicMachine), c.runic);
        EXPECT_FALSE(manager->ClickBlockerActive());
        // The cases share one fixture, so the list of videos and the runic record are emptied by
        // hand. Otherwise the next case would also count this one's.
        ads->shown.clear();
        RecordsController::SetRecord(Record::RunicFromRunicMachine, 0);
        manager->BackToRoot();
        Frames(30);
    }
}

TEST_F(RunicMachineTest, AViewShowsTheRunicReceivedAndFliesItHome) {
    IAPController::subscribedNow = true;
    UIRunicMachineTab* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->RunicRewardCountTxt->text, "5");
    EXPECT_TRUE(tab->eliteFace->activeSelf());
    // A real tap at the button's centre, unlike Press, which calls the handler directly. Only a
    // tap can be stopped by a disabled button or a click block.
    TapOn(tab->AdViewButton->gameObject());
    EXPECT_FALSE(tab->AdViewButton->interactable);
    EXPECT_TRUE(manager->ClickBlockerActive()) << "while the video is asked for";
    // The block would swallow the second tap by itself. Lifting it leaves the disabled button as
    // the only thing in the way, and putting it back restores the state the running video expects.
    manager->UnregisterClickBlockSource(UIRunicMachineTab::kClickBlockSource);
    TapOn(tab->AdViewButton->gameObject());  // within the second: the button does not take it
    manager->RegisterClickBlockSource(UIRunicMachineTab::kClickBlockSource);
    RunFor(0.6);
    // One video for two taps shows that the second was not taken.
    ASSERT_EQ(ads->shown.size(), 1u);
    EXPECT_EQ(GameData::runicMachineWatchCount, 5);
    EXPECT_EQ(RunicDust::GetCount(), 5);
    EXPECT_EQ(GameData::runicMachineLastDay, kToday);
    auto* reward = manager->GetScreenComponent<UIRunicRewardAnimation>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->RunicCountText->text, "5");
    // Together with the 0.6 seconds above this makes one full second since the press.
    RunFor(0.4);
    EXPECT_TRUE(tab->AdViewButton->interactable) << "a second after the press";
    // A video closed without its reward pays nothing and lifts the click block; the next press
    // subscribes the handlers again, once.
    ads->outcome = tw::test::FakeRewardedAds::Outcome::Closed;
    manager->BackToRoot();
    Frames(30);
    tab = OpenTab();
    Press(tab);
    EXPECT_FALSE(manager->ClickBlockerActive());
    ads->outcome = tw::test::FakeRewardedAds::Outcome::Rewarded;
    Press(tab);
    // Three videos were shown, but the closed one paid nothing: 5 + 0 + 5 gives the 10 below.
    // Handlers subscribed twice would have paid the last video double, for 15.
    EXPECT_EQ(ads->shown.size(), 3u);
    EXPECT_EQ(RunicDust::GetCount(), 10) << "paid once for the rewarded video";
}

TEST_F(RunicMachineTest, TheTelevisionAnswersWhenNoVideoCanBeHad) {
    // With no video, the network decides between the dead face and the network face. In the last
    // case both video and network are there, so the spent allowance of 30 alone causes the
    // refusal, and only that refusal brings a popup.
    struct Case {
        const char* name;
        bool videoReady, network;
        int32_t count;
        const char* eyes;
        bool errorPopup;
    } cases[] = {{"no video, no network", false, false, 0, "network", false},
                 {"no video", false, true, 0, "dead", false},
                 {"nothing left today", true, true, 30, "dead", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->videoReady = c.videoReady;
        network->reachable = c.network;
        GameData::runicMachineWatchCount = c.count;
        GameData::runicMachineLastDay = kToday;
        UIRunicMachineTab* tab = OpenTab();
        ASSERT_NE(tab, nullptr);
        // The tab opens on the play face even when nothing is left today; the answer comes only
        // with the press.
        EXPECT_EQ(Eyes(tab), "play");
        // Called directly and not through Press, whose 1.1 seconds would run past both the
        // immediate change of face and the popup's delay.
        tab->AdButtonClicked();
        EXPECT_EQ(Eyes(tab), c.eyes);
        RunFor(0.7);
        EXPECT_EQ(manager->GetScreenComponent<UISimplePopup>() != nullptr, false) << "the popup waits 0.8 s";
        // 0.7 + 0.2 makes 0.9 seconds, just past the delay, so the two checks close in on it from
        // both sides.
        RunFor(0.2);
        UISimplePopup* popup = manager->GetScreenComponent<UISimplePopup>();
        EXPECT_EQ(popup != nullptr, c.errorPopup);
        if (popup) {
            EXPECT_EQ(popup->titleLoc->Term(), "UI_POPUP/RMACHINE_ERROR_TITLE");
        }
        EXPECT_TRUE(ads->shown.empty());
        EXPECT_FALSE(manager->ClickBlockerActive());
        manager->BackToRoot();
        Frames(30);
    }
}

TEST_F(RunicMachineTest, TheDaysCountStartsAgainWhenTheTabOpensOnAnotherDay) {
    // Yesterday's 12 is cleared and the day moves to today. A count of 0 has nothing to clear, so
    // its old day stays as it is. Today's 12 is kept.
    struct Case {
        int32_t count, lastDay;
        int32_t countAfter, dayAfter;
    } cases[] = {{12, kToday - 1, 0, kToday}, {0, kToday - 1, 0, kToday - 1}, {12, kToday, 12, kToday}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " on day " + std::to_string(c.lastDay));
        GameData::runicMachineWatchCount = c.count;
        GameData::runicMachineLastDay = c.lastDay;
        EXPECT_EQ(UIRunicMachineTab::IsMachineAvailable(), true) << "reads the count as stored";
        UIRunicMachineTab* tab = OpenTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(GameData::runicMachineWatchCount, c.countAfter);
        EXPECT_EQ(GameData::runicMachineLastDay, c.dayAfter);
        manager->BackToRoot();
        Frames(30);
    }
}

TEST_F(RunicMachineTest, TheOfferwallButtonOrTheDailyNoteShows) {
    IronSourceObjectScript::CreateInScene();  // the network's bridge tells the offerwall's availability
    // The daily note gives way only when there is an offerwall and runic is still left today. Once
    // the 30 are used up, the button and the note show together.
    struct Case {
        bool offerwall;
        int32_t count;
        bool button, resetText;
    } cases[] = {{false, 0, false, true}, {true, 0, true, false}, {true, 30, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offerwall) + " " + std::to_string(c.count));
        RecordsController::SetRecord(Record::LifetimeBlocks, 100.0);
        // Eligibility and readiness are switched together, so these cases do not tell which of the
        // two the button depends on.
        PluginController::SetOfferwallEligibility(c.offerwall);
        ads->SetOfferwallReady(c.offerwall);
        GameData::runicMachineWatchCount = c.count;
        GameData::runicMachineLastDay = kToday;
        UIRunicMachineTab* tab = OpenTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->OfferwallButton->activeSelf(), c.button);
        EXPECT_EQ(tab->resetDailyTxt->enabled(), c.resetText);
        // The separator is the note's opposite: exactly one of them is enabled.
        EXPECT_EQ(tab->resetSeperatorImg->enabled(), !c.resetText);
        manager->BackToRoot();
        Frames(30);
    }
}

TEST_F(RunicMachineTest, TheMenuKeepsTheTabClosedUntilASecondBiomeOrAPrestige) {
    struct Case {
        bool secondBiome;
        int32_t prestige;
        bool open;
    } cases[] = {{false, 0, false}, {true, 0, true}, {false, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondBiome) + " " + std::to_string(c.prestige));
        // SetUp has already opened the second biome, so each case writes the flag and the prestige
        // level itself. Either one is enough to open the tab.
        GameData::biomesUnlocked[1] = c.secondBiome;
        PrestigeController::Level = c.prestige;
        // The menu is shown without OpenTab, since the tab that helper would choose is closed in
        // the first case.
        manager->Show(ScreenNames::PlayerEquipMenu);
        Frames(1);
        auto* menu = manager->GetScreenComponent<UIPlayerEquipMenuScreen>();
        ASSERT_NE(menu, nullptr);
        UITabArrowIndicator* arrow = menu->tabArrowController.get();
        EXPECT_EQ(arrow->tabTargetData[UIRunicMachineTab::kTabIndex].moveTarget->gameObject()->activeSelf(), c.open);
        RunicMachineAvailablePip* pip = menu->runicMachinePip.get();
        ASSERT_NE(pip, nullptr);
        // The pip is compared with its own two sprites, so the check holds whatever pictures they
        // are given.
        EXPECT_EQ(pip->runicImagePip->sprite, c.open ? pip->availSprite : pip->unavailSprite) << "a closed machine leaves the pip dim, as the menu is built";
        manager->BackToRoot();
        Frames(30);
    }
}

} // namespace
