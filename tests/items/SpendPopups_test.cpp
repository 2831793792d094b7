// The spend confirmations: what each shows, Yes with enough (paid by the popup or by the feature's
// callback) and with too little, No, and the not-enough-runic prompt with the pack it offers.
#include <gtest/gtest.h>

#include <limits>

#include "ItemsScreenTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockData.h"
#include "progression/RecordsController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "store/IAPController.h"
#include "ui/FlybyPopup.h"
#include "ui/UIPickCount.h"
#include "ui/UISimplePopup.h"

namespace {

// Opens the spend popups through their static calls, presses the buttons by calling their
// handlers, and checks who paid, which callback ran and what is on screen afterwards. Screens,
// balances and records are shared between cases, so the loops go back to the root, let 30 frames
// pass and set the amounts anew. A short player is treated in two ways: the runic popup closes and
// leads to the store, while the blocks and picks popups stay up with an error sound and a red
// price. The not-enough-runic prompt is a UISimplePopup, whose OK button buys a pack, opens the
// store or reports that there is no network.
class SpendPopupTest : public tw::test::ItemsScreenTest {
protected:
    template <class T>
    T* Popup() const {
        auto* p = manager->GetScreenComponent<T>();
        // A hidden screen can stay loaded, so finding the component is not enough: null here means
        // either not loaded or not active.
        return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
    }
    void Settle() { Frames(30); }
    UISimplePopup* Simple() const { return Popup<UISimplePopup>(); }
};

TEST_F(SpendPopupTest, RunicYesPaysOrLetsTheFeaturePayAndAShortPlayerGoesToTheStore) {
    // When the feature pays, the popup itself takes nothing. The callback here only counts its
    // calls, so the 80 stays whole.
    struct Case {
        const char* name;
        int32_t held, price;
        bool payInCallback;
        int32_t left;
        bool calledBack, flyby;
    } cases[] = {{"enough", 80, 30, false, 50, true, false},
                 {"the feature pays", 80, 30, true, 80, true, false},
                 {"exactly enough", 30, 30, false, 0, true, false},
                 {"too little", 29, 30, false, 29, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->BackToRoot();
        Settle();
        // A flyby queued by an earlier case would otherwise be taken for this one's below.
        PopupViewController::Find()->ClearCurrentPopup();
        Frames(1);
        RunicDust::Setup(c.held);
        int called = 0, cancelled = 0;
        UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_ART_SLOT_TITLE", "UI_POPUP/SPENDRUNIC_ART_SLOT_BODY",
                                       "AddArtifactSlot", c.price, [&] { ++called; }, "", true, c.payInCallback,
                                       [&] { ++cancelled; });
        UISpendRunicPopup* popup = Popup<UISpendRunicPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->titleTextLoc->Term(), "UI_POPUP/SPENDRUNIC_ART_SLOT_TITLE");
        EXPECT_EQ(Param(popup->messageTextLocParams.get(), "NUM"), std::to_string(c.price));
        EXPECT_TRUE(popup->runicCountOnYesRoot->activeSelf());
        EXPECT_EQ(popup->runicCountOnYesText->text, std::to_string(c.price));
        Settle();  // the intro
        popup->OnYesButton();
        // Queued at once; this fixture has no game root to carry its flight (the window test flies it).
        const std::type_info* legacy = PopupViewController::Find()->CurrentPopupType();
        // The type pointer is null when no popup is current, so it is tested before it is
        // dereferenced for the comparison.
        EXPECT_EQ(legacy && *legacy == typeid(FlybyPopup), c.flyby);
        Frames(1);
        EXPECT_EQ(RunicDust::GetCount(), c.left);
        EXPECT_EQ(called, c.calledBack ? 1 : 0);
        // Being sent to the store is not a cancel: that callback belongs to the No button and
        // stays silent even for the short player.
        EXPECT_EQ(cancelled, 0);
        EXPECT_EQ(manager->LoadedScreen(ScreenNames::SpendRunicPopup), nullptr) << "removed for good";
        EXPECT_EQ(Shown(ScreenNames::StoreScreen), c.flyby);
        if (c.flyby) {
            auto* tabs = manager->GetScreenComponent<UITabbedWindow>();
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(tabs->m_lastIndex, 2) << "the runic packs";
        }
    }
}

