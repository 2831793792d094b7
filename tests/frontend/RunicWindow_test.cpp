// Runic in the window, over the booted game: the HUD's runic label; the HUD's player button opens
// the equipment menu, whose runic machine plays the local placeholder video, shows the runic
// received, flies it home and raises the label, and once the day's allowance is used up shows its
// dead eyes and the error popup; the spend popups with enough and with too little, a short player
// led from the flyby and the pack offer through a scripted purchase to the shower, and a pack
// purchase cancelled in the store, offered again by the retry screen and bought. Screenshots: the
// machine's tab, the reward screen, the used-up machine, a spend popup, a short price in red, the
// shower, the purchase's dots, its cancel, the retry screen and its success.
#include <algorithm>
#include <string>

#include "abilities/UIPlayerEquipMenuScreen.h"
#include "core/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/WindowTest.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "items/UIRunicCount.h"
#include "items/UIRunicMachineTab.h"
#include "items/UIRunicRewardAnimation.h"
#include "items/UISpendBlocksPopup.h"
#include "items/UISpendPicksPopup.h"
#include "items/UISpendRunicPopup.h"
#include "mining/BootedGame.h"
#include "platform/PlaceholderAds.h"
#include "progression/RecordsController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/GameDataStore.h"
#include "store/IAPController.h"
#include "store/PurchasePopup.h"
#include "support/FakePurchasing.h"
#include "support/FakeReachability.h"
#include "support/PlayingSounds.h"
#include "support/TestScreens.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class RunicWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        tw::test::RegisterTestScreen(ScreenNames::StoreScreen, true);  // the store's own screen comes with the store
        platform::Service<platform::RewardedAds>::Install(platform::PlaceholderAds());
        store = &tw::test::FakePurchasing::Install();
        tw::test::FakeReachability::Install();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        ResourceManager::Init();
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
        GameData::biomesUnlocked[1] = true;  // a second biome: the machine is open
    }
    // A button of the shown screen by its path under the screen's root.
    GameObject* Part(const std::string& path) const {
        UIScreenManager::UIScreen* front = manager->LoadedScreen(manager->GetActiveScreenName());
        Transform* t = front ? front->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    std::string HudRunic() const {
        auto* label = UIHUDController::Instance->runicLoc->GetComponent<UIRunicCount>();
        return label && label->targetText ? label->targetText->text : "<none>";
    }
    static bool Sounded(const std::string& label) {
        const auto labels = tw::test::PlayingSoundLabels();
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }
    UIRunicMachineTab* OpenMachine() {
        UIHUDController* hud = UIHUDController::Instance.get();
        ClickOn(hud->playerLoc->gameObject(), 20);
        auto* menu = manager->GetScreenComponent<UIPlayerEquipMenuScreen>();
        if (!menu) return nullptr;
        ClickOn(menu->tabArrowController->tabTargetData[UIRunicMachineTab::kTabIndex].moveTarget->gameObject(), 30);
        return menu->tabWindowController->tabChildren[UIRunicMachineTab::kTabIndex]->GetComponent<UIRunicMachineTab>();
    }

    PurchasePopup* Popup() const {
        PopupViewController* queue = ResourceManager::PopupViewController.get();
        return queue && queue->currentView && typeid(*queue->currentView) == typeid(PurchasePopup)
                   ? static_cast<PurchasePopup*>(queue->currentView.get())
                   : nullptr;
    }

    UIScreenManager* manager = nullptr;
    tw::test::FakePurchasing* store = nullptr;
};

TEST_F(RunicWindowTest, TheMachinePaysAVideoIntoTheHudUntilTheDayIsUsedUp) {
    RunicDust::Setup(7);
    Step(2);
    EXPECT_EQ(HudRunic(), "7");
    UIRunicMachineTab* tab = OpenMachine();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::PlayerEquipMenu);
    EXPECT_TRUE(tab->isActivated());
    Shot("runic-machine-tab.png");

    ClickOn(tab->AdViewButton->gameObject(), 40);  // the fairy kicks, the video comes 0.5 s later
    GameObject* watch = GameObject::Find("PlaceholderAd/Watch to the end");
    ASSERT_NE(watch, nullptr) << "the local video network's screen";
    ClickOn(watch, 20);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::RunicRewardAnimation);
    EXPECT_EQ(manager->GetScreenComponent<UIRunicRewardAnimation>()->RunicCountText->text, "1");
    EXPECT_EQ(HudRunic(), "8");
    Shot("runic-reward.png");
    Step(60 * 5 + 10);  // the icon flies into the HUD and the screen goes
    EXPECT_EQ(manager->LoadedScreen(ScreenNames::RunicRewardAnimation), nullptr);
    EXPECT_EQ(GameData::runicMachineWatchCount, 1);

    GameData::runicMachineWatchCount = GameBalance::gameBalance->RunicMachineWatchLimit;
    tab->RefreshView();
    ClickOn(tab->AdViewButton->gameObject(), 60);
    EXPECT_TRUE(tab->tvEyesDead->activeSelf());
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::SimplePopup);
    EXPECT_EQ(manager->GetScreenComponent<UISimplePopup>()->titleLoc->Term(), "UI_POPUP/RMACHINE_ERROR_TITLE");
    Shot("runic-machine-used-up.png");
}

