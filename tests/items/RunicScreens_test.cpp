// The runic label (it follows every change of the amount, once however often it is enabled, and
// a tap opens the runic packs) and the runic reward screen (the amount received, gone for good
// five seconds later).
#include <gtest/gtest.h>

#include "ItemsScreenTest.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "items/UIRunicCount.h"

namespace {

class RunicScreensTest : public tw::test::ItemsScreenTest {};

TEST_F(RunicScreensTest, TheLabelFollowsTheAmountAndATapOpensTheRunicPacks) {
    engine::GameObject* go = ScreenTemplates::Label(manager->transform(), "Runic", "", 20);
    auto* label = go->AddComponent<UIRunicCount>();
    label->targetText = go->GetComponent<engine::Text>();
    RunicDust::Setup(12);
    EXPECT_EQ(label->targetText->text, "12");
    go->SetActive(false);
    go->SetActive(true);  // enabled again: still one subscription
    int updates = 0;
    RunicDust::CurrencyUpdated.Add(engine::Delegate<void()>::Anonymous([&] { ++updates; }));
    RunicDust::Award(30, RunicDust::RunicRewardOrigins::RunicMachine);
    EXPECT_EQ(label->targetText->text, "42");
    go->SetActive(false);
    RunicDust::Spend(40, "itemcost");
    EXPECT_EQ(label->targetText->text, "42") << "not listening while disabled";
    EXPECT_EQ(updates, 2);

    label->targetText = nullptr;  // a label without its text only opens the store
    label->ShowRunicStore();
    Frames(1);
    EXPECT_TRUE(Shown(ScreenNames::StoreScreen));
    EXPECT_EQ(manager->GetScreenComponent<UITabbedWindow>()->m_lastIndex, UIRunicCount::kRunicStoreTab);
}

TEST_F(RunicScreensTest, TheRewardScreenShowsTheRunicReceivedAndGoesAfterFiveSeconds) {
    for (int32_t count : {5, 0}) {
        SCOPED_TRACE(count);
        manager->Show(UIRunicRewardAnimation::PrefabScreenName);
        auto* reward = manager->GetScreenComponent<UIRunicRewardAnimation>();
        ASSERT_NE(reward, nullptr);
        reward->SetRunicCount(count);
        EXPECT_EQ(reward->RunicCountText->text, count > 0 ? "5" : "+") << "0 keeps the template's text";
        RunFor(4.9);
        EXPECT_TRUE(Shown(ScreenNames::RunicRewardAnimation));
        RunFor(0.2);
        EXPECT_FALSE(Shown(ScreenNames::RunicRewardAnimation));
        EXPECT_EQ(manager->LoadedScreen(ScreenNames::RunicRewardAnimation), nullptr) << "removed for good";
    }
}

} // namespace
