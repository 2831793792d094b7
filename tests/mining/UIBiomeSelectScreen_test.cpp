// The biome map opened from the HUD, its purchases and messages, and the intro banner.
#include "mining/UIBiomeSelectScreen.h"

#include <gtest/gtest.h>

#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "core/StandInCalls.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "mining/BiomeEffectController.h"
#include "mining/BootedGame.h"
#include "mining/UIBiomeButton.h"
#include "mining/UIBiomeIntro.h"
#include "mining/UIBiomeUnlockPopup.h"
#include "progression/PrestigeController.h"
#include "state/BiomeCosts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "support/EngineTest.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

// Runs on the whole booted game with Mesa as the highest unlocked biome. That makes Jungle the
// next one to buy and Ocean the first one out of order, which the tests rely on.
class UIBiomeSelectScreenTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        // The unlocked biomes are set after the boot, so the test's own list is the last one
        // written. If the boot fails, the ASSERT ends SetUp and the test body doesn't run.
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        Unlock(Biomes::Mesa);
    }
    // Plain up to the biome unlocked, the rest locked.
    static void Unlock(Biomes top) {
        // Rebuilds the whole list, so a later call can lock biomes again as well as unlock them.
        // It relies on the enum's values running from 0 in the order of purchase.
        GameData::biomesUnlocked.assign(EnumCount<Biomes>(), false);
        for (int i = 0; i <= EnumToInt(top); ++i) GameData::biomesUnlocked[static_cast<size_t>(i)] = true;
    }
    // Opens the map the way the player does and takes it from the first tab. Null means that no
    // tabbed window is active or that it has no tabs, so callers assert on the result before using
    // it.
    UIBiomeSelectScreen* Open() {
        UIHUDController::Instance->ToggleBiome();
        Frames(3);
        auto* window = UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>();
        if (!window || window->tabChildren.empty()) return nullptr;
        return window->tabChildren[0]->GetComponent<UIBiomeSelectScreen>();
    }
    static UIBiomeButton* ButtonOf(UIBiomeSelectScreen* map, Biomes b) { return map->buttons[static_cast<size_t>(b)].get(); }
    // Depends on the current prestige level and dereferences the result, so ask only for biomes
    // that have a price.
    static ItemCost Price(Biomes b) { return *BiomeCosts::ScaledBiomeCost(b, PrestigeController::Level); }
    // A reference into the inventory, so tests can set an amount directly. Such a write tells no
    // one; a view that is already open needs UpdateView afterwards.
    static int32_t& Held(BlockIndex kind) { return GameData::activeBlockInventory[static_cast<size_t>(kind)]; }
    // Tells whether the popup showing now is a flyby, as 1 or 0. It doesn't add up the ones shown
    // so far, so a test must clear the popup before it waits for another.
    static int Flybys() {
        PopupViewController* popups = PopupViewController::Find();
        return popups && dynamic_cast<FlybyPopup*>(popups->currentView.get()) ? 1 : 0;
    }
};

} // namespace

TEST_F(UIBiomeSelectScreenTest, TheHudOpensTheMapWithThePriceOnTheNextBiomeOnlyAndLocksBeyond) {
    UIBiomeSelectScreen* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), "BiomeScreen");
    ASSERT_EQ(map->buttons.size(), EnumCount<Biomes>());
    for (Biomes b : EnumValues<Biomes>()) {
        SCOPED_TRACE(std::string(EnumName(b)));
        UIBiomeButton* button = ButtonOf(map, b);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->biomeIndex, b);
        // The next biome shows its price and no lock; the locks begin one place after it.
        const bool next = b == Biomes::Jungle;
        EXPECT_EQ(button->costRoot->activeSelf(), next);
        EXPECT_EQ(button->lockRoot->activeSelf(), EnumToInt(b) > EnumToInt(Biomes::Jungle));
        EXPECT_EQ(button->biomeNameLoc->Term(), Localizer::GetTermKey(b).value_or(""));
    }
    // Blocks arriving while the map is open turn the price white.
    const ItemCost price = Price(Biomes::Jungle);
    UIBiomeButton* jungle = ButtonOf(map, Biomes::Jungle);
    // Fewer blocks than the price: the text shows held and needed amounts in dark red.
    Held(price.currencyBlock) = 120;
    jungle->UpdateView();
    EXPECT_EQ(jungle->costText->text, "120/" + std::to_string(price.cost));
    EXPECT_EQ(jungle->costText->color, ResourceManager::darkred);
    // Brings the amount to exactly the price, which is enough. It goes through the inventory's own
    // call, and the button follows without UpdateView; the held amount then disappears from the
    // text.
    GameData::AddBlockToInventory(price.currencyBlock, price.cost - 120, false, 0);
    EXPECT_EQ(jungle->costText->text, std::to_string(price.cost));
    EXPECT_EQ(jungle->costText->color, Color::White());
}

