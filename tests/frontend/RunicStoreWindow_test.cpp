// The runic store in the window: the HUD's store button and the store's runic tab show the special
// offers on sale above the runic packs and the subscriptions; a subscriber sees no subscriptions
// and the packs' bonus badge; a card goes once its offer is bought. The large packs' sheen plays
// only while their button is clear of the tab bar the list scrolls under.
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
#include "ui/widgets/UITabArrowIndicator.h"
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

TEST_F(RunicStoreWindowTest, TheSheenKeepsClearOfTheTabBar) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIRunicStoreTab* tab = OpenRunicTab();
    ASSERT_NE(tab, nullptr);
    UIRunicStoreButton* shiny = nullptr;
    for (auto* b : tab->gameObject()->GetComponentsInChildren<UIRunicStoreButton>())
        if (b->hasShinySheen && !shiny) shiny = b;
    ASSERT_NE(shiny, nullptr);
    auto* store = UIScreenManager::Instance->GetScreenComponent<UIStoreScreen>();
    ASSERT_TRUE(store && store->tabWindowController && store->tabWindowController->arrowController);
    RectTransform* bar = RectOf(store->tabWindowController->arrowController->gameObject());  // the tab bar
    RectTransform* button = shiny->buttonTransform.get();
    const auto underBar = [&] {
        const Rect a = button->ScreenRectTopLeft(), b = bar->ScreenRectTopLeft();
        return a.Intersection(b).height > 2;
    };
    // Where the sheen is drawn in the last frame, if anywhere.
    const auto sheenDrawnOverBar = [&] {
        for (const DrawCommand& cmd : Graphics::LastFrame().Commands()) {
            if (cmd.kind != DrawCommand::Kind::Text || cmd.text.str() != "\u2726" || cmd.color.a < 0.01f) continue;
            const Rect drawn = cmd.clip ? cmd.rect.Intersection(cmd.clipRect) : cmd.rect;
            if (drawn.width > 0 && drawn.height > 0 && drawn.Intersection(bar->ScreenRectTopLeft()).height > 0) return true;
        }
        return false;
    };

    Step(12);
    EXPECT_TRUE(shiny->shinySheenRoot->activeSelf()) << "clear of the bar";
    // The list held where a longer one would scroll the button: half under the bar.
    RectTransform* list = tab->contentRootRect.get();
    const float start = list->anchoredPosition.y;
    const float scale = button->ScreenRectTopLeft().height / button->rect().height;
    list->anchoredPosition.y += (button->ScreenRectTopLeft().y - bar->ScreenRectTopLeft().yMax()) / scale + button->rect().height / 2;
    Step(1);
    ASSERT_TRUE(underBar()) << "scrolled under the tab bar";
    Step(12);
    EXPECT_FALSE(shiny->shinySheenRoot->activeSelf()) << "under the bar";
    EXPECT_FALSE(sheenDrawnOverBar());
    Shot("runic-store-sheen-under-bar.png");
    list->anchoredPosition.y = start;
    Step(12);
    EXPECT_TRUE(shiny->shinySheenRoot->activeSelf()) << "clear again";
}

} // namespace
