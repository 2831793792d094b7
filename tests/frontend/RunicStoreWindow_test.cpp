// The runic store in the window: the HUD's store button and the store's runic tab show the special
// offers on sale above the runic packs and the subscriptions; a subscriber sees no subscriptions
// and the packs' bonus badge; a card goes once its offer is bought.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "state/GameDataStore.h"
#include "store/IAPController.h"
#include "store/UIRunicStoreTab.h"
#include "store/UIStoreScreen.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class RunicStoreWindowTest : public tw::test::WindowTest {
protected:
    UIRunicStoreTab* OpenRunicTab() {
        ClickOn(UIHUDController::Instance->storeLoc->gameObject(), 20);
        auto* store = UIScreenManager::Instance->GetScreenComponent<UIStoreScreen>();
        if (!store) return nullptr;
        store->tabWindowController->ShowTabIndex(UIStoreScreen::kRunicTab);
        Step(20);
        return UIRunicStoreTab::Instance();
    }
    static std::vector<IAP> Cards(UIRunicStoreTab* tab) {
        std::vector<IAP> out;
        for (auto* c : tab->gameObject()->GetComponentsInChildren<UIRunicStoreEventOffer>()) out.push_back(c->offerData.iap_id);
        return out;
    }
    static bool Shown(UIRunicStoreTab* tab, IAP product) {
        for (auto* b : tab->gameObject()->GetComponentsInChildren<UIRunicStoreButton>(true))
            if (b->iapType == product) return b->gameObject()->activeInHierarchy();
        return false;
    }
};

TEST_F(RunicStoreWindowTest, TheRunicTabListsTheOffersPacksAndSubscriptions) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIRunicStoreTab* tab = OpenRunicTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isActivated());
    EXPECT_EQ(Cards(tab), std::vector<IAP>{IAP::SpecialOffer});
    EXPECT_TRUE(Shown(tab, IAP::RunicSmall));
    EXPECT_TRUE(Shown(tab, IAP::RunicSubscription));
    EXPECT_TRUE(tab->specialsHeader->gameObject()->activeSelf());
    Shot("runic-store.png");

    // Bought while the tab was away: its card goes at the next showing, and so does its header.
    GameData::offersPurchased.push_back(IAPController::ProductId(IAP::SpecialOffer));
    IAPController::subscribedNow = true;
    IAPController::SubscriberStatusChanged.Invoke();
    UIScreenManager::Instance->BackToRoot();
    Step(20);
    tab = OpenRunicTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(Cards(tab).empty());
    EXPECT_TRUE(tab->specialsHeader->iapButtons.empty());
    EXPECT_FALSE(tab->specialsHeader->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(tab, IAP::RunicSubscription));
    Shot("runic-store-subscriber.png");
}

} // namespace