TEST_F(RunicWindowTest, SpendPopupsPayWithEnoughAndLeadAShortPlayerToMoreRunic) {
    // Enough runic: Yes pays and calls back.
    RunicDust::Setup(100);
    int paid = 0;
    UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_SKILLRESET_TITLE", "UI_POPUP/SPENDRUNIC_SKILLRESET_BODY",
                                   "ResetSkillPoints", 30, [&] { ++paid; }, "", true);
    Step(30);
    Shot("spend-runic.png");
    ClickOn(Part("Box/YesButton"), 10);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(RunicDust::GetCount(), 70);
    EXPECT_EQ(HudRunic(), "70");

    // Too little: the flyby, then the store's runic packs.
    UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_ART_SLOT_TITLE", "UI_POPUP/SPENDRUNIC_ART_SLOT_BODY",
                                   "AddArtifactSlot", 500, [&] { ++paid; }, "", true);
    Step(30);
    ClickOn(Part("Box/YesButton"), 30);
    EXPECT_EQ(paid, 1);
    const std::type_info* legacy = ResourceManager::PopupViewController->CurrentPopupType();
    EXPECT_TRUE(legacy && *legacy == typeid(FlybyPopup));
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::StoreScreen);
    Step(120);  // the flyby leaves

    // The pack offer to a player who bought before: the smallest covering pack, bought, showered.
    manager->BackToRoot();
    Step(30);
    RecordsController::SetRecord(Record::IAPsPurchasedValid, 1);
    UISpendRunicPopup::CreateBuyMorePopup(500, false);
    Step(30);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::SimplePopup);
    ClickOn(Part("Box/OkayButton"), 3);
    ASSERT_FALSE(store->purchases.empty());
    EXPECT_EQ(store->purchases.back(), IAPController::ProductId(IAP::RunicLarge)) << "430 short: 800 covers it";
    EXPECT_EQ(RunicDust::GetCount(), 70 + IAPController::RunicRewardForIAP(IAP::RunicLarge, false));
    EXPECT_TRUE(Sounded("IAPBuy"));
    Step(50);  // the crystals fall 0.5 s after the sound
    EXPECT_NE(Object::FindObjectOfType<RunicPurchasedParticleSystem>(), nullptr);
    Shot("runic-shower.png");
    Step(60 * 10);

    // Picks short: a red price and a sound, the popup stays; No closes it.
    GameData::currentPicks = 10;
    UISpendPicksPopup::CreateModal("UI_POPUP/BOSS_TIMER_RESET_TITLE", "UI_POPUP/BOSS_TIMER_RESET_BODY_PICKS",
                                   "BossResetPicks", 5000, [&] { ++paid; }, "", true);
    Step(30);
    ClickOn(Part("Box/YesButton"), 5);
    EXPECT_TRUE(Sounded("InsufficientFunds"));
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::SpendPicksPopup);
    EXPECT_EQ(manager->GetScreenComponent<UISpendPicksPopup>()->picksCountOnYesText->color, UISpendPopup::kShort);
    Shot("spend-picks-short.png");
    ClickOn(Part("Box/NoButton"), 30);
    EXPECT_EQ(GameData::currentPicks, 10);

    // Blocks enough, the feature paying in its callback.
    GameData::activeBlockInventory[EnumIndexOf(BlockIndex::Carrot)] = 12;
    UISpendBlocksPopup::CreateModal("UI_POPUP/BOSS_TIMER_RESET_TITLE", "UI_POPUP/BOSS_TIMER_RESET_BODY_CARROT",
                                    "BossResetCarrots", 10, [&] { ++paid; }, BlockIndex::Carrot, "", true);
    Step(30);
    ClickOn(Part("Box/YesButton"), 30);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Carrot), 12) << "the callback pays";
    EXPECT_EQ(manager->LoadedScreen(ScreenNames::SpendBlocksPopup), nullptr);
}

TEST_F(RunicWindowTest, ACancelledPackPurchaseOffersTheRetryWhichBuysIt) {
    RunicDust::Setup(70);
    RecordsController::SetRecord(Record::IAPsPurchasedValid, 1);  // a buyer before: the pack is offered
    store->answerLater = true;
    store->failWith = platform::Purchasing::FailureReason::UserCancelled;  // told when the store answers
    UISpendRunicPopup::CreateBuyMorePopup(500, false);
    Step(30);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::SimplePopup);
    ClickOn(Part("Box/OkayButton"), 60);
    ASSERT_EQ(store->purchases.size(), 1u);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->currentWindowState, PurchasePopup::PurchasePopupStates::Waiting);
    Shot("purchase-waiting.png");

    store->Answer();
    Step(10);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->currentWindowState, PurchasePopup::PurchasePopupStates::ShowRetry);
    Shot("purchase-cancelled.png");
    Seconds(1.6);
    EXPECT_EQ(Popup(), nullptr);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::RetryPurchasePopup);
    Step(30);
    Shot("purchase-retry.png");
    EXPECT_EQ(RunicDust::GetCount(), 70) << "a cancelled purchase pays nothing";

    store->failWith.reset();
    store->answerLater = false;
    ClickOn(Part("Box/RetryButton"), 10);
    ASSERT_EQ(store->purchases.size(), 2u);
    EXPECT_EQ(store->purchases[1], store->purchases[0]) << "the same pack again";
    EXPECT_EQ(RunicDust::GetCount(), 70 + IAPController::RunicRewardForIAP(IAP::RunicLarge, false));
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->currentWindowState, PurchasePopup::PurchasePopupStates::Success);
    EXPECT_EQ(manager->LoadedScreen(ScreenNames::RetryPurchasePopup), nullptr);
    Step(20);
    Shot("purchase-success.png");
    Seconds(1.6);
    EXPECT_EQ(Popup(), nullptr);
}

} // namespace