TEST_F(UIBiomeSelectScreenTest, TapsThatCannotBuyCountTowardsTheirMessages) {
    UIBiomeSelectScreen* map = Open();
    ASSERT_NE(map, nullptr);
    // Two places beyond the top: silent three times, the order message on the fourth.
    UIBiomeButton* ocean = ButtonOf(map, Biomes::Ocean);
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE(tap);
        ocean->OnBiomeClick();
        Frames(1);
        EXPECT_EQ(Flybys(), tap == 4 ? 1 : 0);
    }
    // The message starts the count again from 0.
    EXPECT_EQ(ocean->errorCount, 0);
    // Otherwise the order message would still be counted as a flyby during the next taps.
    PopupViewController::Find()->ClearCurrentPopup();
    Frames(2);

    // The next biome without the blocks: the sound each time, the not-enough popup on the fifth.
    UIBiomeButton* jungle = ButtonOf(map, Biomes::Jungle);
    // With no blocks at all each tap fails on the price. The count runs 1, 2, 3, 4 and is back at
    // 0 with the fifth tap, when the popup appears.
    Held(Price(Biomes::Jungle).currencyBlock) = 0;
    for (int tap = 1; tap <= 5; ++tap) {
        SCOPED_TRACE(tap);
        jungle->OnBiomeClick();
        Frames(1);
        EXPECT_EQ(jungle->errorCount, tap == 5 ? 0 : tap);
        EXPECT_EQ(Flybys(), tap == 5 ? 1 : 0);
    }
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), "BiomeScreen");
}

TEST_F(UIBiomeSelectScreenTest, APurchaseChargesThePriceClosesTheMapAndStartsItsOwnTransition) {
    // A transition already runs (a switch with the effect closes the screens, so it comes first).
    BiomeController::SetBiome(Biomes::Desert, true, false, false);
    Frames(1);
    UIBiomeSelectScreen* map = Open();
    ASSERT_NE(map, nullptr);
    // The purchase must meet a running transition, or the test would only show the plain case.
    ASSERT_TRUE(BiomeEffectController::Instance->HasCurrentTransition());
    const ItemCost price = Price(Biomes::Jungle);
    // Seven blocks more than the price, so the rest shows that exactly the price was taken.
    Held(price.currencyBlock) = price.cost + 7;
    ButtonOf(map, Biomes::Jungle)->OnBiomeClick();
    EXPECT_TRUE(GameData::biomesUnlocked[static_cast<size_t>(Biomes::Jungle)]);
    EXPECT_EQ(Held(price.currencyBlock), 7);
    EXPECT_NE(UIScreenManager::Instance->GetActiveScreenName(), "BiomeScreen");
    // Time for the switch to happen. Ending in Jungle and not in Desert shows that the purchase's
    // transition wins over the one already running.
    RunFor(1.0);
    EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Jungle);
}

TEST_F(UIBiomeSelectScreenTest, TappingTheCurrentBiomeClosesTheMapWithoutATransition) {
    UIBiomeSelectScreen* map = Open();
    ASSERT_NE(map, nullptr);
    ButtonOf(map, Biomes::Plain)->OnBiomeClick();
    Frames(1);
    EXPECT_FALSE(BiomeEffectController::Instance->HasCurrentTransition());
    EXPECT_NE(UIScreenManager::Instance->GetActiveScreenName(), "BiomeScreen");
}