TEST_F(SpendPopupTest, NoHidesTheRunicPopupCallsTheCancelAndKeepsItForTheNextOne) {
    RunicDust::Setup(100);
    int called = 0, cancelled = 0;
    // The false after the item name turns off the price on the Yes button, which the first check
    // on the popup confirms.
    UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_GENERIC_TITLE", "UI_POPUP/SPENDRUNIC_GENERIC_BODY", "event_buy", 25,
                                   [&] { ++called; }, "a Party Hat", false, true, [&] { ++cancelled; });
    UISpendRunicPopup* popup = Popup<UISpendRunicPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->runicCountOnYesRoot->activeSelf());
    EXPECT_EQ(Param(popup->messageTextLocParams.get(), "ITEM"), "a Party Hat");
    EXPECT_EQ(popup->messageTextLoc->GetComponent<engine::Text>()->text, "Buy a Party Hat for 25 Runic?");
    Settle();
    // Unlike Yes, which removes the screen, No only hides it. That is why the second CreateModal
    // below finds the very same object.
    popup->OnNoButton();
    Settle();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(Shown(ScreenNames::SpendRunicPopup));
    EXPECT_EQ(RunicDust::GetCount(), 100);
    UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_SKILLRESET_TITLE", "UI_POPUP/SPENDRUNIC_SKILLRESET_BODY",
                                   "ResetSkillPoints", 30, nullptr);
    EXPECT_EQ(Popup<UISpendRunicPopup>(), popup) << "the same screen again";
    // A reused popup must take the new price: 30, not the 25 it was first opened with.
    EXPECT_EQ(popup->cost, 30);
}

TEST_F(SpendPopupTest, PicksAndBlocksPopupsPayWhenHeldAndRedTheirPriceWhenShort) {
    // Blocks are paid in whole numbers: a price of 2.7 takes 2, and 5 held become 3. A price of
    // -10 is refused whatever is held, since paying it would add picks.
    struct Case {
        const char* name;
        bool blocks;
        double price, held;
        bool payInCallback;
        bool paid;
        double left;
    } cases[] = {{"blocks, exactly held", true, 10.0, 10, false, true, 0},
                 {"blocks, one short", true, 10.0, 9, false, false, 9},
                 {"blocks, the feature pays", true, 10.0, 12, true, true, 12},
                 {"blocks, a fraction dropped", true, 2.7, 5, false, true, 3},
                 {"picks, enough", false, 1500.0, 2000, false, true, 500},
                 {"picks, short", false, 1500.0, 1499, false, false, 1499},
                 {"picks, a price below nothing", false, -10.0, 5, false, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->BackToRoot();
        Settle();
        // Both currencies get the held amount, but only the one that the case's popup charges is
        // checked at the end.
        GameData::activeBlockInventory[engine::EnumIndexOf(BlockIndex::Carrot)] = static_cast<int32_t>(c.held);
        GameData::currentPicks = c.held;
        int called = 0;
        UISpendPopup* popup = nullptr;
        engine::Text* price = nullptr;
        if (c.blocks) {
            UISpendBlocksPopup::CreateModal("UI_POPUP/BOSS_TIMER_RESET_TITLE", "UI_POPUP/BOSS_TIMER_RESET_BODY_CARROT",
                                            "BossResetCarrots", c.price, [&] { ++called; }, BlockIndex::Carrot, "",
                                            c.payInCallback);
            auto* blocks = Popup<UISpendBlocksPopup>();
            ASSERT_NE(blocks, nullptr);
            EXPECT_EQ(blocks->blockIcon->sprite, BlockCatalog::GetBlockData(BlockIndex::Carrot)->Icon);
            EXPECT_FALSE(blocks->blockIcon->sprite.empty());
            popup = blocks;
            price = blocks->picksCountOnYesText.get();
            // The label keeps the fraction, 2.7, although only 2 blocks will be taken.
            EXPECT_EQ(price->text, c.price == 10.0 ? "10" : "2.7");
        } else {
            UISpendPicksPopup::CreateModal("UI_POPUP/BOSS_TIMER_RESET_TITLE", "UI_POPUP/BOSS_TIMER_RESET_BODY_PICKS",
                                           "BossResetPicks", c.price, [&] { ++called; }, "", true, c.payInCallback);
            auto* picks = Popup<UISpendPicksPopup>();
            ASSERT_NE(picks, nullptr);
            popup = picks;
            price = picks->picksCountOnYesText.get();
            EXPECT_TRUE(picks->picksCountOnYesRoot->activeSelf());
            // The message shows the amount in the short form of the pick counter, so the expected
            // text comes from the same formatter.
            EXPECT_EQ(Param(picks->messageTextLocParams.get(), "NUM"), UIPickCount::CreateShortPicksString(c.price));
        }
        Settle();
        // The red colour must be there exactly when the payment is going to fail, and already
        // before Yes is pressed.
        EXPECT_EQ(price->color == UISpendPopup::kShort, !c.paid) << "refreshed every frame";
        RunFor(1.0);  // the popup's sound has ended
        popup->OnYesButton();
        Frames(1);
        EXPECT_EQ(called, c.paid ? 1 : 0);
        EXPECT_EQ(Sounded("InsufficientFunds"), !c.paid);
        // The counted blocks are integers, so the expected amount is cast; picks are doubles and
        // are compared as they are.
        if (c.blocks) EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Carrot), static_cast<int32_t>(c.left));
        else EXPECT_EQ(GameData::currentPicks, c.left);
        EXPECT_EQ(Shown(c.blocks ? ScreenNames::SpendBlocksPopup : ScreenNames::SpendPicksPopup), !c.paid)
            << "a short player can still say No";
        if (!c.paid) {
            // More comes in while it is shown: the price turns white.
            GameData::currentPicks = 1e9;
            GameData::activeBlockInventory[engine::EnumIndexOf(BlockIndex::Carrot)] = 100;
            Frames(1);
            // The frame before this lets the price refresh. The -10 case stays red even with a
            // billion picks, as it can never be paid.
            EXPECT_EQ(price->color == UISpendPopup::kPayable, c.price >= 0);
            popup->OnNoButton();
        }
    }
}

