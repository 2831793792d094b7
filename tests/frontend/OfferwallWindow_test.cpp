// The offerwall and prices paid in videos in the window, over the booted game with the machine's
// local services: the runic machine's offerwall button opens the local offerwall, whose completed
// task is paid once as runic with the reward screen, and its info button explains the offerwall;
// a price of three videos counts down as the local videos are watched and raises its success on
// the last. Screenshots: the machine with its offerwall button, the offerwall, the credit paid,
// the info popup, the price counting down and paid.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "WindowTest.h"
#include "abilities/UIPlayerEquipMenuScreen.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "items/UIRunicMachineTab.h"
#include "items/UIRunicRewardAnimation.h"
#include "mining/BootedGame.h"
#include "platform/LocalServices.h"
#include "progression/RecordsController.h"
#include "state/GameDataBiomes.h"
#include "store/AdCostHelper.h"
#include "store/IronSourceObjectScript.h"
#include "store/OfferwallInfoPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class OfferwallWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::InstallLocalServices(dataDir);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    UIRunicMachineTab* OpenMachine() {
        ClickOn(UIHUDController::Instance->playerLoc->gameObject(), 20);
        auto* menu = manager->GetScreenComponent<UIPlayerEquipMenuScreen>();
        if (!menu) return nullptr;
        ClickOn(menu->tabArrowController->tabTargetData[UIRunicMachineTab::kTabIndex].moveTarget->gameObject(), 30);
        return menu->tabWindowController->tabChildren[UIRunicMachineTab::kTabIndex]->GetComponent<UIRunicMachineTab>();
    }
    static const std::type_info* LegacyPopup() {
        PopupViewController* queue = PopupViewController::Find();
        return queue ? queue->CurrentPopupType() : nullptr;
    }

    UIScreenManager* manager = nullptr;
};

TEST_F(OfferwallWindowTest, TheMachinesOfferwallPaysACompletedTaskOnceAndItsInfoExplainsIt) {
    Seconds(6);  // the network starts five seconds into the scene and offers its offerwall
    GameData::biomesUnlocked[1] = true;
    RecordsController::SetRecord(Record::LifetimeBlocks, 150.0);  // mined past the first 100 since the load
    ASSERT_TRUE(IronSourceObjectScript::isOfferwallEligible) << "the start-up check lets a new player in";
    UIRunicMachineTab* tab = OpenMachine();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->OfferwallButton->activeInHierarchy());
    Shot("offerwall-button.png");

    ClickOn(tab->OfferwallButton->transform()->Find("InfoButton")->gameObject(), 40);
    ASSERT_NE(LegacyPopup(), nullptr);
    EXPECT_EQ(*LegacyPopup(), typeid(OfferwallInfoPopup));
    Shot("offerwall-info.png");
    PressEscape(2);
    EXPECT_EQ(LegacyPopup(), nullptr) << "the back key closes it";
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::PlayerEquipMenu) << "and only it: the machine is still open";
    ASSERT_TRUE(tab->OfferwallButton->activeInHierarchy());
    ClickOn(tab->OfferwallButton.get(), 10);
    GameObject* task = GameObject::Find("PlaceholderAd/Task10");
    ASSERT_NE(task, nullptr) << "the local offerwall";
    ClickOn(task, 5);
    Shot("offerwall-open.png");
    ClickOn(GameObject::Find("PlaceholderAd/Close"), 10);
    EXPECT_EQ(RunicDust::GetCount(), 10);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::RunicRewardAnimation);
    EXPECT_EQ(manager->GetScreenComponent<UIRunicRewardAnimation>()->RunicCountText->text, "10");
    Shot("offerwall-paid.png");

    // The network's next check reports the same total again: it is not paid twice.
    IronSourceObjectScript::ironSourceInstance->CheckOfferwallCredits();
    Step(2);
    EXPECT_EQ(RunicDust::GetCount(), 10);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::OfferwallCompletions), 1);
}

TEST_F(OfferwallWindowTest, APriceInVideosCountsDownAsTheyAreWatched) {
    int paid = 0;
    Resources::RegisterTemplate(ScreenNames::TemplatePath("AdPriceScreen"), [&paid](Transform* parent) {
        GameObject* root = ScreenTemplates::ScreenRoot(parent, "AdPriceScreen");
        root->AddComponent<UIScreenManager::UIScreen>()->isModal = true;
        AdCostHelper* price = AdCostHelper::BuildButton(root->transform(), "ResetButton", "ResetTeam", 3, AdsController::AdPlacements::ResetTeam);
        price->OnSuccessAdTotalWatched.Add(Action::Anonymous([&paid] { ++paid; }));
        return root;
    });
    manager->Show("AdPriceScreen");
    Step(30);
    UIScreenManager::UIScreen* screen = manager->LoadedScreen("AdPriceScreen");
    ASSERT_NE(screen, nullptr);
    GameObject* button = screen->transform()->Find("ResetButton")->gameObject();
    auto* price = button->GetComponent<AdCostHelper>();
    EXPECT_EQ(price->adCostText->text, "\u25B6 3/3");
    for (const char* shown : {"\u25B6 2/3", "\u25B6 1/3", "\u25B6 3/3"}) {
        ClickOn(button, 3);
        GameObject* watch = GameObject::Find("PlaceholderAd/Watch to the end");
        ASSERT_NE(watch, nullptr) << "the local video";
        ClickOn(watch, 3);
        EXPECT_EQ(price->adCostText->text, shown);
        if (std::string(shown) == "\u25B6 1/3") Shot("ad-price-counting.png");
    }
    EXPECT_EQ(paid, 1) << "the last video pays";
    EXPECT_EQ(manager->ClickBlockSourceCount(), 0);
}

} // namespace
