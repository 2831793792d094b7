// The subscription in the window, over the booted game with the machine's local services (the
// sandbox store, the embedded backend): the runic tab's subscription row opens the subscription's
// offer, a sandbox subscription brings the first subscriber's celebration, the subscriber's VIP
// row opens the VIP screen, which loads the server's time, shows the queued runic with its bar
// and countdown, pays it into the reward screen and copies the community link code the backend
// keeps; the runic tab's premium chest opens its info popup, and its free-runic row shows once
// the runic machine is open. Screenshots: the offer, the celebration, the VIP screen loading and
// shown, the drip paid, the runic tab's lower rows with the HUD's store dot.
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL2/SDL.h>

#include "WindowTest.h"
#include "chests/ui/UIChestInfoPopup.h"
#include "engine/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "items/UIRunicRewardAnimation.h"
#include "mining/BootedGame.h"
#include "platform/Backend.h"
#include "platform/LocalServices.h"
#include "platform/Service.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataBiomes.h"
#include "store/EliteAnimationScript.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "store/UIChestIAPButton.h"
#include "store/UIRunicStoreTab.h"
#include "store/UIStoreScreen.h"
#include "store/UISubscriptionPopup.h"
#include "store/UIVIPScreen.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class VIPWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::InstallLocalServices(dataDir);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
        Seconds(1);  // the store starts with the catalogue
    }
    UIRunicStoreTab* OpenRunicTab() {
        // A landscape window keeps the store open beside the game after the screens unwind.
        if (!manager->GetActiveScreen(ScreenNames::StoreScreen)) ClickOn(UIHUDController::Instance->storeLoc->gameObject(), 20);
        auto* store = manager->GetScreenComponent<UIStoreScreen>();
        if (!store) return nullptr;
        store->tabWindowController->ShowTabIndex(UIStoreScreen::kRunicTab);
        Step(20);
        return UIRunicStoreTab::Instance();
    }
    // The list scrolled until the element is wholly in sight, as a player would drag it.
    void ScrollTo(UIRunicStoreTab* tab, GameObject* element) {
        RectTransform* viewport = tab->contentRootRect->parentRect();
        auto* scroll = viewport->gameObject()->GetComponent<ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        for (float position = 1; position >= -0.001f; position -= 0.05f) {
            scroll->set_verticalNormalizedPosition(std::max(0.0f, position));
            Step(1);
            const Rect view = viewport->WorldRect(), it = RectOf(element)->WorldRect();
            if (it.y >= view.y && it.y + it.height <= view.y + view.height) return;
        }
        FAIL() << element->name() << " never came into sight";
    }
    static UIRunicStoreButton* ButtonOf(UIRunicStoreTab* tab, IAP product) {
        for (auto* b : tab->gameObject()->GetComponentsInChildren<UIRunicStoreButton>(true))
            if (b->iapType == product) return b;
        return nullptr;
    }
    GameObject* Part(const std::string& path) const {
        UIScreenManager::UIScreen* front = manager->LoadedScreen(manager->GetActiveScreenName());
        Transform* t = front ? front->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

    UIScreenManager* manager = nullptr;
};

TEST_F(VIPWindowTest, ASandboxSubscriptionCelebratesAndTheVIPScreenPaysTheDrip) {
    UIRunicStoreTab* tab = OpenRunicTab();
    ASSERT_NE(tab, nullptr);
    UIRunicStoreButton* monthly = ButtonOf(tab, IAP::RunicSubscription);
    ASSERT_NE(monthly, nullptr);
    ScrollTo(tab, monthly->buttonTransform->gameObject());
    ClickOn(monthly->buttonTransform->gameObject(), 40);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::SubscriptionPopup);
    EXPECT_EQ(Part("Box/JoinMonthlyButtonOffer/JoinMonthlyButton/Label")->GetComponent<Text>()->text, "Monthly $ 9.99");
    Shot("subscription-popup.png");

    ClickOn(Part("Box/JoinMonthlyButtonOffer/JoinMonthlyButton"), 10);
    Step(30);
    ASSERT_TRUE(IAPController::IsSubscribed()) << "the sandbox store sold it";
    auto* celebration = Object::FindObjectOfType<EliteAnimationScript>();
    ASSERT_NE(celebration, nullptr) << "a first subscription celebrates";
    Seconds(1.2);
    EXPECT_TRUE(celebration->spotlight->activeSelf());
    Shot("elite-celebration.png");
    Seconds(3);
    EXPECT_FALSE(celebration->spotlight->activeSelf()) << "the emote ended";
    Seconds(6);
    EXPECT_EQ(Object::FindObjectOfType<EliteAnimationScript>(), nullptr) << "and the celebration went";
    EXPECT_TRUE(EliteAnimationButtonScript::Instance->ThisShieldImage->gameObject()->activeInHierarchy()) << "the VIP badge";

    manager->BackToRoot();
    Step(30);
    tab = OpenRunicTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->vipRow->activeInHierarchy());
    ScrollTo(tab, tab->vipRow.get());
    EXPECT_FALSE(ButtonOf(tab, IAP::RunicSubscription)->gameObject()->activeInHierarchy());
    ClickOn(tab->vipRow->transform()->Find("OpenButton")->gameObject(), 15);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::VIPScreen);
    auto* vip = manager->GetScreenComponent<UIVIPScreen>();
    EXPECT_EQ(vip->loadingGroup->alpha, 1.0f);
    Shot("vip-loading.png");
    Seconds(1.5);  // the server's time answers, then the main group fades in
    EXPECT_EQ(vip->mainGroup->alpha, 1.0f);
    EXPECT_EQ(vip->runicCountText->text, "x20") << "a subscriber who never collected";
    EXPECT_FLOAT_EQ(vip->runicBarFillImage->fillAmount, 0.2f);
    EXPECT_NE(vip->nextRunicText->text.find("Next refill in "), std::string::npos);
    Shot("vip-screen.png");

    const int32_t before = RunicDust::GetCount();
    ClickOn(vip->collectRunicButton->gameObject(), 10);
    EXPECT_EQ(RunicDust::GetCount(), before + 20);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::RunicRewardAnimation);
    EXPECT_EQ(manager->GetScreenComponent<UIRunicRewardAnimation>()->RunicCountText->text, "20");
    Shot("vip-collected.png");
}