TEST_F(SpendPopupTest, BuyMoreOffersTheSmallestPackThatCoversTheShortfall) {
    // The pack follows the shortfall, not the price: 40 held against 100 lacks 60 and gets
    // RunicSmall, while a lack of 101 needs RunicMed. The case with no purchases still gets an
    // offer because it is forced.
    struct Case {
        int32_t held, price, purchases;
        bool force, subscriber;
        IAP offered;
    } cases[] = {{40, 100, 1, false, false, IAP::RunicSmall},   {0, 5000, 3, false, false, IAP::RunicXXLarge},
                 {100, 500, 0, true, false, IAP::RunicLarge},   {0, 390, 1, false, true, IAP::RunicMed},
                 {0, 101, 1, false, false, IAP::RunicMed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " held, price " + std::to_string(c.price));
        manager->BackToRoot();
        Settle();
        RunicDust::Setup(c.held);
        RecordsController::SetRecord(Record::IAPsPurchasedValid, c.purchases);
        IAPController::subscribedNow = c.subscriber;
        // The choice is checked alone with the shortfall worked out here; the popup below is given
        // the full price and has to take off what is held itself.
        EXPECT_EQ(UISpendRunicPopup::ChooseRunicPack(c.price - c.held), c.offered);
        UISpendRunicPopup::CreateBuyMorePopup(c.price, c.force);
        UISimplePopup* popup = Simple();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->messageLoc->Term(), "UI_POPUP/NOT_ENOUGH_RUNIC_BODY");
        // NUM carries the price string of the pack and ONE its translated name, so the prompt
        // names what OK will buy.
        EXPECT_EQ(Param(popup->messageLocParams.get(), "NUM"), IAPController::IAPcostStrings().at(c.offered));
        EXPECT_EQ(Param(popup->messageLocParams.get(), "ONE"),
                  engine::LocalizationManager::GetTranslation("IAP/" + std::string(engine::EnumName(c.offered))));
        EXPECT_TRUE(Sounded("GenericError"));
        Settle();
        popup->OnOkayButton();
        Frames(1);
        EXPECT_EQ(store->purchases.back(), IAPController::ProductId(c.offered));
    }
    // Setup put the balance at 0 for the last case, so what is there now is the reward of that one
    // pack alone.
    EXPECT_EQ(RunicDust::GetCount(), IAPController::RunicRewardForIAP(IAP::RunicMed, false)) << "the last pack was paid";

    // Offline, OK tells the player instead of buying.
    network->reachable = false;
    manager->BackToRoot();
    Settle();
    // Earlier cases have already bought packs, so the size is noted here and must not grow.
    const size_t bought = store->purchases.size();
    UISpendRunicPopup::CreateBuyMorePopup(1000, true);
    Settle();
    Simple()->OnOkayButton();
    Frames(1);
    EXPECT_EQ(store->purchases.size(), bought);
    // The prompt is a UISimplePopup as well, so the title term below is what tells the network
    // error from it.
    ASSERT_NE(Simple(), nullptr);
    EXPECT_EQ(Simple()->titleLoc->Term(), "UI_POPUP/ERROR_NET_TITLE");
}

TEST_F(SpendPopupTest, APlayerWhoNeverBoughtIsSentToTheStore) {
    RunicDust::Setup(3);
    // With no purchase on record and no force, the prompt has a body text of its own and offers no
    // pack.
    UISpendRunicPopup::CreateBuyMorePopup(50, false);
    UISimplePopup* popup = Simple();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLoc->Term(), "UI_POPUP/NOT_ENOUGH_RUNIC_TITLE");
    EXPECT_EQ(popup->messageLoc->Term(), "UI_POPUP/NOT_ENOUGH_RUNIC_BODY_STORE");
    Settle();
    popup->OnOkayButton();
    Settle();
    EXPECT_TRUE(Shown(ScreenNames::StoreScreen));
    // The same tab that a short player reaches with Yes in the runic popup.
    EXPECT_EQ(manager->GetScreenComponent<UITabbedWindow>()->m_lastIndex, 2);
    EXPECT_TRUE(store->purchases.empty());
}

} // namespace
