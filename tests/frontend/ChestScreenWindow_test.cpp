// The chest screen in the window, over the booted game: the HUD's chest button opens it with a
// slot in each state and the countdown running; a waiting slot's info popup shows its unlock time
// and drop lines, and its start button starts the unlock; the free chest offers a video that
// doubles it, played by the local video network.
#include <gtest/gtest.h>

#include "chests/ChestController.h"
#include "chests/ui/UIChestDropInfoLine.h"
#include "chests/ui/UIChestInfoPopup.h"
#include "chests/ui/UIChestStoreTab.h"
#include "chests/ui/UIChestWidget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/WindowTest.h"
#include "mining/BootedGame.h"
#include "platform/PlaceholderAds.h"
#include "platform/Service.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "support/ChestOpenings.h"
#include "support/FakeReachability.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;
using SlotState = ChestData::ChestState;

namespace {

class ChestScreenWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::Service<platform::RewardedAds>::Install(platform::PlaceholderAds());
        tw::test::FakeReachability::Install();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        chests = ChestController::instance();
        for (Biomes b : {Biomes::Desert, Biomes::Snow}) GameData::biomesUnlocked[static_cast<size_t>(b)] = true;
    }
    UIChestStoreTab* OpenFromHud() {
        ClickOn(UIHUDController::Instance->chestLoc->gameObject(), 20);
        return manager->GetActiveScreenComponent<UIChestStoreTab>();
    }
    static int32_t Opened(ChestSize s) {
        const auto i = static_cast<size_t>(s);
        return i < GameData::chestsOpened.size() ? GameData::chestsOpened[i] : 0;
    }

    UIScreenManager* manager = nullptr;
    ChestController* chests = nullptr;
};

TEST_F(ChestScreenWindowTest, TheChestButtonShowsTheSlotsAndAWaitingChestStartsFromItsPopup) {
    // Slot 0 waits, slot 1 counts down, slot 2 is ready, slot 3 is empty.
    for (ChestSize kind : {ChestSize::iron, ChestSize::gold, ChestSize::silver}) ASSERT_TRUE(chests->TryAddChest(kind));
    chests->chests[1].StartChestTimer();
    chests->chests[2].ForceToOpen();
    UIChestStoreTab* tab = OpenFromHud();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::ChestScreen);
    const std::string counting = tab->chestWidgets[1]->timerText->text;
    Step(130);
    EXPECT_NE(tab->chestWidgets[1]->timerText->text, counting) << "the countdown runs";
    EXPECT_TRUE(tab->chestWidgets[3]->emptyRoot->activeSelf());
    EXPECT_FALSE(tab->LockedOverlays[0]->activeSelf()) << "discovery is open in the third biome";
    Shot("chest-screen.png");

    // The gold chest counts down, so the iron one cannot start yet; the popup says so.
    ClickOn(tab->chestWidgets[0]->gameObject(), 30);
    auto* info = manager->GetScreenComponent<UIChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_targetChest, &chests->chests[0]);
    EXPECT_TRUE(info->maybeDropsArea->activeInHierarchy());
    EXPECT_TRUE(info->m_blockLine->gameObject()->activeInHierarchy());
    EXPECT_FALSE(info->startCountdownButton->interactable);
    Shot("chest-info-popup.png");
    manager->BackToRoot();
    Step(10);

    // With the gold chest open, the iron chest starts from its popup.
    chests->chests[1].ForceToOpen();
    chests->chests[1].OpenChest();
    EXPECT_EQ(tw::test::CloseChestOpenings(), 1);
    Step(5);
    tab = OpenFromHud();
    ASSERT_NE(tab, nullptr);
    ClickOn(tab->chestWidgets[0]->gameObject(), 30);
    info = manager->GetScreenComponent<UIChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->startCountdownButton->interactable);
    ClickOn(info->startCountdownButton->gameObject(), 30);
    EXPECT_EQ(chests->chests[0].chestState, SlotState::Timer);
    Step(70);  // the slot's next tick
    EXPECT_EQ(tab->chestWidgets[0]->timerText->text, chests->chests[0].GetTimeCountdownString());
    Shot("chest-screen-unlocking.png");

    // A premium kind on sale: its guaranteed lines over the chance lines, and its runic price.
    manager->Show(ScreenNames::ChestOpenPopup);
    info = manager->GetScreenComponent<UIChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    info->SetIAPChestSize(ChestSize::gold_premium);
    Step(20);
    EXPECT_TRUE(info->guaranteeDropsArea->activeInHierarchy());
    Shot("chest-info-premium.png");
}

TEST_F(ChestScreenWindowTest, TheFreeChestIsDoubledByTheLocalVideo) {
    chests->freeChests[0].ForceToOpen();
    UIChestStoreTab* tab = OpenFromHud();
    ASSERT_NE(tab, nullptr);
    ClickOn(tab->freeChestWidget->gameObject(), 30);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::ChestDoublePopup);
    Shot("chest-double-offer.png");
    ClickOn(manager->GetScreenComponent<UISimplePopup>()->OkayButtonImage->gameObject(), 30);
    GameObject* watch = GameObject::Find("PlaceholderAd/Watch to the end");
    ASSERT_NE(watch, nullptr) << "the local video network's screen";
    ClickOn(watch, 30);
    EXPECT_EQ(tw::test::CloseChestOpenings(), 2) << "the double opens as the first one's scene closes";
    EXPECT_EQ(Opened(ChestSize::free), 2) << "the free chest and its double";
    EXPECT_EQ(manager->ClickBlockSourceCount(), 0);
    EXPECT_EQ(chests->freeChests[0].chestState, SlotState::Timer) << "the free chest counts again";
}

} // namespace