TEST_F(VIPWindowTest, TheVIPScreensLinkCodeIsKeptByTheBackendAndTheBackKeyClosesIt) {
    // A subscriber already: the screen opens from the runic tab's VIP row.
    IAPController::RedeemIAP(IAP::RunicSubscriptionAnnual);
    Seconds(10);  // the celebration plays out
    manager->BackToRoot();
    Step(30);
    UIRunicStoreTab* tab = OpenRunicTab();
    ASSERT_NE(tab, nullptr);
    ScrollTo(tab, tab->vipRow.get());
    ClickOn(tab->vipRow->transform()->Find("OpenButton")->gameObject(), 4);
    Seconds(1.5);
    auto* vip = manager->GetScreenComponent<UIVIPScreen>();
    ASSERT_NE(vip, nullptr);
    ClickOn(Part("Box/Main/CopyCodeButton"), 10);
    const std::string code = Clipboard::GetText();
    ASSERT_EQ(code.rfind("!link " + GameData::playfabID + " ", 0), 0u) << code;
    const std::string uuid = code.substr(code.rfind(' ') + 1);
    EXPECT_EQ(uuid.size(), 36u);
    ClickOn(Part("Box/Main/NotWorkingButton"), 40);
    EXPECT_TRUE(vip->inputGroup->gameObject()->activeSelf());
    EXPECT_EQ(vip->discordCodeText->text, code) << "the same code, to copy by hand";
    Shot("vip-code.png");
    std::string kept;
    platform::Service<platform::Backend>::Get().GetUserData(
        {"discordLinkUuid"}, [&kept](const auto& data) {
            if (auto it = data.find("discordLinkUuid"); it != data.end()) kept = it->second.value;
        },
        nullptr);
    for (int i = 0; i < 10 && kept.empty(); ++i) Step(1);
    EXPECT_EQ(kept, uuid) << "the backend keeps it for this player";

    PressEscape(30);
    EXPECT_EQ(manager->GetActiveScreen(ScreenNames::VIPScreen), nullptr);
}

TEST_F(VIPWindowTest, ThePremiumChestsAndTheFreeRunicRowOfTheRunicTab) {
    GameData::biomesUnlocked[1] = true;  // the runic machine is open
    RunicDust::Award(500, RunicDust::RunicRewardOrigins::Tutorial);
    UIRunicStoreTab* tab = OpenRunicTab();
    ASSERT_NE(tab, nullptr);
    auto chests = tab->gameObject()->GetComponentsInChildren<UIChestIAPButton>();
    ASSERT_EQ(chests.size(), 3u);
    ScrollTo(tab, chests[0]->gameObject());
    EXPECT_EQ(chests[0]->costText->text, std::to_string(chests[0]->GetCostForChest()));
    EXPECT_EQ(chests[0]->nameText->text, "Premium Gold Chest");
    GameObject* free = tab->contentRootRect->transform()->Find("FreeRunicRow")->gameObject();
    EXPECT_TRUE(free->activeSelf()) << "shown once the machine is open";
    Shot("runic-store-premium.png");

    ClickOn(chests[0]->gameObject(), 30);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::ChestOpenPopup);
    EXPECT_EQ(manager->GetScreenComponent<UIChestInfoPopup>()->m_targetSize, ChestSize::gold_premium);
    manager->BackToRoot();
    Step(30);

    // The free runic row leads to the runic machine's tab of the equipment menu.
    tab = OpenRunicTab();
    GameObject* go = tab->contentRootRect->transform()->Find("FreeRunicRow/GoButton")->gameObject();
    ScrollTo(tab, go);
    ClickOn(go, 30);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::PlayerEquipMenu);
}

} // namespace
