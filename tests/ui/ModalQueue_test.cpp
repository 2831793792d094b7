/*
 * Checks how the screen manager lines up modal popups and blocks taps on the screens below.
 * Entries queued behind an open modal wait, and each close brings up the next one and runs its
 * fill-in callback. Forced entries clear the way to the root screen instead, unless the daily
 * reward is showing. The click blocker is separate from the queue: it stays on while at least one
 * named source holds it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ScreenFixture.h"
#include "ui/UISimplePopup.h"

using namespace engine;
using tw::test::ScreenTest;

namespace {

class ModalQueueTest : public ScreenTest {};

TEST_F(ModalQueueTest, DailyRewardIsNeverQueuedTwiceWhilePopupsShowInTurn) {
    manager->Show("Modal");
    std::vector<std::string> filled;
    // The false means not forced, so the entry waits behind the open modal and its callback does
    // not run yet.
    manager->QueueModal(UIPopupQueueData("DailyReward", [&] { filled.push_back("reward"); }), false);
    manager->QueueModal(UIPopupQueueData("DailyReward", [&] { filled.push_back("reward again"); }), false);
    UISimplePopup::CreatePopup_TwoButton_directText("First", "one", false, nullptr, nullptr);
    UISimplePopup::CreatePopup_TwoButton_directText("Second", "two", false, nullptr, nullptr);
    // Four requests leave three entries: the second daily reward is dropped, and its callback
    // never runs. The two simple popups share a screen name yet both stay, so the duplicate rule
    // does not cover them.
    EXPECT_EQ(manager->QueuedModalCount(), 3u);
    EXPECT_EQ(Active().front(), "Modal");

    manager->Back();  // the modal closes: the oldest entry shows and is filled in
    EXPECT_EQ(Active().front(), "DailyReward");
    EXPECT_EQ(filled, Names{"reward"});
    manager->Hide("DailyReward");
    ASSERT_EQ(manager->GetActiveScreenName(), "SimplePopup");
    auto* popup = manager->GetScreenComponent<UISimplePopup>();
    EXPECT_EQ(popup->titleText->text, "First");
    EXPECT_EQ(manager->QueuedModalCount(), 1u);
    popup->OnOkayButton();  // removed: the second popup shows in a fresh instance
    auto* second = manager->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(second, nullptr);
    // The first popup's pointer is only compared here, not read, because that popup has been
    // closed and removed.
    EXPECT_NE(second, popup);
    EXPECT_EQ(second->titleText->text, "Second");
    EXPECT_EQ(manager->QueuedModalCount(), 0u);
    second->OnCancelButton();
    EXPECT_EQ(Active(), Names{"Main"});
    EXPECT_EQ(filled, Names{"reward"});
}

TEST_F(ModalQueueTest, ForcedEntriesUnwindExceptPastTheDailyReward) {
    manager->Show("Menu");
    bool shown = false;
    manager->QueueModal(UIPopupQueueData("Modal", [&] { shown = true; }), true);
    EXPECT_TRUE(shown);  // unwound to the root first, then shown at once
    EXPECT_EQ(Active(), (Names{"Modal", "Main"}));
    manager->Back();

    manager->Show("DailyReward");
    shown = false;
    // Forcing does not push the daily reward away. The entry stays queued, and the Back below
    // closes the reward and lets it show.
    manager->QueueModal(UIPopupQueueData("Modal", [&] { shown = true; }), true);
    EXPECT_FALSE(shown);
    EXPECT_EQ(Active().front(), "DailyReward");
    manager->Back();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Active(), (Names{"Modal", "Main"}));

    // An entry whose screen cannot be shown is dropped without its callback.
    manager->Back();
    bool lost = false;
    manager->QueueModal(UIPopupQueueData("NoSuchScreen", [&] { lost = true; }), false);
    EXPECT_FALSE(lost);
    // The failed entry also leaves the queue, so it cannot hold up later ones.
    EXPECT_EQ(manager->QueuedModalCount(), 0u);
}

TEST_F(ModalQueueTest, ClickBlockSourcesAreASet) {
    GameObject* blocker = manager->screenBlocker.get();
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(manager->ClickBlockerActive());
    manager->RegisterClickBlockSource("ChestAd");
    // Registering a name again adds nothing, so three calls give two sources, and a single
    // unregister releases "ChestAd". Sources are not counted per call: two users of one name would
    // release each other.
    manager->RegisterClickBlockSource("ChestAd");
    manager->RegisterClickBlockSource("Boss");
    EXPECT_EQ(manager->ClickBlockSourceCount(), 2);
    EXPECT_TRUE(blocker->activeSelf());
    manager->UnregisterClickBlockSource("ChestAd");
    // Releasing a name that was never held changes nothing, and "Boss" still keeps the blocker up.
    manager->UnregisterClickBlockSource("NeverHeld");
    EXPECT_EQ(manager->ClickBlockSourceCount(), 1);
    EXPECT_TRUE(manager->ClickBlockerActive());
    manager->UnregisterClickBlockSource("Boss");
    EXPECT_EQ(manager->ClickBlockSourceCount(), 0);
    EXPECT_FALSE(blocker->activeSelf());

    // While held, the blocker takes the taps meant for the screens below.
    manager->Show("Menu");
    int clicks = 0;
    GameObject* button = ScreenTemplates::ButtonWithLabel(manager->GetActiveScreen("Menu")->transform(), "B", "", 0, 0, 200, 100);
    button->GetComponent<Button>()->onClick.Add(Action::Anonymous([&] { ++clicks; }));
    Frames(20);
    Tap(270, 480);
    // This first tap proves that the button can be reached, so the unchanged count after the next
    // one is due to the blocker.
    EXPECT_EQ(clicks, 1);
    manager->RegisterClickBlockSource("prestige");
    Tap(270, 480);
    EXPECT_EQ(clicks, 1);
}

} // namespace