TEST_F(UIBiomeSelectScreenTest, TheSnowButtonWearsTheWinterPictureDuringTheWinterEvents) {
    UIBiomeSelectScreen* map = Open();
    ASSERT_NE(map, nullptr);
    // Taken before the season is changed, to compare with once the events are over.
    const std::string plainSnow = UIBiomeSelectScreen::GetButtonSpriteForBiome(Biomes::Snow);
    for (SpecialEvent e : {SpecialEvent::Winter, SpecialEvent::NewYear}) {
        EventController::ACTIVE_SEASON = e;
        // The season is set directly, so the button has to be told to choose its picture again.
        ButtonOf(map, Biomes::Snow)->UpdateView();
        EXPECT_EQ(ButtonOf(map, Biomes::Snow)->backgroundImage->sprite, map->tundraWinterThemedImage);
    }
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    ButtonOf(map, Biomes::Snow)->UpdateView();
    EXPECT_EQ(ButtonOf(map, Biomes::Snow)->backgroundImage->sprite, plainSnow);
}

// Opened by name with its biome, as whatever opens it would.
TEST_F(UIBiomeSelectScreenTest, TheUnlockPopupBuysInOrderOnly) {
    UIScreenManager::Instance->Show(UIBiomeUnlockPopup::kScreenName);
    Frames(2);
    auto* popup = UIScreenManager::Instance->GetActiveScreenComponent<UIBiomeUnlockPopup>();
    ASSERT_NE(popup, nullptr);
    const ItemCost ocean = Price(Biomes::Ocean);
    // Holds the full price, so the refusal below can come only from the order and not from missing
    // blocks.
    Held(ocean.currencyBlock) = ocean.cost;
    popup->SetBiome(Biomes::Ocean);
    EXPECT_EQ(popup->costText->text, std::to_string(ocean.cost));
    popup->UnlockBiome();  // Jungle is still locked: the order message, nothing paid
    Frames(1);
    EXPECT_EQ(Flybys(), 1);
    EXPECT_FALSE(GameData::biomesUnlocked[static_cast<size_t>(Biomes::Ocean)]);
    EXPECT_EQ(Held(ocean.currencyBlock), ocean.cost);
    // Makes Ocean the next biome in order. The same popup and the same blocks now buy it, and the
    // exact price leaves 0.
    Unlock(Biomes::Jungle);
    popup->SetBiome(Biomes::Ocean);
    popup->UnlockBiome();
    EXPECT_TRUE(GameData::biomesUnlocked[static_cast<size_t>(Biomes::Ocean)]);
    EXPECT_EQ(Held(ocean.currencyBlock), 0);
}

TEST_F(UIBiomeSelectScreenTest, TheBannerNamesEachNewBiomeAndTheTwilightForestsTurnOfTheDay) {
    auto* intro = Object::FindObjectOfType<UIBiomeIntro>();
    ASSERT_NE(intro, nullptr);
    Unlock(Biomes::TheEnd);
    BiomeController::SetBiome(Biomes::Desert, false, false, false);
    Frames(2);
    // Half a second in, the banner is fully visible; two seconds later it has faded out.
    RunFor(0.5);
    EXPECT_EQ(intro->targetText->Term(), "BIOMES/DESERT");
    EXPECT_FLOAT_EQ(intro->rootCanvasGroup->alpha, 1.0f);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(intro->rootCanvasGroup->alpha, 0.0f) << "gone again";
    // The turn of the day comes from the local clock, checked once a second.
    Clock::SetUtcNow(DateTime(2026, 3, 1, 18, 0, 0, 0, DateTimeKind::Utc));
    // Longer than the one second between checks, so at least one check sees the new time.
    RunFor(1.5);
    // Without the night having come, the missing banner below would prove nothing.
    ASSERT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Night);
    EXPECT_FLOAT_EQ(intro->rootCanvasGroup->alpha, 0.0f) << "no banner for the night outside the Twilight Forest";

    BiomeController::SetBiome(Biomes::TwilightForest, false, false, false);
    // Lets the banner for entering the forest fade first, so the one seen below can belong only to
    // the daybreak.
    RunFor(3.0);
    // The morning of the next day, so the clock moves forward and the night turns into day.
    Clock::SetUtcNow(DateTime(2026, 3, 2, 6, 0, 0, 0, DateTimeKind::Utc));
    RunFor(1.5);
    ASSERT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Day);
    EXPECT_FLOAT_EQ(intro->rootCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(intro->subtitleText->Term(), "UI_MAIN/BIOME_DAY");
    EXPECT_FLOAT_EQ(intro->subtitleCanvasGroup->alpha, 1.0f);
}
